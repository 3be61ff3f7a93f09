#pragma once
// A whole record played without a display to its end, for what listens to
// its battles (the after-action reports): whether the replay went the
// session's way is known only once it ends on the session's own screen.
#include <functional>
#include <string>

#include "record/replay_session.hpp"

namespace kestra::record {

struct WholeReplay {
  enum class Outcome { AsRecorded, AnotherWay, Refused };
  Outcome outcome = Outcome::AsRecorded;
  std::string message;  // why, "RECORD:LINE: ..." or "RECORD: ...", unless AsRecorded
};

// Plays the session's record with play (the game's start, shell::startProgram)
// after prepare has set the game up (a listener). The screen is drawn as in
// the window: its last text grid tells whether the replay went the session's
// way. An ending signal throws ReplayInterrupted.
WholeReplay replayWholeRecord(const ReplaySession& session, const std::function<void(Game&)>& prepare,
                              const std::function<int(Game&)>& play);

}  // namespace kestra::record
