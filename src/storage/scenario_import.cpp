#include "storage/scenario_import.hpp"

#include <cerrno>

#include "storage/scenario_file.hpp"
#include "storage/slot_files.hpp"

namespace kestra::storage {

ImportOutcome importScenarioFile(const std::string& directory, int slot, std::string_view bytes) {
  if (slot < 0 || slot >= kFileSlots) return ImportOutcome::NotStored;
  // A load reads no more than kReadLimit bytes, so a longer file is no scenario.
  if (bytes.size() > kReadLimit || !decodeScenario(bytes)) return ImportOutcome::Damaged;
  int error = storeSlot(directory, slot, bytes);
  if (error == 0) return ImportOutcome::Stored;
  return error == EEXIST ? ImportOutcome::SlotTaken : ImportOutcome::NotStored;
}

}  // namespace kestra::storage
