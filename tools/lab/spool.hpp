#pragma once
// A long output written as it is made, into a file without a name in the
// directory it is meant for, and given its name only when complete: a study
// of millions of battles keeps its CSV rows on the disk, not in memory, and
// the file appears whole or not at all.
#include <string>
#include <string_view>

namespace kestra::lab {

class Spool {
 public:
  // In the directory of `path`; opened() tells whether that worked.
  explicit Spool(const std::string& path);
  ~Spool();
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;

  bool opened() const { return fd_ >= 0; }
  void append(std::string_view text);
  // Writes the spooled text under the path, which must be free: 0 or the error number.
  int finish();

 private:
  int flush();
  std::string path_;
  int fd_ = -1;
  int error_ = 0;
  std::string buffer_;
};

}  // namespace kestra::lab
