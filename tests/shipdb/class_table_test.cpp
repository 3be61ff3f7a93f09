// Every class of the five groups against an independent transcription of the
// database in tests/data/class_expectations.tsv: texts, numeric record, ship
// names in dealing order, and the display copy with its known differences.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shipdb/tables.hpp"
#include "support/harness.hpp"

namespace kestra::shipdb {
namespace {

struct ExpectedClass {
  int group = 0;
  int classNumber = 0;
  std::string label;
  std::string shortName;
  int nation = 0;
  // Must equal names.size(); the first test checks this, and the name loop further down relies on
  // it when it indexes names.
  int sisters = 0;
  int year = 0;
  std::array<int, 6> rating{};  // firepower, penetration, durability, belt, deck, movement
  int refitDurability = 0;
  int refitDeck = 0;
  int refitMovement = 0;
  // Counts from 0, while classShipName counts from 1, so ship k is names[k - 1].
  std::vector<std::string> names;
};

// Empty parts in the middle are kept but a trailing one is dropped: "a||b" gives three parts, "a|"
// gives one and an empty text gives none. An expectation line whose last column is empty therefore
// comes out one field short.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::vector<ExpectedClass> loadExpectations() {
  // KESTRA_TEST_DATA has to be a string literal, because it is joined to the file name at compile
  // time. If the file cannot be opened, the header read below fails and an empty list is returned,
  // which the tests catch by their row count.
  std::ifstream in(KESTRA_TEST_DATA "/class_expectations.tsv");
  std::vector<ExpectedClass> rows;
  std::string line;
  if (!std::getline(in, line)) return rows;  // header
  while (std::getline(in, line)) {
    const auto f = split(line, '\t');
    // A line with the wrong number of columns is reported and skipped, so later rows move up by
    // one; the check for 115 rows then stops the tests that depend on position.
    if (f.size() != 17) {
      ADD_FAILURE() << "malformed expectation line: " << line;
      continue;
    }
    ExpectedClass row;
    row.group = std::stoi(f[0]);
    row.classNumber = std::stoi(f[1]);
    row.label = f[2];
    row.shortName = f[3];
    row.nation = std::stoi(f[4]);
    row.sisters = std::stoi(f[5]);
    row.year = std::stoi(f[6]);
    // The six ratings sit in columns 7 to 12 in the order of the rating array, followed by the
    // three refit values in 13 to 15 and the names, joined by "|", in 16. A value that is not a
    // number makes std::stoi throw.
    for (int i = 0; i < 6; ++i) row.rating[i] = std::stoi(f[7 + i]);
    row.refitDurability = std::stoi(f[13]);
    row.refitDeck = std::stoi(f[14]);
    row.refitMovement = std::stoi(f[15]);
    row.names = split(f[16], '|');
    rows.push_back(row);
  }
  return rows;
}

// Gives failures a place to look, for example "group 4 class 16 firepower".
std::string where(const ExpectedClass& row, const char* field) {
  return "group " + std::to_string(row.group) + " class " + std::to_string(row.classNumber) + " " + field;
}

// Display entries that differ from the base ratings: values before and after
// refit joined by ">", and group 4 class 16's weaker display figures.
struct DisplayException {
  int group;
  int classNumber;
  int rating;  // index into the six ratings
  const char* text;
};
// These are positions in the six ratings. Belt (3) and movement (5) have no constant because no
// exception below needs them.
constexpr int kFirepower = 0, kPenetration = 1, kDurability = 2, kDeck = 4;
constexpr DisplayException kDisplayExceptions[] = {
    {1, 7, kDurability, "6>7"},  {1, 7, kDeck, "3>4"},       {1, 8, kDeck, "2>3"},       {1, 9, kDeck, "2>3"},
    {1, 10, kDeck, "2>3"},       {2, 8, kDurability, "6>7"}, {2, 8, kDeck, "3>4"},       {2, 9, kDurability, "6>7"},
    {3, 11, kDurability, "5>6"}, {4, 16, kFirepower, "2"},   {4, 16, kPenetration, "2"}, {4, 16, kDeck, "1"},
};
constexpr const char* kRatingNames[6] = {"firepower", "penetration", "durability", "belt", "deck", "movement"};

// The exceptions are looked up by group, class and rating together; without a match the base
// rating is shown as it is. Class 7 of group 1 gives "6>7" for durability, while class 8 has an
// entry only for deck and so shows its plain durability.
std::string expectedDisplayRating(const ExpectedClass& row, int rating) {
  for (const auto& e : kDisplayExceptions) {
    if (e.group == row.group && e.classNumber == row.classNumber && e.rating == rating) return e.text;
  }
  return std::to_string(row.rating[rating]);
}

class ClassTableTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the tables are filled afresh in a new
  // harness each time and no test sees another's changes.
  void SetUp() override {
    fillNationNames(h.game);
    prepareClassTables(h.game);
  }
  test::Harness h;
  // Read while the fixture is constructed, before SetUp. A failed load does not stop a test by
  // itself, which is why the tests begin by asserting the row count.
  const std::vector<ExpectedClass> rows = loadExpectations();
};

