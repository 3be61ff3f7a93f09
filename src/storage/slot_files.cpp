#include "storage/slot_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace kestra::storage {

namespace {

std::string inDirectory(const std::string& directory, std::string_view name) {
  return directory.empty() ? std::string(name) : directory + "/" + std::string(name);
}

std::string slotName(int slot) { return std::string(1, slotChar(slot)) + "-KESTRA.DAT"; }

// A new file of its own beside the slot's: ".<slot name>.<n>", the first n free.
int createSideFile(const std::string& directory, int slot, std::string& path) {
  for (int n = 0;; ++n) {
    path = inDirectory(directory, "." + slotName(slot) + "." + std::to_string(n));
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || n == 99) return fd;
  }
}

}  // namespace

char slotChar(int slot) { return static_cast<char>(slot <= 8 ? slot + 49 : slot + 56); }

std::string slotPath(const std::string& directory, int slot) { return inDirectory(directory, slotName(slot)); }

int probeSlot(const std::string& directory, int slot) {
  struct stat st;
  return lstat(slotPath(directory, slot).c_str(), &st) == 0 ? 0 : errno;
}

SlotRead readSlot(const std::string& directory, int slot) {
  SlotRead result;
  // Not blocking, so that a pipe under the slot's name cannot hang the game.
  int fd = open(slotPath(directory, slot).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    result.error = errno;
  } else if (S_ISREG(st.st_mode)) {
    char buffer[65536];
    while (result.bytes.size() < kReadLimit) {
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

int writeAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

// Gives the side file the slot's name only while that name is free: a rename
// that never replaces, or, on file systems without that, a hard link.
int moveIntoFreeName(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  return link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int storeSlot(const std::string& directory, int slot, std::string_view bytes, FileWriter write) {
  // A taken name fails before anything is written, as creating it would.
  if (probeSlot(directory, slot) == 0) return EEXIST;
  std::string sidePath;
  int fd = createSideFile(directory, slot, sidePath);
  if (fd < 0) return errno;
  int error = write(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0) error = moveIntoFreeName(sidePath, slotPath(directory, slot));
  unlink(sidePath.c_str());  // gone already when it was renamed
  return error;
}

}  // namespace kestra::storage
