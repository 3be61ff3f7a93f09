#include "storage/file_failure.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "game.hpp"
#include "shell/runtime_error.hpp"

namespace kestra::storage {

namespace {

bool isUsableDirectory(const std::string& directory) {
  struct stat st;
  return stat(directory.empty() ? "." : directory.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// The one place where operating-system failures become the game's codes:
// - 63 file not found: the slot's name leads to no file in a usable directory.
//   Reading a file that may not be read counts the same: for the loader there
//   is no such scenario.
// - 64 file exists: the slot's name is taken.
// - 67 disk full or write fault: no space (ENOSPC, EDQUOT, EFBIG) or an
//   input/output error while saving.
// - 73 write-protected: a read-only file system, or writing refused (EACCES, EPERM).
// - 72 drive not ready and 60 wrong device: a working directory that is missing
//   or not a directory is the old game's missing disk. While reading it is 72,
//   which takes the player from the load picker back to the menu; while saving
//   it is 60, because 72 has no case of its own there and would end the
//   program, while 60 gives the same "no disk" message and goes back to the
//   save question.
// - Anything else, a read fault included, is 57 (device input/output error)
//   and ends the program as the old game did.
int errorCodeFor(int osError, int fileStage, const std::string& directory) {
  const bool saving = fileStage == 2;
  const int directoryFault = saving ? shell::kWrongDevice : shell::kDriveNotReady;
  switch (osError) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      return isUsableDirectory(directory) ? shell::kFileNotFound : directoryFault;
    case EEXIST:
      return shell::kFileExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return shell::kDiskFull;
    case EIO:
      return saving ? shell::kDiskFull : shell::kDeviceIoError;
    case EROFS:
      return shell::kWriteProtected;
    case EACCES:
    case EPERM:
      return saving ? shell::kWriteProtected : shell::kFileNotFound;
    default:
      return shell::kDeviceIoError;
  }
}

void reportFileFailure(Game& game, int osError) {
  shell::onRuntimeError(game, errorCodeFor(osError, game.shell.fileStage, game.workingDirectory));
}

}  // namespace kestra::storage
