// A sister group: nation, class list and grid, sister count with "戻 る",
// flagship question, entry turn, names, database ratings and closing.
#include <gtest/gtest.h>

#include "builder/class_choice.hpp"
#include "builder/database_ratings.hpp"
#include "builder/fleet_entry.hpp"
#include "builder/ship_naming.hpp"
#include "builder_fixture.hpp"
#include "support/harness.hpp"

namespace kestra::builder {
namespace {

using engine::kBlue;
using engine::kRed;
using testing::BuilderHarness;
using testing::classBox;
using testing::ClickCase;
using testing::kDeployYes;
using testing::kNamingNo;
using testing::kNamingYes;
using testing::prepareNavy;
using testing::sisterBox;
using testing::turnBox;

// Gives a group as it stands once its nation is known: the class group follows from the nation,
// while the class and the number of further sisters are still 0 for the screens to fill in.
SisterGroup groupOf(int side, int first, int nation) {
  return SisterGroup{.side = side, .first = first, .nation = nation, .classGroup = shipdb::nationClassGroup(nation)};
}

TEST(ClassList, LabelsInTheNationsColourAndYearsBesideThem) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 12, 4);  // 南米: classes 17..20 of the American group
  // Class n is listed in row n. The rows on both sides of each end of the range are checked: 16
  // and 21 belong to other nations and are blue, 17 and 20 are the navy's own and yellow.
  h.run([](Game& g) { showClassList(g, groupOf(kBlue, 1, 12)); });
  EXPECT_TRUE(h.showsText(48, 1, "ALASKA(2+4)", screen::kTextBlue));
  EXPECT_TRUE(h.showsText(48, 16, "SOUTHCAROLINA(2)", screen::kTextBlue));
  EXPECT_TRUE(h.showsText(48, 17, "RIVADAVIA(2)", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(48, 20, "LATORRE(1+1)", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(48, 21, "SWERIE(3)", screen::kTextBlue));
  EXPECT_TRUE(h.showsText(74, 1, " 1944", screen::kTextYellow)) << "a plain year at column 75";
  EXPECT_TRUE(h.showsText(74, 2, "(1940)", screen::kTextYellow)) << "11940: the year in brackets";
  EXPECT_TRUE(h.showsText(74, 19, "(1911)", screen::kTextYellow));
}

TEST(ClassList, AClassWithoutAYearShowsNone) {
  BuilderHarness h;
  // Old text is put where the year would go, so the test shows that a class without a year
  // overwrites the place with blanks instead of skipping it.
  h.game.screen.printAt(74, 17, screen::kTextYellow, "XXXXXX");
  h.run([](Game& g) { showClassList(g, groupOf(kBlue, 1, 1)); });
  EXPECT_TRUE(h.showsText(48, 17, "石見", screen::kTextYellow));
  EXPECT_EQ(h.textAt(74, 17, 6), "      ");
  EXPECT_TRUE(h.showsText(74, 1, "(1943)", screen::kTextYellow));
}

TEST(ClassGrid, BoxesOnlyForTheNationsClassesAndThePrompt) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 12, 9);
  SisterGroup group = groupOf(kBlue, 7, 12);
  // No press is queued, so the run stops at the class grid and returns true with the screen as the
  // player would see it.
  EXPECT_TRUE(h.run([&](Game& g) { chooseClassAndSisters(g, group); }));
  const screen::Surface& s = h.game.screen;
  EXPECT_EQ(s.at(10, 146), screen::kDrawingBlack) << "class 1 belongs to another nation";
  // The grid runs downwards, eight classes to a column and 36 pixels to a row. Class 17 therefore
  // heads the third column at y 146, class 20 stands at 146 + 3 * 36 = 254 and class 21 would
  // stand at 290.
  EXPECT_EQ(s.at(242, 146), screen::kDrawingWhite) << "class 17";
  EXPECT_EQ(s.at(242, 254), screen::kDrawingWhite) << "class 20";
  EXPECT_EQ(s.at(242, 290), screen::kDrawingBlack) << "class 21 belongs to 北欧";
  EXPECT_GT(kestra::test::countPixels(s, 243, 147, 351, 175, screen::kDrawingYellow), 0) << "short name of class 17";
  EXPECT_TRUE(h.showsText(7, 5, " 7", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(10, 5, "番艦 の クラス は　?", screen::kTextYellow));
}

TEST(ClassGrid, ClicksChooseTheClassByRowAndColumn) {
  const ClickCase cases[] = {
      {10, 146, 1},   {9, 150, 0},   {120, 146, 1},  {123, 150, 1}, {124, 150, 9}, {240, 150, 9}, {241, 150, 17},
      {352, 150, 17}, {353, 150, 0}, {50, 145, 0},   {50, 176, 1},  {50, 177, 0},  {50, 181, 0},  {50, 182, 2},
      {50, 428, 8},   {50, 429, 0},  {180, 428, 16}, {300, 428, 0}, {300, 415, 0},
  };
  // classAt gives no value for a miss, which value_or turns into the 0 of the table. With the
  // range 1 to 23 the lowest place of the third column, class 24, is a miss too.
  testing::expectPresses(cases, [](int x, int y) { return classAt(x, y, {1, 23}).value_or(0); });
  // The same point that gives class 1 above gives nothing here: the range decides as well as the
  // place, so a class can be neither drawn nor chosen for a nation that does not own it.
  EXPECT_EQ(classAt(50, 150, {17, 20}), std::nullopt) << "outside the nation's range";
  EXPECT_EQ(classAt(300, 150, {17, 20}), 17);
  EXPECT_EQ(classAt(300, 290, {17, 20}), std::nullopt);
}

TEST(ClassGrid, AClickOnAnotherNationsPlaceIsIgnoredOnTheScreen) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 13, 3);  // 北欧: classes 21..23
  SisterGroup group = groupOf(kBlue, 1, 13);
  h.press(classBox(1));
  EXPECT_TRUE(h.run([&](Game& g) { chooseClassAndSisters(g, group); }));
  // The press was used up without effect: the class is still unset and the same question still
  // stands.
  EXPECT_EQ(group.classNumber, 0);
  EXPECT_TRUE(h.showsText(10, 5, "番艦 の クラス は　?", screen::kTextYellow));
}

