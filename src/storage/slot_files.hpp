#pragma once
// The 35 slots' files in the working directory: their names, and probing,
// reading and writing them. Failures come back as the operating system's
// error number (errno), for the caller to classify.
#include <cstddef>
#include <string>
#include <string_view>

#include "storage/new_file.hpp"

namespace kestra::storage {

inline constexpr int kFileSlots = 35;  // slots 0..34 hold files
inline constexpr int kBackButton = 35;

// "1".."9" for slots 0..8, "A".."Z" for slots 9..34.
char slotChar(int slot);
// The slot a slot character names, the other way round.
int slotOfChar(char slotCharacter);
// "<slotChar>-KESTRA.DAT" in the directory (empty: the current directory).
std::string slotPath(const std::string& directory, int slot);

// 0 when something stands under the slot's name, else the error number.
int probeSlot(const std::string& directory, int slot);

// A legal file is some 30 KB; nothing past this many bytes is read.
inline constexpr std::size_t kReadLimit = 1 << 20;

struct SlotRead {
  int error = 0;      // 0, or why the file could not be read
  std::string bytes;  // its first kReadLimit bytes; none when the name is not a plain file
};
SlotRead readSlot(const std::string& directory, int slot);
// The same for a file named by its path.
SlotRead readScenarioFile(const std::string& path);

// Writes the bytes under the slot's name, which must be free, whole or not at
// all; a file already there is never touched. 0 or the error number.
int storeSlot(const std::string& directory, int slot, std::string_view bytes, const NewFileOptions& options = {});

}  // namespace kestra::storage
