#pragma once
// The slot files a record carries: read from the data directory when a
// session starts, written into a directory of its own when it is replayed.
#include <string>
#include <vector>

#include "record/record.hpp"

namespace kestra::record {

// Every slot file present in the directory, in slot order. A name that is not
// a plain readable file is left out (the game cannot load it either).
std::vector<SlotFile> slotFilesIn(const std::string& directory);

// A new directory of its own under the system's temporary directory, removed
// with everything in it when this goes out of scope.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Whether nothing at all stands under any slot's name in the directory: no
// file, no directory, no symbolic link (dangling or not).
bool holdsNoSlotName(const std::string& directory);

// Writes the record's slot files into the directory, each only as a new file
// (never over anything, never through a symbolic link); false naming the
// file that could not be written and why.
bool writeSlotFiles(const std::string& directory, const std::vector<SlotFile>& files, std::string& failed);

}  // namespace kestra::record