TEST(SisterCount, ClassNamesListedAndBoxesUpToTheClassAndTheShipsLeft) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 1, 10);
  SisterGroup group = groupOf(kBlue, 1, 1);
  h.press(classBox(16));  // 三笠(6)
  EXPECT_TRUE(h.run([&](Game& g) { chooseClassAndSisters(g, group); }));
  const screen::Surface& s = h.game.screen;
  // The names are listed one to a row from row 9, so the sixth and last name of the class stands
  // in row 14.
  EXPECT_TRUE(h.showsText(3, 9, " 1 三笠", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(3, 14, " 6 八島", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(18, 5, "同型艦 は 合計何隻 ?", screen::kTextYellow));
  // The start of the line fills the eleven columns 7 to 17, and the new question begins at column
  // 18. Only the end of the class question is replaced.
  EXPECT_TRUE(h.showsText(7, 5, " 1 番艦 の ", screen::kTextYellow)) << "the class question's start stays";
  EXPECT_EQ(s.at(220, 166), screen::kDrawingWhite);
  // The boxes run downwards, four to a column, so box 6 is the second in the second column. The
  // class has six ships and the navy ten to fill; the smaller number decides how many boxes there
  // are.
  EXPECT_EQ(s.at(270, 212), screen::kDrawingWhite) << "box 6";
  EXPECT_EQ(s.at(270, 258), screen::kDrawingBlack) << "no box 7";
  EXPECT_EQ(s.at(220, 350), screen::kDrawingWhite) << "戻 る";
  EXPECT_GT(kestra::test::countPixels(s, 221, 351, 313, 385, screen::kDrawingYellow), 0);
  EXPECT_EQ(s.at(10, 146), screen::kDrawingBlack) << "the class grid is cleared";
}

TEST(SisterCount, ClicksChooseTheFurtherSisters) {
  // 大和(2+2) offers 4 ships, 三笠(6) six; the navy has ten ships from ship 1.
  struct SisterCase {
    // The coordinates of the click. The same point can hit or miss depending on the class: (290,
    // 170) is box 5 for the six ships of class 16, but class 2 offers only four.
    int classNumber, x, y;
    int ships;  // 0: ignored
  } cases[] = {
      {2, 242, 170, 1},  {2, 219, 170, 0},  {2, 264, 170, 1},  {2, 267, 170, 1},  {2, 242, 166, 0},
      {2, 242, 202, 0},  {2, 242, 216, 2},  {2, 242, 339, 4},  {2, 242, 340, 0},  {2, 290, 170, 0},
      {16, 290, 170, 5}, {16, 268, 216, 6}, {16, 290, 262, 0}, {16, 315, 170, 0},
  };
  for (const SisterCase& c : cases) {
    BuilderHarness h;
    prepareNavy(h.game, kBlue, 1, 10);
    SisterGroup group = groupOf(kBlue, 1, 1);
    h.press(classBox(c.classNumber));
    h.click(c.x, c.y);
    bool waiting = h.run([&](Game& g) { chooseClassAndSisters(g, group); });
    EXPECT_EQ(waiting, c.ships == 0) << c.classNumber << ": " << c.x << "," << c.y;
    if (c.ships != 0) {
      // further leaves out the group's first ship, so choosing box 5 stores 4.
      EXPECT_EQ(group.further, c.ships - 1) << c.x << "," << c.y;
    }
  }
}

TEST(SisterCount, WithOneShipLeftOnlyBoxOne) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 1, 5);
  // Ship 5 of 5 leaves 5 - 5 + 1 = 1 ship to enter, so one box is shown although the class has six
  // ships.
  SisterGroup group = groupOf(kBlue, 5, 1);
  bool single = false;
  h.press(classBox(16));
  h.press(sisterBox(2));  // no box there: ignored
  h.snapshot([&](const screen::Surface& s) {
    single = s.at(220, 166) == screen::kDrawingWhite && s.at(220, 212) == screen::kDrawingBlack;
  });
  h.press(sisterBox(1));
  EXPECT_FALSE(h.run([&](Game& g) { chooseClassAndSisters(g, group); }));
  EXPECT_TRUE(single);
  EXPECT_EQ(group.further, 0);
  EXPECT_EQ(h.game.screen.at(220, 166), screen::kDrawingBlack) << "boxes erased";
  EXPECT_EQ(h.textAt(18, 5, 22), std::string(22, ' '));
}

