#include <algorithm>
#include <cstddef>

#include "screen/number_text.hpp"
#include "storage/cp932.hpp"
#include "storage/scenario_file.hpp"
#include "storage/usable_values.hpp"

namespace kestra::storage {

namespace {

using engine::kMaxShips;

void putLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

// A damaged file: thrown inside the reader only.
struct Damaged {};

// The file's lines in order, each ended by a line feed; a carriage return
// before it is dropped. The last line may lack its line end, as many editors
// write it: a file lacks values only when the bytes run out before them.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}

  std::string_view next() {
    if (rest_.empty()) throw Damaged{};
    size_t end = std::min(rest_.find('\n'), rest_.size());
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // Blanks, an optional minus sign, the digits, blanks: a whole number that
  // fits in 16 bits.
  int number() {
    std::string_view line = next();
    size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos) throw Damaged{};
    bool negative = line[i] == '-';
    if (negative) ++i;
    long value = 0;
    size_t digitsStart = i;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
      value = value * 10 + (line[i] - '0');
      if (value > 32768) throw Damaged{};
    }
    if (i == digitsStart || line.find_first_not_of(' ', i) != std::string_view::npos) throw Damaged{};
    if (negative) value = -value;
    if (value > 32767) throw Damaged{};
    return static_cast<int>(value);
  }

  // The text up to the line end, valid code page 932 without control characters.
  std::string name() {
    auto text = cp932ToUtf8(next());
    if (!text) throw Damaged{};
    for (unsigned char c : *text)
      if (c < 0x20 || c == 0x7f) throw Damaged{};
    return *text;
  }

 private:
  std::string_view rest_;
};

bool outside(const UsableRange& range, int value) { return value < range.lowest || value > range.highest; }

}  // namespace

// Scope by scope, so that the ship counts are known good before the ships up
// to them are looked at.
const UsableRange* brokenRange(const Scenario& scenario) {
  for (Scope scope : {Scope::Scenario, Scope::Side, Scope::Ship}) {
    for (const UsableRange& range : kUsableRanges) {
      if (range.scope != scope) continue;
      for (int side = 0; side < (scope == Scope::Scenario ? 1 : 2); ++side) {
        const int ships = scope == Scope::Ship ? scenario.shipCount[side] : 1;
        for (int i = 1; i <= ships; ++i)
          if (outside(range, range.value(scenario, side, i))) return &range;
      }
    }
  }
  return nullptr;
}

std::string encodeScenario(const Scenario& scenario) {
  std::string out;
  auto number = [&](int value) { putLine(out, screen::numberChars(value)); };
  number(scenario.shipCount[0]);
  number(scenario.shipCount[1]);
  number(scenario.era);
  number(scenario.sideNation[0]);
  number(scenario.sideNation[1]);
  for (const auto& side : scenario.ships) {
    for (int i = 1; i <= kMaxShips; ++i) {
      putLine(out, utf8ToCp932(side[i].name));
      for (const StoredField& field : kStoredFields) number(field.read(side[i].record));
    }
  }
  return out;
}

std::optional<Scenario> decodeScenario(std::string_view bytes) {
  Scenario scenario;
  LineReader lines(bytes);
  try {
    scenario.shipCount[0] = lines.number();
    scenario.shipCount[1] = lines.number();
    scenario.era = lines.number();
    scenario.sideNation[0] = lines.number();
    scenario.sideNation[1] = lines.number();
    for (auto& side : scenario.ships) {
      for (int i = 1; i <= kMaxShips; ++i) {
        side[i].name = lines.name();
        for (const StoredField& field : kStoredFields) field.write(side[i].record, lines.number());
      }
    }
  } catch (const Damaged&) {
    return std::nullopt;
  }
  // Lines after the last one are left unread.
  if (brokenRange(scenario) != nullptr) return std::nullopt;
  return scenario;
}

}  // namespace kestra::storage
