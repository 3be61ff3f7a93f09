#include "storage/file_failure.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "game.hpp"
#include "shell/runtime_error.hpp"

namespace kestra::storage {

namespace {

using shell::FileStage;

// A directory the game can keep files in. A removed directory can still be
// looked at through a name that leads to it (the current directory "." does),
// but it has no links left, and the current directory then has no path.
bool isUsableDirectory(const std::string& directory) {
  struct stat st;
  if (stat(directory.empty() ? "." : directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_nlink == 0)
    return false;
  if (!directory.empty()) return true;
  char path[PATH_MAX];
  return getcwd(path, sizeof path) != nullptr || errno == ERANGE;
}

}  // namespace

// The one place where operating-system failures become the game's codes:
// - 63 file not found: the slot's name leads to no file in a usable directory.
//   Reading a file that may not be read counts the same: for the loader there
//   is no such scenario.
// - 64 file exists: the slot's name is taken.
// - 67 disk full or write fault: no space (ENOSPC, EDQUOT, EFBIG), and every
//   failure of saving that has no code of its own (an input/output error
//   among them): the save goes back to its question with the closest message.
// - 73 write-protected: a read-only file system, or writing refused (EACCES, EPERM).
// - 72 drive not ready and 60 wrong device: a working directory that is missing,
//   removed or not a directory is the missing disk. While reading it is 72,
//   which takes the player from the load picker back to the menu; while saving
//   it is 60, because 72 has no case of its own there and would end the
//   program, while 60 gives the same "no disk" message and goes back to the
//   save question.
// - 62 damaged scenario: the chosen file cannot be read for any other reason
//   (a read fault, a socket or a device under its name): it is refused like a
//   damaged file. While the load picker probes, such a slot shows no file (63).
// No file failure ends the program.
int errorCodeFor(int osError, FileStage stage, const std::string& directory) {
  const bool saving = stage == FileStage::Saving;
  switch (osError) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
      if (isUsableDirectory(directory)) return shell::kFileNotFound;
      return saving ? shell::kWrongDevice : shell::kDriveNotReady;
    case EEXIST: return shell::kFileExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return shell::kDiskFull;
    case EROFS: return shell::kWriteProtected;
    case EACCES:
    case EPERM: return saving ? shell::kWriteProtected : shell::kFileNotFound;
    default:
      switch (stage) {
        case FileStage::Saving: return shell::kDiskFull;
        case FileStage::ProbingLoadSlots: return shell::kFileNotFound;
        case FileStage::ReadingChosenFile: break;
      }
      return shell::kDamagedScenario;
  }
}

void continueAfterFileFailure(Game& game, int osError, FileStage stage) {
  shell::onRuntimeError(game, errorCodeFor(osError, stage, game.workingDirectory), stage);
}

bool marksSlotOrContinuesElsewhere(Game& game, int osError, FileStage stage) {
  const int code = errorCodeFor(osError, stage, game.workingDirectory);
  if (shell::marksSlotWithoutFile(code, stage)) return true;
  shell::onRuntimeError(game, code, stage);
}

}  // namespace kestra::storage