TEST(SisterCount, BackReturnsToTheClassGridOfTheSameNation) {
  const ClickCase backCases[] = {{250, 350, 1}, {250, 386, 1}, {250, 349, 0}, {250, 387, 0}};
  for (const ClickCase& c : backCases) {
    BuilderHarness h;
    prepareNavy(h.game, kRed, 0, 6);  // mixed
    SisterGroup group = groupOf(kRed, 1, 3);
    h.press(classBox(2));
    h.click(c.x, c.y);
    EXPECT_TRUE(h.run([&](Game& g) { chooseClassAndSisters(g, group); }));
    bool back = h.showsText(10, 5, "番艦 の クラス は　?", screen::kTextYellow);
    EXPECT_EQ(back, c.expected == 1) << c.y;
    // This pixel lies on the top edge of sister box 1, but also within the second column of the
    // class grid. The test therefore asks whether it is white, not whether it is black.
    EXPECT_EQ(h.game.screen.at(232, 166) == screen::kDrawingWhite, c.expected == 0)
        << "sister boxes erased on the way back";
    // The clicks just above and below the button leave the sister question standing, so there is
    // no class grid to go on with.
    if (!back) continue;
    EXPECT_EQ(h.game.screen.at(10, 146), screen::kDrawingWhite) << "class grid drawn again";
    // A different class and count are chosen after going back, so that a leftover from class 2
    // would show in the group. The nation must still be 3, without a second nation question.
    h.press(classBox(12));  // REVENGE(5+3)
    h.press(sisterBox(3));
    EXPECT_FALSE(h.run([&](Game& g) { chooseClassAndSisters(g, group); }));
    EXPECT_EQ(group.nation, 3);
    EXPECT_EQ(group.classNumber, 12);
    EXPECT_EQ(group.further, 2);
  }
}

