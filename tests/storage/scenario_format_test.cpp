#include <gtest/gtest.h>

#include <span>

#include "storage/scenario_file.hpp"
#include "test_scenarios.hpp"

namespace kestra::storage {
namespace {

using test::expectFixtureValues;
using test::fixtureFile;
using test::fixtureLines;
using test::fixtureWithLine;
using test::joinLines;
using test::shipLine;

TEST(ScenarioFormat, TheStoredFieldsAreFleetCodeToEntryTurnThenNation) {
  engine::ShipRecord r;
  r.fleetCode = 1, r.entryTurn = 2, r.nation = 3;
  EXPECT_EQ(kStoredFields[0].read(r), 1);
  EXPECT_EQ(kStoredFields[10].read(r), 2);
  EXPECT_EQ(kStoredFields[11].read(r), 3);
}

TEST(ScenarioFormat, AFileReadsIntoExactlyItsValues) {
  ASSERT_EQ(fixtureLines().size(), 1201u);
  auto scenario = decodeScenario(fixtureFile());
  ASSERT_TRUE(scenario.has_value());
  expectFixtureValues(*scenario);
}

TEST(ScenarioFormat, WritingGivesTheFileBackByteForByte) {
  auto scenario = decodeScenario(fixtureFile());
  ASSERT_TRUE(scenario.has_value());
  EXPECT_EQ(encodeScenario(*scenario), fixtureFile());
}

TEST(ScenarioFormat, LineFeedEndsAndLinesAfterTheLastAreAccepted) {
  const std::string file = fixtureFile();
  const std::string files[] = {
      joinLines(fixtureLines(), "\n"),
      fixtureFile() + "more\r\n",
      fixtureFile() + "anything at all \x81",
      // The last line without its line end, as many editors write it: every value is there.
      file.substr(0, file.size() - 2),
      file.substr(0, file.size() - 1),
  };
  for (const std::string& variant : files) {
    auto scenario = decodeScenario(variant);
    ASSERT_TRUE(scenario.has_value());
    expectFixtureValues(*scenario);
  }
}

TEST(ScenarioFormat, AFileCutShortAnywhereIsRefused) {
  std::vector<std::string> lines = fixtureLines();
  for (size_t kept = 0; kept < lines.size(); ++kept) {
    std::vector<std::string> head(lines.begin(), lines.begin() + kept);
    EXPECT_FALSE(decodeScenario(joinLines(head)).has_value()) << kept << " lines";
  }
  std::string file = fixtureFile();
  // The last line is " 0 ": without its value only a blank is left of it.
  EXPECT_FALSE(decodeScenario(file.substr(0, file.size() - 4)).has_value()) << "last value missing";
  EXPECT_FALSE(decodeScenario("").has_value());
}

struct LineCase {
  int line;
  std::string text;
  bool accepted;
};

// The fixture with each case's line replaced by its text: read or refused as the case says.
void expectLineCases(std::span<const LineCase> cases) {
  for (const LineCase& c : cases)
    EXPECT_EQ(decodeScenario(fixtureWithLine(c.line, c.text)).has_value(), c.accepted)
        << "line " << c.line << " \"" << c.text << "\"";
}

TEST(ScenarioFormat, EveryNumberLineMustHoldAWholeNumberOfSixteenBits) {
  const LineCase cases[] = {
      {1, "three", false},
      {1, "", false},
      {1, "   ", false},
      {1, " 3 x", false},
      {1, " 3 3 ", false},
      {1, "- 3 ", false},
      {1, " 3.0 ", false},
      {1, "+3 ", false},
      {1, std::string(" 3\0 ", 4), false},
      {1, "3", true},
      {1, "   3   ", true},
      {1, " 03 ", true},
      {1, " 3 \r", false},  // a carriage return that is not the line's last character
      {shipLine(0, 1, 4), " 32767 ", true},
      {shipLine(0, 1, 4), "-32768 ", true},
      {shipLine(0, 1, 4), " 32768 ", false},
      {shipLine(0, 1, 4), "-32769 ", false},
      {shipLine(0, 1, 4), " 99999999999999999999 ", false},
      {shipLine(0, 1, 4), "-0 ", true},
      {shipLine(1, 46, 12), " 1O ", false},
  };
  expectLineCases(cases);
}

TEST(ScenarioFormat, ValuesTheGameIndexesByMustBeInRange) {
  const LineCase cases[] = {
      {1, " 0 ", false},
      {1, " 47 ", false},
      {1, "-3 ", false},
      {2, " 0 ", false},
      {2, " 47 ", false},
      {3, " 0 ", false},
      {3, " 7 ", false},
      {3, " 6 ", true},
      {3, " 1 ", true},
      // A mixed navy keeps whatever nation the side had, 0 included.
      {4, " 0 ", true},
      {5, " 0 ", true},
      // Ships in use: heading 1..6, nation 1..13, fleet number 1..46.
      {shipLine(0, 1, 8), " 0 ", false},
      {shipLine(0, 1, 8), " 7 ", false},
      {shipLine(0, 3, 8), " 6 ", true},
      {shipLine(0, 3, 12), " 0 ", false},
      {shipLine(0, 3, 12), " 14 ", false},
      {shipLine(0, 3, 12), " 13 ", true},
      {shipLine(1, 2, 1), " 99 ", false},
      {shipLine(1, 2, 1), "-101 ", false},
      {shipLine(1, 2, 1), " 4701 ", false},
      {shipLine(1, 2, 1), " 4699 ", true},
      {shipLine(1, 2, 8), " 0 ", false},
      {shipLine(1, 2, 12), " 0 ", false},
      // Spare entries are carried as they are.
      {shipLine(0, 4, 8), " 0 ", true},
      {shipLine(0, 4, 12), " 99 ", true},
      {shipLine(1, 3, 1), "-5 ", true},
  };
  expectLineCases(cases);
}

// Ship record items: 3 penetration, 7 movement, 9 x, 10 y. BLUE's ship 1 is in use.
TEST(ScenarioFormat, ValuesWithWhichNoBattleCanBeFoughtAreRefused) {
  const LineCase cases[] = {
      // A ship that cannot move holds its fleet still for ever.
      {shipLine(0, 1, 7), " 0 ", false},
      {shipLine(0, 1, 7), "-1 ", false},
      {shipLine(0, 1, 7), " 1 ", true},
      {shipLine(0, 1, 7), " 9 ", true},
      // Guns that reach no other cell never fire: 4 x penetration + 20 cells.
      {shipLine(0, 1, 3), "-32768 ", false},
      {shipLine(0, 1, 3), "-5 ", false},
      {shipLine(0, 1, 3), "-4 ", true},
      {shipLine(0, 1, 3), " 9 ", true},
      // A column of 46 ships astern of a flagship on the deployment map's
      // outermost cells (x -1..81, y 0..32) reaches 90 doubled columns or 45
      // rows further; beyond that a ship may never come onto the map.
      {shipLine(0, 1, 9), "-91 ", true},
      {shipLine(0, 1, 9), " 171 ", true},
      {shipLine(0, 1, 9), "-92 ", false},
      {shipLine(0, 1, 9), " 172 ", false},
      {shipLine(0, 1, 9), " 30000 ", false},
      {shipLine(0, 1, 10), "-45 ", true},
      {shipLine(0, 1, 10), " 77 ", true},
      {shipLine(0, 1, 10), "-46 ", false},
      {shipLine(0, 1, 10), " 78 ", false},
      {shipLine(1, 2, 10), "-32768 ", false},
      // Values the rules only add and compare are kept whatever they are.
      {shipLine(0, 1, 2), "-32768 ", true},
      {shipLine(0, 1, 4), " 32767 ", true},
      {shipLine(0, 1, 5), "-20 ", true},
      {shipLine(0, 1, 11), " 500 ", true},
      // Spare entries are carried as they are.
      {shipLine(0, 4, 7), "-1 ", true},
      {shipLine(0, 4, 3), "-32768 ", true},
      {shipLine(0, 4, 9), " 30000 ", true},
  };
  expectLineCases(cases);
}

TEST(ScenarioFormat, NamesMustBeCodePage932TextWithoutControlCharacters) {
  const LineCase cases[] = {
      {shipLine(0, 1, 0), "\x81", false},          // a lead byte alone
      {shipLine(0, 1, 0), "\x92\xb7\x96", false},  // cut in a character
      {shipLine(0, 1, 0), "\x81\x20", false},      // no trail byte
      {shipLine(1, 46, 0), std::string("a\0b", 3), false},
      {shipLine(1, 46, 0), "a\tb", false},
      {shipLine(1, 46, 0), "a\x7f", false},
      {shipLine(0, 1, 0), "\x81\x60", true},  // "～"
      {shipLine(0, 1, 0), "HMS Hood", true},
      {shipLine(0, 1, 0), "\xb1\xb2", true},  // half-width katakana
      {shipLine(0, 1, 0), "", true},
  };
  expectLineCases(cases);
  EXPECT_EQ(decodeScenario(fixtureWithLine(shipLine(0, 1, 0), "\x81\x60"))->ships[0][1].name, "～");
  EXPECT_EQ(decodeScenario(fixtureWithLine(shipLine(0, 1, 0), "\xb1\xb2"))->ships[0][1].name, "ｱｲ");
}

TEST(ScenarioFormat, NoiseIsRefusedWithoutHarm) {
  std::string noise(10 << 20, 'x');
  EXPECT_FALSE(decodeScenario(noise).has_value());
  std::string lines;
  for (int i = 0; i < 1300; ++i) lines += std::string(1, static_cast<char>(i * 37)) + "\n";
  EXPECT_FALSE(decodeScenario(lines).has_value());
  EXPECT_FALSE(decodeScenario(std::string(2000, '\n')).has_value());
}

}  // namespace
}  // namespace kestra::storage
