#include "record/record_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>

namespace kestra::record {

namespace {

constexpr int kNameTries = 100;  // sessions started within the same second

std::string dateAndTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::variant<Record, std::string> loadRecord(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = parseRecord(text.str());
  if (auto* error = std::get_if<RecordError>(&parsed))
    return path + ":" + std::to_string(error->line) + ": " + error->message;
  return std::get<Record>(std::move(parsed));
}

RecordFile::RecordFile(const std::string& directory, std::uint32_t seed, const std::vector<SlotFile>& files,
                       text::Language language) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    why_ = directory + ": " + ec.message();
    return;
  }
  std::string stem = (std::filesystem::path(directory) / dateAndTime()).string();
  for (int n = 1; n <= kNameTries && path_.empty(); ++n) {
    std::string candidate = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".record";
    int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      path_ = candidate;
    } else if (errno != EEXIST) {
      why_ = candidate + ": " + std::strerror(errno);
      return;
    }
  }
  if (path_.empty()) {
    why_ = stem + ": no free name";
    return;
  }
  out_.open(path_, std::ios::binary | std::ios::trunc);
  out_ << recordHeader(seed, files, language);
  out_.flush();
  if (!out_) why_ = path_ + ": cannot be written";
}

void RecordFile::discard() {
  out_.close();
  if (!path_.empty()) std::filesystem::remove(path_);
  path_.clear();
}

}  // namespace kestra::record