TEST(GroupNation, MixedNavyAsksOnTheNationGridUnderTheNavysTotals) {
  BuilderHarness h;
  prepareNavy(h.game, kRed, 0, 12);
  // The nation is left unset, since the navy's own nation of 0 marks it as mixed and the screen
  // has to supply one.
  SisterGroup group{.side = kRed, .first = 3};
  bool asked = false;
  h.snapshot([&](const screen::Surface&) {
    asked = h.showsText(10, 1, "RED  NAVY      ", screen::kTextRed) &&
            h.showsText(25, 1, "総計 12 隻", screen::kTextYellow) &&
            h.showsText(7, 5, " 3 番艦の国籍は ?", screen::kTextYellow) &&
            h.showsText(20, 9, "日本海軍", screen::kTextYellow);
  });
  h.press(testing::nationBox(7));
  EXPECT_FALSE(h.run([&](Game& g) { chooseGroupNation(g, group); }));
  EXPECT_TRUE(asked);
  EXPECT_EQ(group.nation, 7);
  EXPECT_EQ(group.classGroup, 5);
  // The choice is stored twice, in the group for the following screens and in the record of the
  // group's first ship.
  EXPECT_EQ(h.game.battle.sides[kRed].ships[3].nation, 7);
  EXPECT_EQ(h.textAt(7, 5, 50), std::string(50, ' '));
  EXPECT_EQ(h.game.screen.at(150, 154), screen::kDrawingBlack);
}

TEST(GroupNation, OneNationNavyTakesItsNationWithoutAScreen) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 9, 3);
  SisterGroup group{.side = kBlue, .first = 2};
  // Nothing is pressed, yet the run returns false: the step finishes without waiting for input. It
  // still has to write the nation to the group and to the ship.
  EXPECT_FALSE(h.run([&](Game& g) { chooseGroupNation(g, group); }));
  EXPECT_EQ(group.nation, 9);
  EXPECT_EQ(group.classGroup, 4);
  EXPECT_EQ(h.game.battle.sides[kBlue].ships[2].nation, 9);
}

TEST(FlagshipQuestion, NoJoinsTheLatestFleetContinuingPositionsAndEntryTurn) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 1, 8);
  auto& ships = h.game.battle.sides[kBlue].ships;
  // The ship before the group's first one holds the turn that a joining group takes over.
  ships[5].entryTurn = 7;
  h.game.builder.fleetCounter[kBlue] = 2;
  h.game.builder.positionCounter[kBlue] = 3;
  SisterGroup group = groupOf(kBlue, 6, 1);
  group.further = 1;
  bool asked = false;
  h.snapshot([&](const screen::Surface& s) {
    asked = h.showsText(15, 5, " は 艦隊旗艦ですか ?", screen::kTextYellow) &&
            s.at(190, 164) == screen::kDrawingWhite && s.at(318, 298) == screen::kDrawingWhite;
  });
  h.press(kNamingNo);
  EXPECT_FALSE(h.run([&](Game& g) { assignFleet(g, group); }));
  EXPECT_TRUE(asked);
  // A fleet code is the fleet number times 100 plus the position. Fleet 2 already has three ships,
  // so the two new ones become 2 * 100 + 4 = 204 and 205, and the position counter ends at 5.
  EXPECT_EQ(ships[6].fleetCode, 204);
  EXPECT_EQ(ships[7].fleetCode, 205);
  EXPECT_EQ(ships[6].entryTurn, 7);
  EXPECT_EQ(ships[7].entryTurn, 7);
  EXPECT_EQ(h.game.builder.fleetCounter[kBlue], 2);
  EXPECT_EQ(h.game.builder.positionCounter[kBlue], 5);
  // The area reaches one pixel beyond the boxes on each side, x 189 to 319 and y 163 to 299, which
  // makes 131 * 137 pixels. A border left standing would lower the count.
  EXPECT_EQ(kestra::test::countPixels(h.game.screen, 189, 163, 319, 299, screen::kDrawingBlack), 131 * 137);
}

