/*
 * Turns the text of a session record into a Record, and writes that text. Reading is one forward
 * pass: parseRecord builds a Reader, which splits the text into lines and runs its steps in the
 * order of the format, all sharing one position and stopping at the first failure. Writing comes
 * in pieces for the caller to join: recordHeader, an entryLine for each entry, then recordTrailer.
 * The two sides must change together, since the steps accept the lines in just the order and shape
 * the writers give them.
 */
#include "record/record.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include "record/checksum.hpp"
#include "screen/script.hpp"
#include "shell/prompts.hpp"

namespace kestra::record {

namespace {

constexpr int kTextRows = 24;
constexpr const char* kFinalRowPrefix = "| ";

// The number must fill the word: from_chars stops at the x of "12x", so end falls short and the
// word is refused. A value too big for Number fails through ec, as a seed of 4294967296 does.
template <class Number>
bool parseNumber(std::string_view word, Number& out, int base = 10) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out, base);
  return ec == std::errc() && end == word.data() + word.size() && !word.empty();
}

// Splits at any run of whitespace, so extra blanks between fields are accepted. Lines compared
// whole, such as "events", get no such leeway.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Zero-padded, because readFiles demands exactly eight digits: 0x1a2b becomes 00001a2b.
std::string hex8(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

// Walks the record's lines; every failure names the line it met.
class Reader {
 public:
  explicit Reader(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    // getline returns the last line alike with or without its line end, so the difference is noted
    // here. A record that stops at "timeout 12" may have lost further digits, and next() refuses
    // such a line.
    cutShort_ = !text.empty() && text.back() != '\n';
  }

  std::variant<Record, RecordError> read() {
    Record record;
    // A step returns false only after fail() has run, so error_ is set whenever the chain stops.
    if (!readFormat() || !readSeed(record) || !readLanguage(record) || !readFiles(record) || !readEvents(record) ||
        !readFinal(record) || !readEnd())
      return *error_;
    return record;
  }

 private:
  bool fail(int line, std::string message) {
    error_ = RecordError{line, std::move(message)};
    return false;
  }
  // The next line, or a failure when the record stops before it.
  const std::string* next(const char* expected) {
    if (at_ >= lines_.size() || (cutShort_ && at_ + 1 == lines_.size())) {
      fail(static_cast<int>(at_) + 1, std::string("the record is cut short: ") + expected + " expected");
      return nullptr;
    }
    // Moving on makes line() the 1-based number of the line just returned. The pointer stays valid
    // because lines_ does not change after the constructor.
    return &lines_[at_++];
  }
  int line() const { return static_cast<int>(at_); }

  bool readFormat() {
    const std::string* format = next("its format line");
    if (!format) return false;
    if (*format == kFormatLine) return true;
    std::string name = kFormatName;
    // Tells another version from a foreign text: "KESTRA record 2" is reported as version 2.
    if (format->rfind(name + " ", 0) == 0)
      return fail(1, "record format version " + excerpt(format->substr(name.size() + 1)) + "; this game reads \"" +
                         kFormatLine + "\"");
    return fail(1, "not a KESTRA session record");
  }

  bool readSeed(Record& record) {
    const std::string* text = next("the seed line");
    if (!text) return false;
    auto w = words(*text);
    if (w.size() != 2 || w[0] != "seed" || !parseNumber(w[1], record.seed))
      return fail(line(), "seed N expected, N a whole number 0..4294967295");
    return true;
  }

  // The optional language line after the seed.
  bool readLanguage(Record& record) {
    // Looks at the line without taking it, because any other line here belongs to readFiles.
    if (at_ >= lines_.size() || lines_[at_].rfind("language", 0) != 0) return true;
    const std::string* text = next("the language line");
    if (!text) return false;
    auto w = words(*text);
    std::optional<text::Language> language;
    if (w.size() == 2) language = text::languageOfCode(w[1]);
    if (!language) return fail(line(), "language CODE expected, CODE ja or en");
    record.language = *language;
    return true;
  }

  bool readFiles(Record& record) {
    for (;;) {
      const std::string* text = next("a file line or \"events\"");
      if (!text) return false;
      if (*text == "events") return true;
      // Kept now because reading data lines moves line() on, while damage found after them is
      // reported at the file line.
      int fileLine = line();
      auto w = words(*text);
      size_t size = 0;
      std::uint32_t crc = 0;
      if (w.size() != 4 || w[0] != "file" || !parseNumber(w[2], size) || w[3].size() != 8 ||
          !parseNumber(w[3], crc, 16))
        return fail(fileLine, "file NAME SIZE CRC expected");
      if (!isSlotFileName(w[1])) return fail(fileLine, "'" + excerpt(w[1]) + "' is not a slot file's name");
      for (const SlotFile& earlier : record.files)
        if (earlier.name == w[1]) return fail(fileLine, "slot file " + w[1] + " is there twice");
      // Must come before the arithmetic and the loop below: a huge size could wrap around in size
      // + 2 or call for an enormous number of data lines.
      if (size > storage::kReadLimit)
        return fail(fileLine, "slot file " + w[1] + " of " + std::to_string(size) + " bytes: the game reads at most " +
                                  std::to_string(storage::kReadLimit) + " bytes of one");
      // Both divisions round up: 100 bytes make 136 base64 characters and so 2 data lines, while 0
      // bytes make none.
      size_t dataLines = ((size + 2) / 3 * 4 + kDataLineChars - 1) / kDataLineChars;
      std::string encoded;
      for (size_t i = 0; i < dataLines; ++i) {
        const std::string* data = next("a data line of the slot file");
        if (!data) return false;
        if (data->rfind("data ", 0) != 0) return fail(line(), "a data line of slot file " + w[1] + " expected");
        encoded += data->substr(5);
      }
      auto bytes = base64Decode(encoded);
      if (!bytes || bytes->size() != size || crc32(*bytes) != crc)
        return fail(fileLine, "slot file " + w[1] + " is damaged: its bytes do not match their size and checksum");
      record.files.push_back({w[1], std::move(*bytes)});
    }
  }

  bool readEvents(Record& record) {
    for (;;) {
      const std::string* text = next("an event line or \"final\"");
      if (!text) return false;
      if (*text == "final") return true;
      RecordEntry entry;
      entry.line = line();
      auto w = words(*text);
      if (!w.empty() && (w[0] == "none" || w[0] == "timeout")) {
        entry.kind = w[0] == "none" ? RecordEntry::Kind::Nothing : RecordEntry::Kind::Timeout;
        if (w.size() != 2 || !parseNumber(w[1], entry.count) || entry.count < 1)
          return fail(entry.line, w[0] + " takes a count of 1 or more");
        if (entry.kind == RecordEntry::Kind::Timeout) {
          // Adds up over the whole record. The first wait of a run may be shorter than a phase and
          // is left out, so "timeout 3" adds two phases. Widening to 64 bits before multiplying
          // keeps a large count from overflowing int.
          waitingMs_ += std::int64_t{entry.count - 1} * shell::kPromptHiddenMs;
          if (waitingMs_ > kLongestWaitingMs)
            return fail(entry.line, "timeout " + std::to_string(entry.count) +
                                        ": the record's blinking prompts would have run for more than a week, "
                                        "longer than any session");
        }
      } else if (*text == "quit") {
        entry.event = screen::InputEvent{screen::InputEvent::Kind::Quit};
      } else {
        auto parsed = screen::parseScriptLine(*text);
        auto* command = std::get_if<screen::ScriptCommand>(&parsed);
        // A script command that is not an input event leaves this null, and is refused like a line
        // that does not parse.
        auto* event = command ? std::get_if<screen::InputEvent>(command) : nullptr;
        if (!event) return fail(entry.line, "not an event: " + excerpt(*text));
        entry.event = *event;
      }
      record.entries.push_back(entry);
    }
  }

  bool readFinal(Record& record) {
    for (int row = 0; row < kTextRows; ++row) {
      const std::string* text = next("a row of the final text grid");
      if (!text) return false;
      if (text->rfind(kFinalRowPrefix, 0) != 0) return fail(line(), "a row of the final text grid expected");
      record.finalText += text->substr(2) + "\n";
    }
    return true;
  }

  bool readEnd() {
    const std::string* text = next("\"end\"");
    if (!text) return false;
    if (*text != "end") return fail(line(), "\"end\" expected");
    // line() still names the "end" line, so the line that should not be there is one further.
    if (at_ < lines_.size()) return fail(line() + 1, "nothing may follow \"end\"");
    return true;
  }

  std::vector<std::string> lines_;
  bool cutShort_ = false;  // the last line has no line end
  size_t at_ = 0;
  std::optional<RecordError> error_;
  std::int64_t waitingMs_ = 0;  // the least time the timed waits so far took
};

}  // namespace

