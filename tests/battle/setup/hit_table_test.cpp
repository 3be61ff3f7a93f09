/*
 * Checks how a side gets its base hit values: chooseBaseHitValues shows a table, a proposed value
 * and a YES/NO question. YES leaves each ship with the default for its nation and era, while NO
 * leads to eleven boxes whose value goes to the ships within the ship count. The outcome is read
 * from gunState[i].baseHitValue of that side, where ships count from 1. defaultBaseHitValue and
 * baseHitValueAt are also tested directly, by table and by press position.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/setup/setup_screens.hpp"
#include "setup_test_support.hpp"

namespace kestra::setup {
namespace {

using kestra::test::Harness;
using test::buttonAt;
using test::expectedRow;
using test::fillScenario;
using test::Placed;
using test::scaledTextAt;

// The column counts screen cells as textCells measures them, not bytes, because expectedRow pads
// up to it in cells.
struct Line {
  int column, row;
  const char* text;
};
// The table of hit chances and default base hit values, line by line.
const Line kTableLines[] = {
    {5, 8, "命中値    2　　 3　　 4　　 5　　 6　　 7　　 8　　 9　  10　  11    12"},
    {5, 10, "命中率　　3     8    17    28    42    58    72    83    92    97   100 %"},
    {0, 13, "               1900-1910  1911-1915  1916-1920  1921-1930  1931-1942  1943-1945"},
    {0, 15, "日本　　          　４         ５　     　６　　   　８　     　９　　 　　８"},
    {0, 17, "アメリカ イギリス 　４　　 　　５　 　　　６　　   　７　　   　７   　　　８"},
    {0, 19, "ドイツ            　４　 　　　６　　　　 ７　　　 　８　     　８　     　７"},
    {0, 21, "フランス イタリア 　３       　４　　　　 ５　　　   ６　   　　６　 　　　６"},
    {0, 22, "オーストリア   "},
    {0, 23, "その他　　　 　　　 ３  　　　 ４　　　　 ４　　　　 ５　　　　 ５　　　　 ５"},
};

struct SideCase {
  int side;
  const char* name;
  int colour;
};

TEST(HitTableScreen, EveryRowReadsCellForCellAsTheGameWritesIt) {
  // The blank after RED makes both names four cells wide.
  for (SideCase c : {SideCase{engine::kBlue, "BLUE", 1}, SideCase{engine::kRed, "RED ", 2}}) {
    SCOPED_TRACE(c.name);
    Harness h;
    fillScenario(h.game, 5, {4}, {4});  // ドイツ in 1931-1942: 8
    // With no click queued, run returns true while the YES/NO question is still open, so the
    // screen can be examined as the player would see it.
    ASSERT_TRUE(h.run([&](Game& g) { chooseBaseHitValues(g, c.side); }));
    std::map<int, std::vector<Placed>> rows;
    rows[2] = {{10, c.name}, {30, "基本命中値 は  8  です"}};
    rows[5] = {{10, "よろしいですか ?"}};
    // Texts must join a row in ascending column order. expectedRow pads by the column minus the
    // cells already filled, and a negative difference cast to size_t would ask for an enormous
    // string.
    for (const Line& l : kTableLines) rows[l.row].push_back({l.column, l.text});
    // Indexing the map creates an empty list for a row without texts, so that row is expected to
    // be blank across its full width and stray output is caught as well.
    for (int r = 0; r < screen::kTextRows; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(h.game.screen.textRow(r), expectedRow(rows[r]));
    }
    // The row comparison above covers characters only; these calls add the colours.
    EXPECT_TRUE(h.showsText(10, 2, c.name, c.colour));
    EXPECT_TRUE(h.showsText(30, 2, "基本命中値 は  8  です", screen::kTextWhite));
    EXPECT_TRUE(h.showsText(10, 5, "よろしいですか ?", screen::kTextWhite));
    for (const Line& l : kTableLines) EXPECT_TRUE(h.showsText(l.column, l.row, l.text, screen::kTextYellow)) << l.row;
    const screen::Surface& s = h.game.screen;
    EXPECT_TRUE(buttonAt(s, 290, 79, 418, 133));
    EXPECT_TRUE(buttonAt(s, 442, 79, 570, 133));
    EXPECT_TRUE(scaledTextAt(s, 306, 88, "ＹＥＳ", 2, 2, 13));
    EXPECT_TRUE(scaledTextAt(s, 474, 88, "ＮＯ", 2, 2, 13));
  }
}

TEST(BaseHitValueDefaults, ByNationAndEra) {
  // Eras 1..6 for every nation code 1..13.
  const std::map<int, std::array<int, 6>> table = {
      {1, {4, 5, 6, 8, 9, 8}},  {2, {4, 5, 6, 7, 7, 8}},  {3, {4, 5, 6, 7, 7, 8}},  {4, {4, 6, 7, 8, 8, 7}},
      {5, {3, 4, 5, 6, 6, 6}},  {6, {3, 4, 5, 6, 6, 6}},  {8, {3, 4, 5, 6, 6, 6}},  {7, {3, 4, 4, 5, 5, 5}},
      {9, {3, 4, 4, 5, 5, 5}},  {10, {3, 4, 4, 5, 5, 5}}, {11, {3, 4, 4, 5, 5, 5}}, {12, {3, 4, 4, 5, 5, 5}},
      {13, {3, 4, 4, 5, 5, 5}},
  };
  // Eras count from 1 and the array from 0: era 4 of nation 1 is read from byEra[3], which is 8.
  for (const auto& [nation, byEra] : table)
    for (int era = 1; era <= 6; ++era)
      EXPECT_EQ(defaultBaseHitValue(nation, era), byEra[era - 1]) << "nation " << nation << " era " << era;
}

// In era 4 the nations 4, 1, 6 and 13 give 8, 8, 6 and 5. What decides whether an entry gets a
// default is firepower above 0, not the ship count: entry 9 of this five-ship navy gets 7 for
// nation 2, while ship 5 without guns keeps its 11.
TEST(BaseHitValueDefaults, AMixedNavyGetsEachShipsOwnWhileTheScreenShowsShip1s) {
  Harness h;
  fillScenario(h.game, 4, {4, 1, 6, 13, 3}, {2});
  engine::SideState& blue = h.game.battle.sides[engine::kBlue];
  blue.ships[5].firepower = 0;  // no guns: keeps what it had
  blue.gunState[5].baseHitValue = 11;
  blue.ships[9].firepower = 2;  // a spare entry of an earlier scenario
  blue.ships[9].nation = 2;
  h.click(300, 100);  // YES
  EXPECT_FALSE(h.run([](Game& g) { chooseBaseHitValues(g, engine::kBlue); }));
  // Index 0 is filler so that the indices match the ship numbers.
  const int expected[] = {0, 8, 8, 6, 5, 11};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(blue.gunState[i].baseHitValue, expected[i]) << i;
  EXPECT_EQ(blue.gunState[9].baseHitValue, 7);
  EXPECT_EQ(h.game.battle.sides[engine::kRed].gunState[1].baseHitValue, 0);  // RED is set on its own turn
}

// Nation 7 gives 3 in era 1 and nation 1 would give 4, so the 3 on the screen must come from the
// first ship.
TEST(BaseHitValueDefaults, ShownForShip1) {
  Harness h;
  fillScenario(h.game, 1, {7, 1}, {1});
  ASSERT_TRUE(h.run([](Game& g) { chooseBaseHitValues(g, engine::kBlue); }));
  EXPECT_TRUE(h.showsText(30, 2, "基本命中値 は  3  です", screen::kTextWhite));
}

// A chosen value follows another rule than the defaults: ships 1 to the ship count get it with or
// without guns, so ship 4 gets 12 despite firepower 0. Entry 6 has guns but lies beyond the count,
// so it ends with the default.
TEST(OneBaseHitValue, NoThenTwelveGivesEveryShipTwelve) {
  Harness h;
  fillScenario(h.game, 2, {1, 2, 5, 9}, {2});
  engine::SideState& blue = h.game.battle.sides[engine::kBlue];
  blue.ships[4].firepower = 0;
  blue.ships[6].firepower = 3;  // beyond the ship count
  blue.ships[6].nation = 1;
  h.click(500, 100);  // NO
  // Queued between the two clicks, this looks at the screen after NO and before a value is picked.
  h.snapshot([](const screen::Surface& s) {
    // Only the old buttons have an outline at y 79; the eleven boxes start at y 80, so a white
    // pixel here would be a remnant of YES or NO.
    EXPECT_EQ(kestra::test::countPixels(s, 290, 79, 570, 79, screen::kDrawingWhite), 0);  // the YES/NO pair is gone
    EXPECT_TRUE(buttonAt(s, 1, 80, 57, 128));
    EXPECT_TRUE(buttonAt(s, 581, 80, 637, 128));
  });
  // x 600 lies in the last box, 581 to 637, whose index 10 stands for 10 + 2 = 12.
  h.click(600, 100);
  EXPECT_FALSE(h.run([](Game& g) { chooseBaseHitValues(g, engine::kBlue); }));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(blue.gunState[i].baseHitValue, 12) << i;
  EXPECT_EQ(blue.gunState[6].baseHitValue, 5);  // the default of 日本 in 1911-1915
}

TEST(OneBaseHitValue, TheQuestionReplacesTheTableHeadLine) {
  Harness h;
  fillScenario(h.game, 2, {1}, {2});
  h.click(500, 100);  // NO
  ASSERT_TRUE(h.run([](Game& g) { chooseBaseHitValues(g, engine::kRed); }));
  const screen::Surface& s = h.game.screen;
  EXPECT_EQ(s.textRow(2), expectedRow({{10, "RED "}, {30, "基本命中値はいくつにしますか ?"}}));
  EXPECT_TRUE(h.showsText(30, 2, "基本命中値はいくつにしますか ?", screen::kTextWhite));
  // Row 5 held the YES/NO question and must be blank again.
  EXPECT_EQ(s.textRow(5), std::string(80, ' '));
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(buttonAt(s, 58 * i + 1, 80, 58 * i + 57, 128));
    // At width 4 a cell takes 32 pixels, so labels from 10 on (i = 8) start further left to stay
    // centred, and their digits reach over the box edges. The comparison is therefore clipped to
    // the columns inside the outline. For i = 0 the text starts at x -19, which only puts its
    // leading blank off the surface.
    EXPECT_TRUE(scaledTextAt(s, 58 * i - (i <= 7 ? 19 : 36), 86, " " + std::to_string(i + 2), 4, 2, 13, 58 * i + 2,
                             58 * i + 56));
  }
}

// Box i reacts from 58 * i + 1 to 58 * i + 57, which leaves one dead column between neighbours:
// 463 still gives 9, 464 belongs to no box and 465 gives 10.
TEST(OneBaseHitValue, PressesOnTheElevenBoxes) {
  const test::Press<int> cases[] = {
      {1, 80, 2},
      {57, 128, 2},
      {59, 100, 3},
      {115, 100, 3},
      {300, 100, 7},
      {463, 100, 9},
      {465, 100, 10},
      {581, 100, 12},
      {637, 100, 12},
      {0, 100, std::nullopt},
      {58, 100, std::nullopt},
      {116, 100, std::nullopt},
      {580, 100, std::nullopt},
      {300, 79, std::nullopt},
      {300, 129, std::nullopt},
  };
  test::expectPresses(cases, baseHitValueAt);
}

}  // namespace
}  // namespace kestra::setup
