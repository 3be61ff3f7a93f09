#pragma once
// The program-wide error handler, keyed by an error code and by what the file
// code was doing when it failed (its stage, passed by the routine that failed).

namespace kestra {
struct Game;
}

namespace kestra::shell {

// Error codes the handler knows; failures of the operating system are
// classified into them by the storage code.
enum ErrorCode : int {
  kWrongDevice = 60,
  kFileNotFound = 63,
  kFileExists = 64,
  kDiskFull = 67,
  kDriveNotReady = 72,
  kWriteProtected = 73,
  // A scenario file that cannot be read or holds what no battle can use:
  // refused, and the slot question asked again.
  kDamagedScenario = 62,
  // Other failures halt with a code of their own.
  kIndexOutOfRange = 9,
  kInternalError = 51,
  kDeviceIoError = 57,
};

// What the file code is doing when it fails.
enum class FileStage {
  ReadingChosenFile,  // the load picker's chosen file, from its opening on
  ProbingLoadSlots,   // the load picker looks which slots hold a file
  Saving,             // the save picker's probes and the file written
};

// The one case where the failing routine goes on: a missing file while a
// picker probes marks its slot (as empty for the load picker, as free for the
// save picker), and so does a file gone missing while being saved.
bool marksSlotWithoutFile(int errorCode, FileStage stage);

// Every other case (the marking ones are the caller's): shows the case's message and continues at its place
// (throws ContinueAt), or halts the program (throws ProgramEnd). Never returns.
[[noreturn]] void onRuntimeError(Game& game, int errorCode, FileStage stage);

// The halt after an unexpected error: its code, the notice, a key, then the
// end of the program (throws ProgramEnd).
[[noreturn]] void haltProgram(Game& game, int errorCode);

}  // namespace kestra::shell