TEST(FlagshipQuestion, YesStartsTheNextFleetWithTheChosenTurn) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 1, 8);
  auto& ships = h.game.battle.sides[kBlue].ships;
  h.game.builder.fleetCounter[kBlue] = 2;
  h.game.builder.positionCounter[kBlue] = 3;
  SisterGroup group = groupOf(kBlue, 6, 1);
  group.further = 2;
  bool turnAsked = false;
  h.press(kNamingYes);
  h.snapshot([&](const screen::Surface& s) {
    // The yes and no boxes have to be gone before the turn boxes appear. The last of those is turn
    // 20, at y 346; the place below it, at 392, would be turn 21 and stays black.
    turnAsked = h.showsText(18, 5, " 登場 ターン は ?", screen::kTextYellow) &&
                s.at(190, 164) == screen::kDrawingBlack && s.at(220, 116) == screen::kDrawingWhite &&
                s.at(316, 346) == screen::kDrawingWhite && s.at(316, 392) == screen::kDrawingBlack;
  });
  h.press(turnBox(12));
  EXPECT_FALSE(h.run([&](Game& g) { assignFleet(g, group); }));
  EXPECT_TRUE(turnAsked);
  for (int ship = 6; ship <= 8; ++ship) EXPECT_EQ(ships[ship].entryTurn, 12);
  EXPECT_EQ(ships[6].fleetCode, 301);
  EXPECT_EQ(ships[7].fleetCode, 302);
  EXPECT_EQ(ships[8].fleetCode, 303);
  // The counter holds 3 again, but not because it was left alone: the new fleet starts it over and
  // counts its three ships. Carrying on from the old value would have given 6.
  EXPECT_EQ(h.game.builder.positionCounter[kBlue], 3);
  EXPECT_EQ(h.game.screen.at(220, 116), screen::kDrawingBlack) << "turn boxes erased";
}

TEST(EntryTurn, ShipOneLeadsFleetOneWithoutTheFlagshipQuestion) {
  BuilderHarness h;
  prepareNavy(h.game, kRed, 5, 3);
  // The counter stands at 0, as the custom-ratings question leaves it, so the first fleet becomes
  // number 1 and its ships 101 and 102.
  h.game.builder.fleetCounter[kRed] = 0;
  SisterGroup group = groupOf(kRed, 1, 5);
  group.further = 1;
  // Only the turn is answered. Ship 1 has no earlier fleet to join, so assignFleet goes straight
  // to the entry turn.
  h.press(turnBox(1));
  EXPECT_FALSE(h.run([&](Game& g) { assignFleet(g, group); }));
  EXPECT_EQ(h.game.battle.sides[kRed].ships[1].fleetCode, 101);
  EXPECT_EQ(h.game.battle.sides[kRed].ships[2].fleetCode, 102);
  EXPECT_EQ(h.game.battle.sides[kRed].ships[2].entryTurn, 1);
}

TEST(EntryTurn, ClicksChooseTheTurnByRowAndColumn) {
  // Turns run downwards, seven to a column, so x 268 changes turn 1 into turn 8 and x 315 into
  // turn 15. The strips between rows are ignored, and the last place of the third column, turn 21,
  // does not exist.
  const ClickCase cases[] = {
      {220, 117, 1}, {219, 120, 0}, {242, 116, 0},  {242, 151, 1},  {242, 152, 0},  {242, 162, 0},
      {242, 163, 2}, {267, 120, 1}, {268, 120, 8},  {314, 120, 8},  {315, 120, 15}, {360, 120, 15},
      {361, 120, 0}, {242, 393, 7}, {290, 393, 14}, {340, 347, 20}, {340, 393, 0},  {242, 428, 0},
  };
  testing::expectPresses(cases, [](int x, int y) { return entryTurnAt(x, y).value_or(0); });
}

