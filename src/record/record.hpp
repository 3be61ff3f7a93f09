#pragma once
// A session record: what a session needs to be played again exactly. Plain
// text, one item a line:
//   KESTRA record 1                 format name and version
//   seed N                          the generator's seed at start-up
//   language CODE                   the edition played, "en"; a record
//                                     without this line is Japanese
//   file NAME SIZE CRC              a slot file present at start-up: its name,
//   data BASE64                       byte count and CRC-32 (8 hex digits),
//   ...                               then its bytes in base64 lines
//   events
//   click X Y | key NAME | quit     an event the game took, in the headless
//                                     driver's script words
//   none N                          N polls (or waits) in a row found nothing
//   timeout N                       N timed waits in a row ran out
//   final                           the text grid the session ended on:
//   | TEXT                            24 lines, each after "| "
//   end
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "screen/platform.hpp"
#include "text/language.hpp"

namespace kestra::record {

inline constexpr const char* kFormatLine = "KESTRA record 1";
inline constexpr const char* kFormatName = "KESTRA record";

struct SlotFile {
  std::string name;  // "<slotChar>-KESTRA.DAT"
  std::string bytes;
};

struct RecordEntry {
  enum class Kind { Event, Nothing, Timeout };
  Kind kind = Kind::Event;
  screen::InputEvent event{};  // for Kind::Event
  int count = 1;               // for Kind::Nothing and Kind::Timeout
  int line = 0;                // where it stands in the record, for messages
};

struct Record {
  std::uint32_t seed = 0;
  text::Language language = text::Language::Japanese;
  std::vector<SlotFile> files;
  std::vector<RecordEntry> entries;
  std::string finalText;  // the text grid as the surface's text dump writes it
};

struct RecordError {
  int line;  // 1-based
  std::string message;
};

// Reads a whole record; a damaged or foreign one gives the first bad line.
std::variant<Record, RecordError> parseRecord(const std::string& text);

// The header's lines: format, seed, the language unless it is Japanese, every
// slot file, "events".
std::string recordHeader(std::uint32_t seed, const std::vector<SlotFile>& files,
                         text::Language language = text::Language::Japanese);
// The closing lines: the final text grid and "end".
std::string recordTrailer(const std::string& finalText);
// One entry's line, with its line end.
std::string entryLine(const RecordEntry& entry);

// Whether a file name is one of the 35 slots' names.
bool isSlotFileName(const std::string& name);

}  // namespace kestra::record
