#pragma once
// Session records as files: reading one to replay it, and writing a new one
// for the session that is starting.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "record/record.hpp"

namespace kestra::record {

// The record in the file, or why it is refused: "FILE:LINE: message", or
// "FILE: message" when it cannot be read at all.
std::variant<Record, std::string> loadRecord(const std::string& path);

// Whether a file name is one the game gives its records
// ("2026-12-18-183412.record", "-2" and on for sessions of the same second).
bool isRecordName(std::string_view name);

// The record of the session that is starting, in the directory (made when
// missing), named by the local date and time when it is complete. Until then
// it grows under a hidden temporary name beside that one, so a record is
// either complete or not there: one the session could not finish (a full
// disk, a crash) never takes a record's name.
class RecordFile {
 public:
  // When the record cannot be started, why() says why: the session is not recorded.
  RecordFile(const std::string& directory, std::uint32_t seed, const std::vector<SlotFile>& files,
             text::Language language = text::Language::Japanese);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Empty while the record is sound.
  const std::string& why() const { return why_; }
  std::ostream& stream() { return out_; }
  // Whether everything written so far reached the file.
  bool healthy() { return why_.empty() && static_cast<bool>(out_.flush()); }
  // Gives the complete record its name, never over another file; the
  // record's path, or nothing with why() saying why (the record is gone).
  std::optional<std::string> keep();
  // Removes what was written (a session not worth keeping).
  void discard();

 private:
  std::string directory_;
  std::string stem_;       // the date and time of the start
  std::string temporary_;  // where the record grows
  int lock_ = -1;          // holds the temporary file's lock
  std::string why_;
  std::ofstream out_;
};

}  // namespace kestra::record
