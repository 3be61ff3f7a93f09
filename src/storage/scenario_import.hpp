#pragma once
// A scenario file brought in from outside the game (the browser page's
// upload): checked as a load checks a file, and stored as a save stores one,
// never over a file already in the slot.
#include <string>
#include <string_view>

namespace kestra::storage {

enum class ImportOutcome {
  Stored,
  Damaged,    // not a scenario file the game could load; nothing stored
  SlotTaken,  // the slot already holds a file, which stays as it was
  NotStored,  // the file system refused the new file
};

ImportOutcome importScenarioFile(const std::string& directory, int slot, std::string_view bytes);

}  // namespace kestra::storage