TEST(Naming, NoGivesTheClassNamesInOrder) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 1, 8);
  SisterGroup group = groupOf(kBlue, 3, 1);
  group.classNumber = 16;
  group.further = 2;
  bool asked = false;
  h.snapshot(
      [&](const screen::Surface&) { asked = h.showsText(15, 5, "の 艦名は自分で決めますか ?", screen::kTextYellow); });
  h.press(kNamingNo);
  EXPECT_FALSE(h.run([&](Game& g) { nameShips(g, group); }));
  EXPECT_TRUE(asked);
  const auto& names = h.game.battle.sides[kBlue].shipName;
  // The names are taken from the start of the class list, whatever the ship's number in the navy:
  // ship 3 is the group's first and gets the first name.
  EXPECT_EQ(names[3], "三笠");
  EXPECT_EQ(names[4], "敷島");
  EXPECT_EQ(names[5], "朝日");
}

TEST(Naming, OwnNamesMayRepeatAndAreListedInTheOrderGiven) {
  BuilderHarness h;
  prepareNavy(h.game, kBlue, 1, 8);
  SisterGroup group = groupOf(kBlue, 7, 1);
  group.classNumber = 2;  // 大和(2+2)
  group.further = 1;
  bool boxes = false, firstListed = false;
  h.press(kNamingYes);
  h.snapshot([&](const screen::Surface& s) {
    // There is a box for each name of the class, not for each ship of the group: four boxes at a
    // spacing of 30 end at y 272, and a fifth would start at 156 + 4 * 30 = 276.
    boxes = s.at(20, 156) == screen::kDrawingWhite && s.at(200, 272) == screen::kDrawingWhite &&
            s.at(20, 276) == screen::kDrawingBlack &&
            h.showsText(7, 5, " 7 番艦 の 艦名は ?                 ", screen::kTextYellow);
  });
  h.press(testing::nameBox(2));
  h.snapshot([&](const screen::Surface&) {
    // The list counts within the group, so ship 7 is entry 1, while the question goes on with the
    // number in the navy, 8.
    firstListed = h.showsText(27, 9, " 1 武蔵", screen::kTextYellow) &&
                  h.showsText(7, 5, " 8 番艦 の 艦名は ?", screen::kTextYellow);
  });
  // Neither of these clicks may use up ship 8's turn to be named; the press after them still names
  // it.
  h.click(100, 155);  // between the boxes
  h.click(201, 200);  // right of them
  h.press(testing::nameBox(2));
  EXPECT_FALSE(h.run([&](Game& g) { nameShips(g, group); }));
  EXPECT_TRUE(boxes);
  EXPECT_TRUE(firstListed);
  const auto& names = h.game.battle.sides[kBlue].shipName;
  EXPECT_EQ(names[7], "武蔵");
  EXPECT_EQ(names[8], "武蔵");
  EXPECT_EQ(h.game.screen.at(20, 156), screen::kDrawingBlack) << "name boxes erased";
  EXPECT_EQ(h.textAt(27, 9, 7), "       ") << "the list is erased at the end";
}

TEST(Naming, ClicksHitANameBox) {
  const ClickCase cases[] = {
      {20, 156, 1},  {19, 160, 0},  {200, 160, 1}, {201, 160, 0}, {100, 155, 0}, {100, 182, 1},
      {100, 183, 0}, {100, 185, 0}, {100, 186, 2}, {100, 212, 2}, {100, 216, 0},
  };
  // With two names the place of a third box, at y 216, is a miss. The calls below pass eight
  // names, whose last box starts at 156 + 7 * 30 = 366 and ends before 393.
  testing::expectPresses(cases, [](int x, int y) { return nameBoxAt(x, y, 2).value_or(0); });
  EXPECT_EQ(nameBoxAt(100, 390, 8), 8);
  EXPECT_EQ(nameBoxAt(100, 393, 8), std::nullopt);
}

