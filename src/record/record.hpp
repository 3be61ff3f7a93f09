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
#include "storage/slot_files.hpp"
#include "text/language.hpp"

namespace kestra::record {

inline constexpr const char* kFormatLine = "KESTRA record 1";
inline constexpr const char* kFormatName = "KESTRA record";

// What no session can exceed, so that a record beyond it is refused before
// it costs anything. A slot file is carried as the game read it, at most
// storage::kReadLimit bytes, 35 of them at most, in base64 lines of 76
// characters; the events get a generous allowance (a session's are some
// 70 KB: a million clicks would fit).
inline constexpr std::size_t kDataLineChars = 76;
inline constexpr std::size_t kLineOverhead = 6;  // "data " and the line end
inline constexpr std::size_t kMostSlotFileLines = (storage::kReadLimit + 2) / 3 * 4 / kDataLineChars + 1;
inline constexpr std::size_t kMostSlotFileChars = kMostSlotFileLines * (kDataLineChars + kLineOverhead) + 64;
inline constexpr std::size_t kEventAllowance = 16u << 20;
inline constexpr std::size_t kMostRecordBytes =
    static_cast<std::size_t>(storage::kFileSlots) * kMostSlotFileChars + kEventAllowance;

// The blinking prompt's timed waits a record may hold in all: a week of a
// prompt left blinking. Each timed wait of the game is one phase of the
// blink, at least shell::kPromptHiddenMs long after the first of a run, so a
// count beyond it is a session longer than any played; a replay would spend
// hours on it.
inline constexpr std::int64_t kLongestWaitingMs = 7LL * 24 * 60 * 60 * 1000;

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

// A short, printable form of text from a record, for messages: at most
// kExcerptChars characters, every byte outside printable ASCII as \xNN,
// "..." where it was cut.
inline constexpr std::size_t kExcerptChars = 40;
std::string excerpt(std::string_view text);

}  // namespace kestra::record
