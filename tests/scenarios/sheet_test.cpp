// The built-in scenario files that ship with the game, read byte by byte and
// compared with the order-of-battle sheet.
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "scenarios/sheet.hpp"

namespace kestra::test {
namespace {

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Code page 932 text as UTF-8; nothing when the bytes are not such text.
std::optional<std::string> fromCp932(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  std::string out(bytes.size() * 3 + 1, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* to = out.data();
  size_t outLeft = out.size();
  size_t result = iconv(cd, &in, &inLeft, &to, &outLeft);
  iconv_close(cd);
  if (result == static_cast<size_t>(-1)) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

// The one astern step of each heading A..F: the cell behind the ship ahead.
constexpr int kAsternX[7] = {0, 2, 1, -1, -2, -1, 1};
constexpr int kAsternY[7] = {0, 0, 1, 1, 0, -1, -1};

constexpr int kHeaderLines = 5;
constexpr int kRecordLines = 13;
constexpr int kRecords = 46;

// The file's lines without their CR LF; the test fails unless every line,
// the last one too, ends with CR LF and none holds another CR or LF.
std::vector<std::string> fileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "the last line does not end with CR LF";
      break;
    }
    std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << lines.size() + 1;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// A sign position (blank or minus), the digits without leading zeros, one blank.
bool isNumberLine(const std::string& line) {
  if (line.size() < 3 || (line.front() != ' ' && line.front() != '-') || line.back() != ' ') return false;
  std::string digits = line.substr(1, line.size() - 2);
  if (digits.size() > 1 && digits.front() == '0') return false;
  return digits.find_first_not_of("0123456789") == std::string::npos;
}

bool isNameLine(int index) { return index >= kHeaderLines && (index - kHeaderLines) % kRecordLines == 0; }

class BuiltInScenario : public testing::TestWithParam<SheetScenario> {
 protected:
  void SetUp() override {
    std::string name = std::string(1, GetParam().slot) + "-KESTRA.DAT";
    std::string bytes = readBytes(std::filesystem::path(KESTRA_SOURCE_DIR) / "scenarios" / name);
    ASSERT_FALSE(bytes.empty()) << name << " is missing";
    lines = fileLines(bytes);
    ASSERT_EQ(lines.size(), 1201u);
  }
  // Line n (1-based) as a number.
  int number(int n) const { return std::stoi(lines[n - 1]); }
  // The first line of ship i (1..46) of the side.
  int recordStart(int side, int i) const { return kHeaderLines + 1 + (side * kRecords + i - 1) * kRecordLines; }
  std::string name(int side, int i) const { return fromCp932(lines[recordStart(side, i) - 1]).value_or("?"); }
  // Stored field k (0 fleetCode .. 10 entryTurn, 11 nation) of ship i.
  int field(int side, int i, int k) const { return number(recordStart(side, i) + 1 + k); }

  std::vector<std::string> lines;
};

TEST_P(BuiltInScenario, EveryLineIsANumberLineOrACodePage932Name) {
  for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
    if (isNameLine(index)) {
      std::optional<std::string> text = fromCp932(lines[index]);
      EXPECT_TRUE(text) << "line " << index + 1 << " is not code page 932 text";
      EXPECT_EQ(lines[index].find(','), std::string::npos) << "line " << index + 1;
    } else {
      EXPECT_TRUE(isNumberLine(lines[index])) << "line " << index + 1 << ": '" << lines[index] << "'";
    }
  }
}

TEST_P(BuiltInScenario, HeaderHoldsShipCountsEraAndNations) {
  const SheetScenario& s = GetParam();
  EXPECT_EQ(number(1), s.ships[0]);
  EXPECT_EQ(number(2), s.ships[1]);
  EXPECT_EQ(number(3), s.era);
  EXPECT_EQ(number(4), s.nation[0]);
  EXPECT_EQ(number(5), s.nation[1]);
}

TEST_P(BuiltInScenario, ShipsAreTheSheetsSisterGroups) {
  const SheetScenario& s = GetParam();
  int next[2] = {1, 1};
  for (const SheetGroup& g : s.groups) {
    int heading = g.heading - 'A' + 1;
    for (int k = 0; k < static_cast<int>(g.names.size()); ++k) {
      int i = next[g.side]++;
      SCOPED_TRACE(testing::Message() << (g.side ? "RED" : "BLUE") << " ship " << i);
      EXPECT_EQ(name(g.side, i), g.names[k]);
      EXPECT_EQ(field(g.side, i, 0), g.fleetCode + k) << "fleet code";
      for (int r = 0; r < 6; ++r) EXPECT_EQ(field(g.side, i, 1 + r), g.stored[r]) << "rating " << r;
      EXPECT_EQ(field(g.side, i, 7), heading) << "heading";
      EXPECT_EQ(field(g.side, i, 8), g.first.x + k * kAsternX[heading]) << "x";
      EXPECT_EQ(field(g.side, i, 9), g.first.y + k * kAsternY[heading]) << "y";
      EXPECT_EQ(field(g.side, i, 10), g.entryTurn) << "entry turn";
      EXPECT_EQ(field(g.side, i, 11), s.nation[g.side]) << "nation";
    }
    // The sheet's last cell is where the astern steps lead.
    int last = next[g.side] - 1;
    EXPECT_EQ(field(g.side, last, 8), g.last.x);
    EXPECT_EQ(field(g.side, last, 9), g.last.y);
  }
  EXPECT_EQ(next[0] - 1, s.ships[0]) << "the sheet's BLUE groups add up to its ship count";
  EXPECT_EQ(next[1] - 1, s.ships[1]) << "the sheet's RED groups add up to its ship count";
}

TEST_P(BuiltInScenario, EveryShipStartsOnAMapCell) {
  const SheetScenario& s = GetParam();
  for (int side : {0, 1})
    for (int i = 1; i <= s.ships[side]; ++i) {
      int x = field(side, i, 8), y = field(side, i, 9);
      EXPECT_TRUE(x >= 0 && x <= 79 && y >= 0 && y <= 31 && (x + y) % 2 == 1)
          << (side ? "RED" : "BLUE") << " ship " << i << " at (" << x << "," << y << ")";
    }
}

TEST_P(BuiltInScenario, SpareEntriesAreEmpty) {
  const SheetScenario& s = GetParam();
  for (int side : {0, 1})
    for (int i = s.ships[side] + 1; i <= kRecords; ++i) {
      EXPECT_EQ(lines[recordStart(side, i) - 1], "") << (side ? "RED" : "BLUE") << " entry " << i;
      for (int k = 0; k < 12; ++k) EXPECT_EQ(field(side, i, k), 0) << (side ? "RED" : "BLUE") << " entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheet, BuiltInScenario, testing::ValuesIn(sheetScenarios()), slotLetter);

}  // namespace
}  // namespace kestra::test