TEST(Refit, ClassesAndErasThatUseRefitRatings) {
  // The true cases sit beside false ones that differ by one class or one era, so they mark the
  // limits: in group 1, for example, classes 9 to 11 from era 5 on, with 8 and 12 outside.
  struct RefitCase {
    int group, era, classNumber;
    bool refit;
  } cases[] = {
      {1, 5, 10, true},  {1, 4, 10, false}, {1, 6, 9, true},  {1, 5, 11, true},  {1, 5, 8, false},  {1, 6, 12, false},
      {2, 6, 8, true},   {2, 6, 9, true},   {2, 5, 8, false}, {2, 6, 10, false}, {3, 5, 11, true},  {3, 6, 13, true},
      {3, 4, 12, false}, {3, 5, 14, false}, {5, 5, 10, true}, {5, 6, 10, true},  {5, 4, 10, false}, {5, 5, 9, false},
  };
  for (const RefitCase& c : cases)
    EXPECT_EQ(usesRefitRatings(c.group, c.era, c.classNumber), c.refit)
        << c.group << " " << c.era << " " << c.classNumber;
  // Group 4 has no refit ratings, so it is tried with all 6 * 23 pairs of era and class.
  for (int era = 1; era <= 6; ++era)
    for (int n = 1; n <= 23; ++n) EXPECT_FALSE(usesRefitRatings(4, era, n)) << era << " " << n;
}

// The presses of a group that starts a fleet of its own, with class names:
// its class, how many ships, its entry turn, then its map cell and heading.
void pressNewFleetGroup(BuilderHarness& h, int classNumber, int ships, int turn, testing::Point cell, int heading) {
  // The presses must follow the order in which the screens ask. None of them answers the flagship
  // question, so this helper fits a group that begins with ship 1; for a later group each press
  // would land one screen too early.
  h.press(classBox(classNumber));
  h.press(sisterBox(ships));
  h.press(turnBox(turn));
  h.press(kNamingNo);
  h.press(testing::mapCellPoint(cell.x, cell.y));
  h.press(testing::headingBox(heading));
  h.press(kDeployYes);
}

// A whole group of 金剛(4), class 10 of the Japanese group, with database
// ratings in the given era: two ships, turn 1, class names, deployed at (41,10).
void enterKongoGroup(BuilderHarness& h, int era) {
  // The era has to be set before the ships are entered, because it decides between base and refit
  // ratings. The navy has as many ships as the group, so this one group completes it and the run
  // returns false.
  h.game.battle.era = era;
  prepareNavy(h.game, kBlue, 1, 2);
  pressNewFleetGroup(h, 10, 2, 1, {41, 10}, 4);
  EXPECT_FALSE(h.run([](Game& g) { enterNavyShips(g, kBlue); }));
}

TEST(DatabaseRatings, Group1Class10UsesRefitValuesInEra5) {
  BuilderHarness h;
  enterKongoGroup(h, 5);
  // Both ships are checked, since the ratings belong to each sister and not just to the group's
  // first ship.
  for (int ship = 1; ship <= 2; ++ship) {
    const engine::ShipRecord& r = h.game.battle.sides[kBlue].ships[ship];
    EXPECT_EQ(r.firepower, 3);
    EXPECT_EQ(r.penetration, 2);
    EXPECT_EQ(r.durability, 4);
    EXPECT_EQ(r.beltArmour, 2);
    EXPECT_EQ(r.deckArmour, 2);
    EXPECT_EQ(r.movement, 4);
  }
}

TEST(DatabaseRatings, Group1Class10UsesBaseValuesInEra4) {
  BuilderHarness h;
  enterKongoGroup(h, 4);
  const engine::ShipRecord& r = h.game.battle.sides[kBlue].ships[2];
  EXPECT_EQ(r.durability, 4);
  // This is the rating that tells the two eras apart here: 1 before the refit and 2 after it,
  // while durability and movement are 4 in both tests.
  EXPECT_EQ(r.deckArmour, 1);
  EXPECT_EQ(r.movement, 4);
}

