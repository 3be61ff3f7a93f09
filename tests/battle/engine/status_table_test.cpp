/*
 * Runs the status table and the end-of-turn check on small prepared battles, then reads back the
 * character cells, ship states and pauses they leave. A test sets counts, statuses and display
 * time first and then runs the table through the fixture, which answers waits from scripted
 * clicks. Surfaces are copied at the pauses because a second screen overwrites the first. The
 * table also changes the battle: ships out of action are brought to status 0, displayed or not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/gunnery.hpp"
#include "gunnery_fixture.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::GunneryBattle;

// The screens the table shows, as they stand at each display wait.
std::vector<screen::Surface> screensAtWaits(GunneryBattle& b) {
  std::vector<screen::Surface> screens;
  // A display time of 1 makes the table pause once per screen; with 0 the hook below would not be
  // called and the result would be empty.
  b.game.shell.displayTime = 1;
  b.platform.onPause = [&](const screen::Surface& s, int) { screens.push_back(s); };
  b.run(showStatusTable);
  return screens;
}

// Every ship of the battle has firepower 4, penetration 2, durability 4,
// belt and deck armour 2 and movement 3: its line shows the five ratings one
// higher, " 5  3  5  3  3 ", and movement 3 in column 38.
constexpr const char* kRatings = " 5  3  5  3  3  3";

TEST(StatusTable, UpToTwentyThreeShipsShareOneScreen) {
  // The fuller side has 12 ships, so both lists fit: BLUE from column 0, RED from column 40, with
  // ship i on row i.
  GunneryBattle b(10, 12);
  std::vector<screen::Surface> screens = screensAtWaits(b);
  ASSERT_EQ(screens.size(), 1u);
  const screen::Surface& s = screens[0];
  EXPECT_TRUE(test::cellsMatch(s, 11, 0, "砲撃 貫通 耐久 舷側 甲板 移動", screen::kTextYellow));
  EXPECT_TRUE(test::cellsMatch(s, 51, 0, std::string(29, ' '), screen::kTextYellow));  // no header over RED
  EXPECT_TRUE(test::cellsMatch(s, 0, 1, " 1 ", screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(s, 4, 1, "青葉1", screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(s, 22, 1, kRatings, screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(s, 40, 12, " 12 赤城12", screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(s, 62, 12, kRatings, screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(s, 0, 11, std::string(40, ' '), screen::kTextCyan));  // BLUE has ten ships
}

TEST(StatusTable, ScreensAndWaitsByTheLargerShipCount) {
  // BLUE ships, RED ships, expected waits. A list holds 23 rows, and one side going past that is
  // enough to split the table, so {24, 5} and {5, 24} both give 2.
  const int counts[][3] = {{23, 5, 1}, {5, 23, 1}, {24, 5, 2}, {5, 24, 2}};
  for (const auto& c : counts) {
    SCOPED_TRACE(testing::Message() << c[0] << " " << c[1]);
    GunneryBattle b(c[0], c[1]);
    EXPECT_EQ(screensAtWaits(b).size(), static_cast<size_t>(c[2]));
  }
}

TEST(StatusTable, ThirtyShipsGiveEachSideItsOwnScreen) {
  GunneryBattle b(30, 5);
  std::vector<screen::Surface> screens = screensAtWaits(b);
  ASSERT_EQ(screens.size(), 2u);
  const screen::Surface& blue = screens[0];
  EXPECT_TRUE(test::cellsMatch(blue, 11, 0, "砲撃 貫通 耐久 舷側 甲板 移動", screen::kTextYellow));
  EXPECT_TRUE(test::cellsMatch(blue, 0, 23, " 23 青葉23", screen::kTextCyan));
  // Ship 24 wraps to the right half at row 24 - 23 = 1, so ship 30 stands on row 7.
  EXPECT_TRUE(test::cellsMatch(blue, 40, 1, " 24 青葉24", screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(blue, 62, 1, kRatings, screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(blue, 40, 7, " 30 青葉30", screen::kTextCyan));
  const screen::Surface& red = screens[1];
  EXPECT_TRUE(test::cellsMatch(red, 11, 0, "砲撃 貫通 耐久 舷側 甲板 移動", screen::kTextYellow));
  EXPECT_TRUE(test::cellsMatch(red, 0, 1, " 1  赤城1", screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(red, 22, 5, kRatings, screen::kTextCyan));
  // RED's five ships leave the right half blank, so nothing of BLUE's ships 24 to 30 may remain
  // from the screen before.
  EXPECT_TRUE(test::cellsMatch(red, 40, 1, std::string(40, ' '), screen::kTextCyan));
  EXPECT_TRUE(test::cellsMatch(red, 0, 6, std::string(40, ' '), screen::kTextCyan));
}

TEST(StatusTable, ColoursByStateAndSunkShipsSettleAtZero) {
  GunneryBattle b(5, 1);
  b.ship(kBlue, 2).status = 1;
  b.ship(kBlue, 2).firepower = 3;
  b.ship(kBlue, 3).status = 0;
  b.ship(kBlue, 4).status = -100;
  b.ship(kBlue, 5).entryTurn = 2;
  b.run(showStatusTable);
  // Indexed by ship number, with slot 0 unused. Status 2 gives 5, status 1 gives 6, and 0 and -100
  // share 2. Ship 5 has status 2 as well, so its 0 comes from the entry turn.
  const int colour[] = {0, 5, 6, 2, 2, 0};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(b.showsText(0, i, " " + std::to_string(i) + " ", colour[i]));
    EXPECT_TRUE(b.showsText(4, i, "青葉" + std::to_string(i), colour[i]));
  }
  EXPECT_TRUE(b.showsText(22, 2, " 4 ", screen::kTextYellow));  // stored firepower 3
  EXPECT_EQ(b.ship(kBlue, 4).status, 0);
  EXPECT_EQ(b.ship(kBlue, 3).status, 0);
  EXPECT_EQ(b.ship(kBlue, 5).status, 2);
}

TEST(StatusTable, ShownOrNotItSettlesShipsOutOfTheBattleAtZeroAndWaitsAlike) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    GunneryBattle b(30, 1);  // a screen for each side: two waits
    // Settling and pausing must not depend on drawing; otherwise a battle run without display
    // would go on with different ship states.
    if (!shown) b.game.screen.setNeverShown();
    b.game.shell.displayTime = 1;
    b.ship(kBlue, 1).status = -1;  // sunk in this turn's salvos
    b.ship(kBlue, 2).status = -100;
    b.ship(kBlue, 3).status = -100;
    b.ship(kBlue, 3).entryTurn = 2;  // not yet entered: left as it is
    b.run(showStatusTable);
    EXPECT_EQ(b.ship(kBlue, 1).status, 0);
    EXPECT_EQ(b.ship(kBlue, 2).status, 0);
    EXPECT_EQ(b.ship(kBlue, 3).status, -100);
    EXPECT_EQ(b.ship(kBlue, 4).status, 2);
    EXPECT_EQ(b.platform.pauseCount(), 2);
  }
}

TEST(StatusTable, DisplayTimeZeroDoesNotWaitAndNineWaitsForAClick) {
  GunneryBattle quick(2, 2);
  // run returns true when the clicks run out during a wait, so false here means that the table
  // returned by itself.
  EXPECT_FALSE(quick.run(showStatusTable));
  EXPECT_EQ(quick.platform.pauseCount(), 0);
  GunneryBattle slow(2, 2);
  slow.game.shell.displayTime = 9;
  EXPECT_TRUE(slow.run(showStatusTable));
  EXPECT_TRUE(slow.showsText(59, 0, "Click Left Button", screen::kTextGreen));
}

struct EndTestCase {
  int blueLive, redLive;
  bool nextTurn;
};

TEST(EndOfTurnTest, NextTurnWhileBothSidesHadLiveShipsAtTurnStart) {
  const EndTestCase cases[] = {{1, 1, true}, {3, 5, true}, {0, 1, false}, {1, 0, false}, {0, 0, false}};
  for (const EndTestCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blueLive << " " << c.redLive);
    GunneryBattle b(5, 5);
    b.game.battle.sides[kBlue].liveCount = c.blueLive;
    b.game.battle.sides[kRed].liveCount = c.redLive;
    b.ship(kRed, 1).status = 0;  // sunk since the turn start: the counts decide
    // A marker on the screen: it is blanked when a next turn follows and stays when the battle is
    // over.
    b.game.screen.printAt(0, 5, screen::kTextWhite, "TABLE");
    EXPECT_EQ(endOfTurnTest(b.game), c.nextTurn);
    EXPECT_EQ(b.textAt(0, 5, 5), c.nextTurn ? "     " : "TABLE");
  }
}

}  // namespace
}  // namespace kestra::engine
