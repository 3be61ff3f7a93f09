#pragma once
// A new file written whole or not at all, never over a file already there.
// Every file the game or its tools create that must not be left partial goes
// through here. Failures come back as the operating system's error number
// (errno), for the caller to classify.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestra::storage {

// Puts all the bytes into the open file: 0 or the error number. A writer
// may bring its own bytes (a long file spooled elsewhere) and ignore these.
using FileWriter = std::function<int(int fd, std::string_view bytes)>;
int writeAllBytes(int fd, std::string_view bytes);

// How a finished file gets its name, in the order they are tried.
enum class PlacingWay {
  UnnamedFile,      // a file without a name, linked under the name when complete
  NoReplaceRename,  // a hidden temporary file renamed only onto a free name
  HardLink,         // the hidden file linked under the name, then unlinked
  ClaimedName,      // the name claimed as an empty file, then the hidden file renamed over the claim
};

struct NewFileOptions {
  FileWriter write = writeAllBytes;
  // Called at every point where a crash would leave the work half done, so
  // that a test can end the process there.
  void (*atEachStep)() = nullptr;
  // Only this way, for tests; otherwise the first way the file system allows.
  std::optional<PlacingWay> onlyWay{};
};

// Writes the bytes under the name in the directory (empty: the current
// directory), which must be free. Returns 0, EEXIST when the name is taken
// (nothing is written then), or the error number of the step that failed;
// nothing is left behind on a failure. Hidden temporary files a crashed
// writer left for this name (".<name>.<digits>") are removed first.
int writeNewFile(const std::string& directory, const std::string& name, std::string_view bytes,
                 const NewFileOptions& options = {});

// For a file written over a while (a session's record): a hidden temporary
// file of the game's own beside the name, ".<name>.<n>" with the first n
// free, locked for as long as the returned descriptor is open. The
// descriptor, or minus the error number.
int createTemporary(const std::string& directory, const std::string& name, std::string& temporary);
// Gives the complete temporary file the name, never over anything that is
// there: 0, EEXIST when the name is taken, or the error number; the file
// keeps its temporary name on a failure.
int placeTemporaryFile(const std::string& directory, const std::string& temporary, const std::string& name);
// Removes the temporary files of the name that no running writer holds: what
// a crashed writer left.
void removeStaleTemporaries(const std::string& directory, const std::string& name);

// The directory's entry for the name, as writeNewFile builds it.
std::string pathInDirectory(const std::string& directory, std::string_view name);

}  // namespace kestra::storage
