/*
 * Maps slot numbers to file names and does the file work behind the pickers. Each path is built
 * from the slot's one character, so the picker's label and the file name cannot disagree. Reading
 * gathers bytes without judging them; writing goes through writeNewFile.
 */
#include "storage/slot_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace kestra::storage {

namespace {

// The slots' characters in slot order.
constexpr std::string_view kSlotChars = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(kSlotChars.size() == kFileSlots);

std::string slotName(int slot) { return std::string(1, slotChar(slot)) + "-KESTRA.DAT"; }

}  // namespace

// The checked access throws std::out_of_range for a slot outside 0..34, kBackButton included; slot
// 10 gives 'B'.
char slotChar(int slot) { return kSlotChars.at(static_cast<size_t>(slot)); }

int slotOfChar(char slotCharacter) {
  const size_t at = kSlotChars.find(slotCharacter);
  if (at == std::string_view::npos) throw std::out_of_range("no slot character");
  return static_cast<int>(at);
}

std::string slotPath(const std::string& directory, int slot) { return pathInDirectory(directory, slotName(slot)); }

int probeSlot(const std::string& directory, int slot) {
  struct stat st;
  // lstat does not follow links, so even a dangling symbolic link counts as taken, as it does in
  // writeNewFile.
  return lstat(slotPath(directory, slot).c_str(), &st) == 0 ? 0 : errno;
}

SlotRead readSlot(const std::string& directory, int slot) { return readScenarioFile(slotPath(directory, slot)); }

SlotRead readScenarioFile(const std::string& path) {
  SlotRead result;
  // Not blocking, so that a pipe under the name cannot hang the game.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    result.error = errno;
  } else if (S_ISREG(st.st_mode)) {
    // Anything but a regular file skips this and returns no bytes with error 0, which
    // decodeScenario then rejects as damaged.
    char buffer[65536];
    while (result.bytes.size() < kReadLimit) {
      // The request shrinks near the limit, so a longer file yields exactly its first kReadLimit
      // bytes and no error.
      ssize_t n = read(fd, buffer, std::min(sizeof buffer, kReadLimit - result.bytes.size()));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) result.error = errno;
      if (n <= 0) break;
      result.bytes.append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  return result;
}

int storeSlot(const std::string& directory, int slot, std::string_view bytes, const NewFileOptions& options) {
  return writeNewFile(directory, slotName(slot), bytes, options);
}

}  // namespace kestra::storage
