#pragma once
// The built-in scenarios in the player's data directory: every one that is
// missing there is copied from where the game is installed, as a save writes
// a file (complete or not at all, never over a file already there: a file
// under a slot's name is the player's own).
#include <string>
#include <vector>

#include "storage/slot_files.hpp"

namespace kestra::storage {

struct BuiltinScenarioCopy {
  int added = 0;                      // files copied
  int firstError = 0;                 // 0, or the error number of the first copy that failed
  std::vector<std::string> failures;  // one line for each failed copy: "<file name>: <reason>"
};

// Copies every slot file of sourceDirectory whose slot is free in
// dataDirectory; `write` writes a copy's bytes (a test hands a failing one).
BuiltinScenarioCopy copyMissingBuiltinScenarios(const std::string& sourceDirectory, const std::string& dataDirectory,
                                                FileWriter write = writeAllBytes);

}  // namespace kestra::storage
