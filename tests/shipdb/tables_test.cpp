// The corners of the ship database that the builder and the viewer rely on:
// classes that contribute more or fewer ships than their labels say, display
// figures that differ from the builder's, repeated labels and names, the
// nation ranges and the eras.
#include "shipdb/tables.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "screen/utf8.hpp"
#include "support/harness.hpp"

namespace kestra::shipdb {
namespace {

using test::Harness;

// A game with the class tables made ready, as the builder finds them.
struct Prepared {
  Harness h;
  // Runs after h is constructed, so each Prepared owns its own game with filled tables. Nation
  // names are not requested here; the test that reads them calls fillNationNames itself.
  Prepared() { prepareClassTables(h.game); }
  // Hands the game out as const, so the lookups made through it cannot be ones that need to change
  // the tables.
  const Game& game() const { return h.game; }
  // Asks for ships 1 to maxSisters, the exact span classShipName accepts, so the list has one
  // entry per ship the class contributes, empty names included.
  std::vector<std::string> names(int group, int classNumber) const {
    std::vector<std::string> out;
    for (int k = 1; k <= classRecord(game(), group, classNumber).maxSisters; ++k)
      out.push_back(classShipName(game(), group, classNumber, k));
    return out;
  }
};

TEST(ClassTables, ReadyOnlyOncePrepared) {
  Harness h;
  EXPECT_FALSE(classTablesReady(h.game));
  prepareClassTables(h.game);
  EXPECT_TRUE(classTablesReady(h.game));
  EXPECT_EQ(classRecord(h.game, 1, 1).firepower, 10);
}

TEST(ClassTables, MoltkeYavuzContributesThreeShips) {
  Prepared p;
  EXPECT_EQ(classLabel(4, 13), "MOLTKE\uFF65YAVUZ(2)");
  // The number in brackets in a label is only text. This one says 2 while the record gives 3, so
  // ship counts have to come from maxSisters.
  EXPECT_EQ(classRecord(p.game(), 4, 13).maxSisters, 3);
  EXPECT_EQ(p.names(4, 13), (std::vector<std::string>{"MOLTKE", "GOEBEN", "YAVUZ"}));
  // The limit is the class's own maxSisters, not a size common to all classes: 1 to 3 are valid
  // here, and the numbers on either side throw.
  EXPECT_THROW(classShipName(p.game(), 4, 13, 4), std::out_of_range);
  EXPECT_THROW(classShipName(p.game(), 4, 13, 0), std::out_of_range);
}

TEST(ClassTables, TsukubaOffersTwoShipsButTheViewerSaysFour) {
  Prepared p;
  EXPECT_EQ(classLabel(1, 14), "筑波(2)");
  EXPECT_EQ(displayLabel(1, 14), "筑波(4)");
  // The record agrees with the class label's 2; the 4 exists only in the display label.
  EXPECT_EQ(classRecord(p.game(), 1, 14).maxSisters, 2);
  EXPECT_EQ(p.names(1, 14), (std::vector<std::string>{"筑波", "生駒"}));
  // Every other display label is the class label.
  for (int g = 1; g <= kClassGroups; ++g)
    for (int c = 1; c <= kClassesPerGroup; ++c)
      if (g != 1 || c != 14) {
        EXPECT_EQ(displayLabel(g, c), classLabel(g, c)) << g << "-" << c;
      }
}

TEST(ClassTables, HalfWidthMiddleDotInLabelsAndShortNames) {
  // U+FF65 in UTF-8 is EF BD A5: one cell wide, as the grid counts it.
  EXPECT_EQ(classLabel(1, 21), "丹後\xEF\xBD\xA5壱岐(2)");
  EXPECT_EQ(shortClassName(1, 21), "丹後\xEF\xBD\xA5壱岐");
  // Counts cells, not bytes: INVINCIBLE is 10, the dot 1, INDEFATIGABLE 13 and "(6)" 3, together
  // 27. In UTF-8 the same text takes 29 bytes because the dot alone needs three.
  EXPECT_EQ(screen::textCells(classLabel(3, 21)), 27);
  EXPECT_EQ(shortClassName(3, 19), "ORION\xEF\xBD\xA5K.G.-V");
}

// Twelve is reached, not just approached: ORION, the dot and K.G.-V make 5 + 1 + 6 = 12 cells, so
// a longer short name anywhere breaks the limit.
TEST(ClassTables, ShortNamesFitTwelveCells) {
  for (int g = 1; g <= kClassGroups; ++g)
    for (int c = 1; c <= kClassesPerGroup; ++c) EXPECT_LE(screen::textCells(shortClassName(g, c)), 12) << g << "-" << c;
}

TEST(ClassDisplay, Deutschland5ShowsLowerFiguresThanTheBuilderEnters) {
  Prepared p;
  // Three figures are lower in the viewer: firepower 2 for 4, penetration 2 for 3 and deck 1 for
  // 2. The display table is therefore a separate source, and ratings for building must be read
  // from the record.
  const ClassRecord& r = classRecord(p.game(), 4, 16);
  EXPECT_EQ(r.firepower, 4);
  EXPECT_EQ(r.penetration, 3);
  EXPECT_EQ(r.deckArmour, 2);
  const std::array<std::string_view, 6> shown{"2", "2", "4", "3", "1", "3"};
  EXPECT_EQ(classDisplay(4, 16).rating, shown);
}

struct RefitCase {
  int group, classNumber;
  // Written out in the display's order, in which index 2 is durability and index 4 is deck armour.
  std::array<std::string_view, 6> rating;
};

TEST(ClassDisplay, RefitsShownBeforeAndAfter) {
  const RefitCase cases[] = {
      {1, 7, {"6", "4", "6>7", "4", "3>4", "4"}}, {1, 8, {"5", "3", "6", "4", "2>3", "3"}},
      {1, 9, {"5", "3", "6", "4", "2>3", "3"}},   {1, 10, {"4", "3", "5", "3", "2>3", "4"}},
      {2, 8, {"6", "4", "6>7", "4", "3>4", "3"}}, {2, 9, {"5", "3", "6>7", "4", "3", "3"}},
      {3, 11, {"4", "3", "5>6", "2", "1", "5"}},
  };
  Prepared p;
  for (const RefitCase& c : cases) {
    EXPECT_EQ(classDisplay(c.group, c.classNumber).rating, c.rating) << c.group << "-" << c.classNumber;
    // The figures either side of ">" are the builder's base and refit values.
    const ClassRecord& r = classRecord(p.game(), c.group, c.classNumber);
    // Rebuilds the display text from the record: 6 and 7 give "6>7", 6 and 6 give plain "6".
    auto shown = [](int before, int after) {
      return before == after ? std::to_string(before) : std::to_string(before) + ">" + std::to_string(after);
    };
    // Ties the literals above to the builder's numbers, so changing a refit value in one table but
    // not in the other fails. Only durability and deck are compared this way, because the display
    // leaves out refit movement, as the next test shows.
    EXPECT_EQ(c.rating[2], shown(r.durability, r.refitDurability)) << c.group << "-" << c.classNumber;
    EXPECT_EQ(c.rating[4], shown(r.deckArmour, r.refitDeckArmour)) << c.group << "-" << c.classNumber;
  }
}

TEST(ClassDisplay, RefitsWithoutADisplayChangeKeepPlainFigures) {
  // RENOWN's and ANDREADORIA's refit movement is not shown in the viewer.
  Prepared p;
  // The record lowers movement from 5 to 4 at refit, but the display keeps the plain base figure;
  // the same holds for class 10 of group 5, with 4 in the record and 3 shown.
  EXPECT_EQ(classRecord(p.game(), 3, 11).refitMovement, 4);
  EXPECT_EQ(classDisplay(3, 11).rating[5], "5");
  EXPECT_EQ(classRecord(p.game(), 5, 10).refitMovement, 4);
  EXPECT_EQ(classDisplay(5, 10).rating[5], "3");
  // Without a refit the refit values are the base values.
  const ClassRecord& yamato = classRecord(p.game(), 1, 2);
  EXPECT_EQ(yamato.refitDurability, yamato.durability);
  EXPECT_EQ(yamato.refitDeckArmour, yamato.deckArmour);
  EXPECT_EQ(yamato.refitMovement, yamato.movement);
}

// Both classes of a pair lie in the same group, so even group and short name together do not
// identify a class.
struct TwinCase {
  int group, first, second;
  std::string_view firstLabel, secondLabel, shortName;
  int firstSisters, secondSisters;
};

TEST(ClassTables, RepeatedLabelsToldApartByNumber) {
  const TwinCase cases[] = {
      {2, 4, 6, "SOUTHDAKOTA(4)", "SOUTHDAKOTA(6)", "SOUTHDAKOTA", 4, 6},
      {4, 5, 16, "DEUTSCHLAND(3)", "DEUTSCHLAND(5)", "DEUTSCHLAND", 3, 5},
      {5, 12, 14, "BORODINO(4)", "BORODINO(5)", "BORODINO", 4, 5},
      {3, 6, 21, "INVINCIBLE(4)", "INVINCIBLE\uFF65INDEFATIGABLE(6)", "INVINCIBLE", 4, 6},
  };
  Prepared p;
  for (const TwinCase& c : cases) {
    EXPECT_EQ(classLabel(c.group, c.first), c.firstLabel);
    EXPECT_EQ(classLabel(c.group, c.second), c.secondLabel);
    // Both members of a pair give the same short name, and the one for class 21 of group 3 drops
    // the second half of its label. Code that must find the class again has to keep its number.
    EXPECT_EQ(shortClassName(c.group, c.first), c.shortName);
    EXPECT_EQ(shortClassName(c.group, c.second), c.shortName);
    EXPECT_EQ(classRecord(p.game(), c.group, c.first).maxSisters, c.firstSisters);
    EXPECT_EQ(classRecord(p.game(), c.group, c.second).maxSisters, c.secondSisters);
  }
}

// Ship names are not unique keys: the two names of class 1 in group 1 come up again in class 4 of
// the same group. Looking a ship up by name alone can hit the wrong class.
TEST(ClassTables, OneNameMayBelongToTwoClasses) {
  Prepared p;
  EXPECT_EQ(p.names(1, 1), (std::vector<std::string>{"紀伊", "尾張"}));
  EXPECT_EQ(p.names(1, 4), (std::vector<std::string>{"紀伊", "尾張", "駿河", "近江"}));
  EXPECT_EQ(p.names(3, 11), (std::vector<std::string>{"RENOWN", "REPULSE"}));
  EXPECT_EQ(classShipName(p.game(), 3, 12, 6), "RENOWN");
  EXPECT_EQ(classShipName(p.game(), 3, 12, 7), "REPULSE");
}

// Years are handed out exactly as the tables hold them, in the record and the display alike, so
// 11943 and 0 both occur. Code that sorts or filters by year will meet these values.
TEST(ClassTables, YearsAsStored) {
  Prepared p;
  EXPECT_EQ(classRecord(p.game(), 1, 1).classYear, 11943);
  EXPECT_EQ(classRecord(p.game(), 1, 2).classYear, 1941);
  EXPECT_EQ(classRecord(p.game(), 1, 17).classYear, 0);
  EXPECT_EQ(classRecord(p.game(), 3, 1).classYear, 1946);
  EXPECT_EQ(classRecord(p.game(), 5, 16).classYear, 1899);
  EXPECT_EQ(classDisplay(1, 1).year, 11943);
  EXPECT_EQ(classDisplay(3, 1).year, 1946);
  EXPECT_EQ(classDisplay(5, 19).year, 0);
}

TEST(ClassTables, The383NamesAreDealtOutToTheLast) {
  Prepared p;
  // Adds up maxSisters rather than counting names, so it checks how many names the classes ask for
  // in total.
  int total = 0;
  for (int g = 1; g <= kClassGroups; ++g)
    for (int c = 1; c <= kClassesPerGroup; ++c) total += classRecord(p.game(), g, c).maxSisters;
  EXPECT_EQ(total, 383);
  // The first and the last classes take the first and the last names.
  EXPECT_EQ(p.names(1, 1).front(), "紀伊");
  EXPECT_EQ(p.names(5, 23), (std::vector<std::string>{"ESPANA", "ALFONSO", "JAIME"}));
  // Group boundaries: the last class of one group and the first of the next.
  EXPECT_EQ(p.names(1, 23).back(), "八雲");
  EXPECT_EQ(p.names(2, 1).front(), "ALASKA");
  EXPECT_EQ(p.names(4, 1), (std::vector<std::string>{"Ｈ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ"}));
  // Names beyond the class's own stay empty.
  EXPECT_EQ(p.h.game.shipdb.classShipName[4][13][4], "");
}

struct NationCase {
  int code;
  std::string_view name;
  // Both ends of the range are included, and class numbers are counted within the group, so
  // several nations may start at 1.
  int group, first, last;
};

TEST(Nations, NamesGroupsAndRanges) {
  const NationCase cases[] = {
      {1, "日本", 1, 1, 23},       {2, "アメリカ", 2, 1, 16},      {3, "イギリス", 3, 1, 23},
      {4, "ドイツ", 4, 1, 18},     {5, "フランス", 5, 1, 7},       {6, "イタリア", 5, 8, 11},
      {7, "ロシア", 5, 12, 19},    {8, "オーストリア", 4, 19, 21}, {9, "トルコ", 4, 22, 23},
      {10, "ギリシャ", 5, 20, 21}, {11, "スペイン", 5, 22, 23},    {12, "南米", 2, 17, 20},
      {13, "北欧", 2, 21, 23},
  };
  Harness h;
  // Needed for nationName, which reads from the game; the group and range lookups take only the
  // code.
  fillNationNames(h.game);
  for (const NationCase& c : cases) {
    EXPECT_EQ(nationName(h.game, c.code), c.name) << c.code;
    EXPECT_EQ(nationClassGroup(c.code), c.group) << c.code;
    EXPECT_EQ(nationClassRange(c.code), std::make_pair(c.first, c.last)) << c.code;
    // Goes from nation to classes. The next test goes the other way, from each class to its
    // nation, so a class that no range covers is found too.
    for (int k = c.first; k <= c.last; ++k) EXPECT_EQ(classNation(c.group, k), c.code) << c.group << "-" << k;
  }
}

TEST(Nations, EveryClassBelongsToTheRangeOfItsNation) {
  for (int g = 1; g <= kClassGroups; ++g)
    for (int c = 1; c <= kClassesPerGroup; ++c) {
      int nation = classNation(g, c);
      EXPECT_EQ(nationClassGroup(nation), g) << g << "-" << c;
      auto [first, last] = nationClassRange(nation);
      EXPECT_TRUE(c >= first && c <= last) << g << "-" << c;
      // The display keeps a nation of its own, which has to be changed together with the class
      // table's.
      EXPECT_EQ(classDisplay(g, c).nation, nation) << g << "-" << c;
    }
}

TEST(Eras, SixLabels) {
  const std::string_view labels[] = {"1900 - 1910", "1911 - 1915", "1916 - 1920",
                                     "1921 - 1930", "1931 - 1942", "1943 - 1945"};
  // Eras count from 1 and the array from 0, so era 1 is labels[0].
  for (int era = 1; era <= 6; ++era) EXPECT_EQ(eraLabel(era), labels[era - 1]);
}

TEST(Lookups, OutOfRangeArgumentsThrow) {
  Prepared p;
  // Groups run from 1 to 5 and classes from 1 to 23. {1, 24} matters most: it must throw and not
  // run on into the first class of group 2.
  const std::pair<int, int> badClasses[] = {{0, 1}, {6, 1}, {1, 0}, {1, 24}, {-1, 5}};
  for (auto [g, c] : badClasses) {
    EXPECT_THROW(classLabel(g, c), std::out_of_range) << g << "-" << c;
    EXPECT_THROW(shortClassName(g, c), std::out_of_range) << g << "-" << c;
    EXPECT_THROW(displayLabel(g, c), std::out_of_range) << g << "-" << c;
    EXPECT_THROW(classDisplay(g, c), std::out_of_range) << g << "-" << c;
    EXPECT_THROW(classNation(g, c), std::out_of_range) << g << "-" << c;
    EXPECT_THROW(classRecord(p.game(), g, c), std::out_of_range) << g << "-" << c;
    // Ship 1 is a valid number for real classes, so the throw has to come from the group or class.
    EXPECT_THROW(classShipName(p.game(), g, c, 1), std::out_of_range) << g << "-" << c;
  }
  // Valid codes are 1 to 13; 0 and 14 are the nearest values outside.
  for (int code : {0, 14, -3}) {
    EXPECT_THROW(nationName(p.game(), code), std::out_of_range) << code;
    EXPECT_THROW(nationClassGroup(code), std::out_of_range) << code;
    EXPECT_THROW(nationClassRange(code), std::out_of_range) << code;
  }
  EXPECT_THROW(eraLabel(0), std::out_of_range);
  EXPECT_THROW(eraLabel(7), std::out_of_range);
}

}  // namespace
}  // namespace kestra::shipdb