TEST_F(ClassTableTest, ExpectationsCoverEveryClassWith383Names) {
  ASSERT_EQ(rows.size(), 115u);
  int names = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    EXPECT_EQ(row.group, static_cast<int>(i / 23) + 1) << "line " << i + 2;
    EXPECT_EQ(row.classNumber, static_cast<int>(i % 23) + 1) << "line " << i + 2;
    EXPECT_EQ(static_cast<int>(row.names.size()), row.sisters) << where(row, "name count");
    names += static_cast<int>(row.names.size());
  }
  EXPECT_EQ(names, 383);

  // Counts the game's own names independently of the file. Empty names are left out, so a class
  // that claims more sisters than it has names makes the total fall short of 383.
  int tableNames = 0;
  for (int g = 1; g <= kClassGroups; ++g) {
    for (int c = 1; c <= kClassesPerGroup; ++c) {
      const int sisters = classRecord(h.game, g, c).maxSisters;
      for (int k = 1; k <= sisters; ++k) {
        if (!classShipName(h.game, g, c, k).empty()) ++tableNames;
      }
    }
  }
  EXPECT_EQ(tableNames, 383);
}

TEST_F(ClassTableTest, EveryClassMatchesItsTranscription) {
  // Without this an empty list would skip the loop and the test would pass with nothing compared.
  ASSERT_EQ(rows.size(), 115u);
  for (const auto& row : rows) {
    const int g = row.group, c = row.classNumber;
    // EXPECT rather than ASSERT, so one run lists every differing field of every class.
    EXPECT_EQ(classLabel(g, c), row.label) << where(row, "classLabel");
    EXPECT_EQ(shortClassName(g, c), row.shortName) << where(row, "shortClassName");
    EXPECT_EQ(classNation(g, c), row.nation) << where(row, "classNation");

    const ClassRecord& r = classRecord(h.game, g, c);
    EXPECT_EQ(r.maxSisters, row.sisters) << where(row, "maxSisters");
    EXPECT_EQ(r.firepower, row.rating[0]) << where(row, "firepower");
    EXPECT_EQ(r.penetration, row.rating[1]) << where(row, "penetration");
    EXPECT_EQ(r.durability, row.rating[2]) << where(row, "durability");
    EXPECT_EQ(r.beltArmour, row.rating[3]) << where(row, "beltArmour");
    EXPECT_EQ(r.deckArmour, row.rating[4]) << where(row, "deckArmour");
    EXPECT_EQ(r.movement, row.rating[5]) << where(row, "movement");
    EXPECT_EQ(r.refitDurability, row.refitDurability) << where(row, "refitDurability");
    EXPECT_EQ(r.refitDeckArmour, row.refitDeck) << where(row, "refitDeckArmour");
    EXPECT_EQ(r.refitMovement, row.refitMovement) << where(row, "refitMovement");
    EXPECT_EQ(r.classYear, row.year) << where(row, "classYear");

    if (r.maxSisters != row.sisters) continue;  // names beyond maxSisters are not there to read
    for (int k = 1; k <= row.sisters; ++k) {
      EXPECT_EQ(classShipName(h.game, g, c, k), row.names[k - 1]) << where(row, "classShipName") << " k=" << k;
    }
  }
}

TEST_F(ClassTableTest, NationRangesHoldExactlyTheirClasses) {
  ASSERT_EQ(rows.size(), 115u);
  for (const auto& row : rows) {
    EXPECT_EQ(nationClassGroup(row.nation), row.group) << where(row, "nation group");
    for (int n = 1; n <= kNationCount; ++n) {
      // Class numbers start again at 1 in each group, so ranges can only be compared between
      // nations that share the group.
      if (nationClassGroup(n) != row.group) continue;
      const auto [first, last] = nationClassRange(n);
      const bool inRange = first <= row.classNumber && row.classNumber <= last;
      // The class must lie in its own nation's range and in no other of the group, which rules out
      // both gaps and overlaps. Class 19 of group 4, for instance, belongs to the range 19 to 21
      // and must be outside 1 to 18 and 22 to 23.
      EXPECT_EQ(inRange, n == row.nation) << where(row, "nation range") << " of nation " << n;
    }
  }
}

TEST_F(ClassTableTest, DisplayCopyShowsBaseFiguresExceptKnownEntries) {
  ASSERT_EQ(rows.size(), 115u);
  for (const auto& row : rows) {
    const int g = row.group, c = row.classNumber;
    const ClassDisplayItems& d = classDisplay(g, c);
    EXPECT_EQ(d.year, row.year) << where(row, "display year");
    EXPECT_EQ(d.nation, row.nation) << where(row, "display nation");
    for (int i = 0; i < 6; ++i) {
      // Display ratings are text, not numbers, because an entry such as "6>7" holds two values.
      EXPECT_EQ(d.rating[i], expectedDisplayRating(row, i)) << where(row, "display ") << kRatingNames[i];
    }
    // Class 14 of group 1 is the one class whose display label differs from the label in the file,
    // so its text is given here.
    const std::string label = (g == 1 && c == 14) ? "筑波(4)" : row.label;
    EXPECT_EQ(displayLabel(g, c), label) << where(row, "displayLabel");
  }
}

}  // namespace
}  // namespace kestra::shipdb