TEST(NavyEntry, GroupsFollowEachOtherAndANoGroupContinuesTheFleet) {
  BuilderHarness h;
  h.game.battle.era = 3;
  prepareNavy(h.game, kBlue, 1, 5);
  // Group 1: 大和 x3, turn 4, placed at (41,10) heading east.
  pressNewFleetGroup(h, 2, 3, 4, {41, 10}, 4);
  bool closed = false;
  // Taken between the groups: the first has closed with the totals line, and the class list for
  // the second is already on the screen.
  h.snapshot([&](const screen::Surface&) {
    closed = h.showsText(10, 1, "BLUE NAVY      ", screen::kTextCyan) &&
             h.showsText(25, 1, "総計 5 隻", screen::kTextYellow) &&
             h.showsText(48, 10, "金剛(4)", screen::kTextYellow);
  });
  // Group 2: 金剛 x2 joining fleet 1: no turn and no deployment screen.
  h.press(classBox(10));
  // Three of the five ships are entered, so two boxes remain and choosing the second completes the
  // navy.
  h.press(sisterBox(2));
  h.press(kNamingNo);  // not a flagship
  h.press(kNamingNo);  // class names
  EXPECT_FALSE(h.run([](Game& g) { enterNavyShips(g, kBlue); }));
  EXPECT_TRUE(closed);
  const auto& navy = h.game.battle.sides[kBlue];
  // Ships count from 1, so the first element of each table is only a filler.
  const int codes[] = {0, 101, 102, 103, 104, 105};
  // With heading D the ships astern follow two columns to the left in the same row. Ships 4 and 5
  // carry the line on from ship 3 at 37 to 35 and 33, although their group was never asked for a
  // place.
  const int xs[] = {0, 41, 39, 37, 35, 33};
  const char* names[] = {"", "大和", "武蔵", "信濃", "金剛", "比叡"};
  for (int ship = 1; ship <= 5; ++ship) {
    EXPECT_EQ(navy.ships[ship].fleetCode, codes[ship]) << ship;
    EXPECT_EQ(navy.ships[ship].entryTurn, 4) << ship;
    EXPECT_EQ(navy.ships[ship].nation, 1) << ship;
    EXPECT_EQ(navy.ships[ship].heading, engine::Heading::D) << ship;
    EXPECT_EQ(navy.ships[ship].x, xs[ship]) << ship;
    EXPECT_EQ(navy.ships[ship].y, 10) << ship;
    EXPECT_EQ(navy.shipName[ship], names[ship]) << ship;
  }
  EXPECT_EQ(navy.ships[4].firepower, 3) << "金剛 from the database";
  EXPECT_EQ(navy.ships[1].firepower, 8) << "大和 from the database";
  EXPECT_TRUE(h.showsText(25, 1, "総計 5 隻", screen::kTextYellow)) << "the last group closes with the totals line";
}

TEST(NavyEntry, MixedNavyCopiesEachGroupsNationToItsShips) {
  BuilderHarness h;
  h.game.battle.era = 2;
  prepareNavy(h.game, kRed, 0, 3);
  // In a mixed navy the nation question comes before the class, so its press has to be queued
  // ahead of the helper's.
  h.press(testing::nationBox(8));                // オーストリア: classes 19..21 of the German group
  pressNewFleetGroup(h, 20, 3, 2, {59, 20}, 1);  // VIRIBUS(4)
  EXPECT_FALSE(h.run([](Game& g) { enterNavyShips(g, kRed); }));
  const auto& navy = h.game.battle.sides[kRed];
  for (int ship = 1; ship <= 3; ++ship) EXPECT_EQ(navy.ships[ship].nation, 8) << ship;
  EXPECT_EQ(navy.shipName[3], "ISTVAN");
  // Heading 1 points the other way from heading 4, so the line trails to the right: 59, 61, 63.
  EXPECT_EQ(navy.ships[3].x, 63);
}

}  // namespace
}  // namespace kestra::builder
