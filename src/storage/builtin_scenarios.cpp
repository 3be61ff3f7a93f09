#include "storage/builtin_scenarios.hpp"

#include <cerrno>
#include <cstring>

#include "storage/new_file.hpp"

namespace kestra::storage {

BuiltinScenarioCopy copyMissingBuiltinScenarios(const std::string& sourceDirectory, const std::string& dataDirectory,
                                                FileWriter write) {
  BuiltinScenarioCopy copy;
  for (int slot = 0; slot < kFileSlots; ++slot) {
    if (probeSlot(dataDirectory, slot) == 0) continue;  // the player's own file, or one copied before
    SlotRead source = readSlot(sourceDirectory, slot);
    if (source.error == ENOENT) continue;  // no built-in scenario in this slot
    int error = source.error;
    if (error == 0 && source.bytes.empty()) error = EINVAL;  // not a plain file, or empty: nothing to give the player
    if (error == 0) error = writeNewFile(dataDirectory, slotPath("", slot), source.bytes, {write});
    if (error == EEXIST) continue;  // the player saved there meanwhile
    if (error != 0) {
      if (copy.firstError == 0) copy.firstError = error;
      copy.failures.push_back(slotPath("", slot) + ": " + std::strerror(error));
      continue;
    }
    ++copy.added;
  }
  return copy;
}

}  // namespace kestra::storage
