#pragma once
// Session records as files: reading one to replay it, and writing a new one
// for the session that is starting.
#include <cstdint>
#include <fstream>
#include <string>
#include <variant>

#include "record/record.hpp"

namespace kestra::record {

// The record in the file, or why it is refused: "FILE:LINE: message", or
// "FILE: message" when it cannot be read at all.
std::variant<Record, std::string> loadRecord(const std::string& path);

// A new record file in the directory (made when missing), named by the local
// date and time, never replacing a file there. Holds its header from the start.
class RecordFile {
 public:
  // Empty path() when the file could not be made; why() says why.
  RecordFile(const std::string& directory, std::uint32_t seed, const std::vector<SlotFile>& files,
             text::Language language = text::Language::Japanese);
  const std::string& path() const { return path_; }
  const std::string& why() const { return why_; }
  std::ostream& stream() { return out_; }
  // Removes the file (a session not worth keeping).
  void discard();

 private:
  std::string path_;
  std::string why_;
  std::ofstream out_;
};

}  // namespace kestra::record