std::variant<Record, RecordError> parseRecord(const std::string& text) { return Reader(text).read(); }

std::string recordHeader(std::uint32_t seed, const std::vector<SlotFile>& files, text::Language language) {
  std::string out = std::string(kFormatLine) + "\nseed " + std::to_string(seed) + "\n";
  if (language != text::Language::Japanese) out += "language " + std::string(text::languageCode(language)) + "\n";
  for (const SlotFile& file : files) {
    out += "file " + file.name + " " + std::to_string(file.bytes.size()) + " " + hex8(crc32(file.bytes)) + "\n";
    std::string encoded = base64Encode(file.bytes);
    // The last data line may be shorter, and an empty file gets none, which agrees with the count
    // readFiles works out.
    for (size_t i = 0; i < encoded.size(); i += kDataLineChars)
      out += "data " + encoded.substr(i, kDataLineChars) + "\n";
  }
  return out + "events\n";
}

std::string recordTrailer(const std::string& finalText) {
  std::string out = "final\n";
  std::string_view rows = finalText;
  for (int row = 0; row < kTextRows; ++row) {
    // A last row without a line end gives npos, cut here to the row's length. Once the text is
    // used up, rows stays empty: "ab" gives "| ab" and then 23 rows of the bare prefix. Rows past
    // the 24th are dropped.
    const std::size_t lineEnd = std::min(rows.find('\n'), rows.size());
    out.append(kFinalRowPrefix).append(rows.substr(0, lineEnd)).append("\n");
    rows.remove_prefix(std::min(lineEnd + 1, rows.size()));
  }
  return out + "end\n";
}

