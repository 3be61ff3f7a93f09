#include "record/session_files.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "storage/slot_files.hpp"

namespace kestra::record {

std::vector<SlotFile> slotFilesIn(const std::string& directory) {
  std::vector<SlotFile> files;
  for (int slot = 0; slot < storage::kFileSlots; ++slot) {
    std::error_code ec;
    std::string path = storage::slotPath(directory, slot);
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) continue;
    storage::SlotRead read = storage::readSlot(directory, slot);
    if (read.error != 0) continue;
    files.push_back({std::filesystem::path(path).filename().string(), std::move(read.bytes)});
  }
  return files;
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kestra-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool writeSlotFiles(const std::string& directory, const std::vector<SlotFile>& files, std::string& failed) {
  for (const SlotFile& file : files) {
    std::ofstream out(std::filesystem::path(directory) / file.name, std::ios::binary);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    out.close();
    if (!out) {
      failed = file.name;
      return false;
    }
  }
  return true;
}

}  // namespace kestra::record
