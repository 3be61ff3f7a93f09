#pragma once
// The program-wide error handler, keyed by an error code and fileStage.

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
  // Other failures halt with a code of their own.
  kIndexOutOfRange = 9,
  kInternalError = 51,
  kDeviceIoError = 57,
};

// Shows the case's message and continues at its place (throws ContinueAt),
// returns for the two probing cases, or halts the program (throws ProgramEnd).
void onRuntimeError(Game& game, int errorCode);

}  // namespace kestra::shell