std::string entryLine(const RecordEntry& entry) {
  switch (entry.kind) {
    case RecordEntry::Kind::Nothing: return "none " + std::to_string(entry.count) + "\n";
    case RecordEntry::Kind::Timeout: return "timeout " + std::to_string(entry.count) + "\n";
    // An event's count is not written, so a repeated event needs an entry for each time.
    case RecordEntry::Kind::Event: break;
  }
  return screen::eventWords(entry.event) + "\n";
}

std::string excerpt(std::string_view text) {
  std::string out;
  size_t shown = 0;
  for (unsigned char c : text) {
    // Tested before a further byte is added, so a text of exactly 40 bytes gets no dots. The limit
    // counts input bytes: an escaped one counts once though it prints as four characters.
    if (shown == kExcerptChars) return out + "...";
    if (c >= ' ' && c <= '~') {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
    ++shown;
  }
  return out;
}

bool isSlotFileName(const std::string& name) {
  constexpr std::string_view kSuffix = "-KESTRA.DAT";
  // The length is tested first because compare throws when its start lies beyond the end, as with
  // an empty name. The fixed length and suffix also leave no room for a directory part.
  if (name.size() != 1 + kSuffix.size() || name.compare(1, std::string::npos, kSuffix) != 0) return false;
  char c = name[0];
  return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z');
}

}  // namespace kestra::record
