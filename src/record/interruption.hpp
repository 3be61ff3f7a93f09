#pragma once
// The signals that end a replay early (SIGTERM, SIGHUP, SIGINT). A replay
// keeps the record's slot files in a temporary directory of its own, which
// must go with it: the handler only notes the signal, every call of the
// replay's platform looks at the note and unwinds the replay, and the tool
// ends as the signal would have once the directory is gone.
namespace kestra::record {

// Thrown through the game when an ending signal came. Not a std::exception,
// so that the game's own failure handling never takes it.
struct ReplayInterrupted {
  int signal;
};

// From here on the ending signals are noted instead of ending the process.
void noteEndingSignals();
// The ending signal that came, or 0.
int endingSignal();
// Throws ReplayInterrupted when an ending signal came.
void throwIfInterrupted();
// Ends the process as the signal ends it by default.
[[noreturn]] void endAsSignalled(int signal);

}  // namespace kestra::record
