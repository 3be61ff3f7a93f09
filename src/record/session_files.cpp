/*
 * Moves slot files between a directory and memory, and provides the scratch directory a replay can
 * use. Reading skips what it cannot use, while writing stops at the first failure and reports it.
 * Links are not followed when looking for slot files or when creating them.
 */
#include "record/session_files.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "storage/new_file.hpp"
#include "storage/slot_files.hpp"

namespace kestra::record {

std::vector<SlotFile> slotFilesIn(const std::string& directory) {
  std::vector<SlotFile> files;
  for (int slot = 0; slot < storage::kFileSlots; ++slot) {
    std::error_code ec;
    std::string path = storage::slotPath(directory, slot);
    // symlink_status looks at the name itself, so a link to a regular file is skipped as well.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) continue;
    storage::SlotRead read = storage::readSlot(directory, slot);
    if (read.error != 0) continue;
    files.push_back({std::filesystem::path(path).filename().string(), std::move(read.bytes)});
  }
  return files;
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestra-replay-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the string must be writable and afterwards
  // holds the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  // The error_code overload reports a failed removal here instead of throwing out of the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool holdsNoSlotName(const std::string& directory) {
  for (int slot = 0; slot < storage::kFileSlots; ++slot) {
    std::error_code ec;
    // Only a definite "not found" counts as free. When the name cannot be examined, for example
    // for lack of permission, the type is a different one and the answer is false.
    if (std::filesystem::symlink_status(storage::slotPath(directory, slot), ec).type() !=
        std::filesystem::file_type::not_found)
      return false;
  }
  return true;
}

bool writeSlotFiles(const std::string& directory, const std::vector<SlotFile>& files, std::string& failed) {
  for (const SlotFile& file : files) {
    const std::string path = (std::filesystem::path(directory) / file.name).string();
    // Only a new file: never over anything, never through a link.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    int error = fd < 0 ? errno : storage::writeAllBytes(fd, file.bytes);
    // The descriptor is closed even after a failed write, but an error from close counts only when
    // there was none before, so the first cause is the one reported.
    if (fd >= 0 && close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      failed = file.name + ": " + std::strerror(error);
      return false;
    }
  }
  return true;
}

}  // namespace kestra::record
