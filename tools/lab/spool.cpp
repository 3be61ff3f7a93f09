/*
 * Collects text in a buffer, spills it into an unlinked temporary file, and at the end copies that
 * into a new file under the wanted path. append reports no failure itself; the error is kept and
 * comes back from finish.
 */
#include "spool.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "storage/new_file.hpp"

namespace kestra::lab {

namespace {
constexpr std::size_t kBufferBytes = 1 << 20;
constexpr std::size_t kCopyBytes = 1 << 16;
}  // namespace

Spool::Spool(const std::string& path) : path_(path) {
  std::filesystem::path directory = std::filesystem::path(path).parent_path();
  std::string pattern = ((directory.empty() ? std::filesystem::path(".") : directory) / ".kestra-lab-XXXXXX").string();
  // mkstemp writes the name it chose into pattern, so unlink below removes the right file.
  fd_ = mkstemp(pattern.data());
  if (fd_ >= 0) unlink(pattern.c_str());  // nameless from now on: nothing is left behind, whatever happens
  else error_ = errno;
}

Spool::~Spool() {
  if (fd_ >= 0) close(fd_);
}

void Spool::append(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kBufferBytes) flush();
}

// The buffer is emptied even after a failure, so memory stays bounded; the first error stays in
// error_ and stops further writes.
int Spool::flush() {
  if (error_ == 0 && fd_ >= 0) error_ = storage::writeAllBytes(fd_, buffer_);
  buffer_.clear();
  return error_;
}

int Spool::finish() {
  if (flush() != 0) return error_;
  // Writing left the offset at the end, where the copy would read nothing.
  if (lseek(fd_, 0, SEEK_SET) < 0) return errno;
  auto copy = [this](int to, std::string_view) {
    std::array<char, kCopyBytes> chunk;
    for (;;) {
      ssize_t n = read(fd_, chunk.data(), chunk.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return 0;
      if (int error = storage::writeAllBytes(to, {chunk.data(), static_cast<std::size_t>(n)})) return error;
    }
  };
  std::filesystem::path path(path_);
  return storage::writeNewFile(path.parent_path().string(), path.filename().string(), "", {.write = copy});
}

}  // namespace kestra::lab
