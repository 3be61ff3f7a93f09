/*
 * Checks how endBattle closes a battle: it asks for a replay with a YES and a NO button, shows a
 * list of both fleets when one is large, puts the scenario back to its start and returns the
 * answer. EndedBattle supplies a battle in which BLUE 1 has moved away from its start record.
 * Snapshots and clicks are queued before end is called, because endBattle uses them up while it
 * runs. Both answers reset the ships and the turn; they differ in the function key and in what is
 * left on the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/engine/gunnery.hpp"
#include "gunnery_fixture.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::GunneryBattle;

constexpr int kYesX = 470, kNoX = 540, kButtonY = 8;

// A battle that ended in turn 8 with BLUE 1 moved, turned, damaged and sunk.
struct EndedBattle : GunneryBattle {
  explicit EndedBattle(int blueShips = 2, int redShips = 2) : GunneryBattle(blueShips, redShips) {
    game.battle.turn = 8;
    game.shell.functionKeyEnabled = true;
    place(kBlue, 1, 21, 10, 3);
    ShipRecord& s = ship(kBlue, 1);
    // place has written the start record too, so from here only the current values change: x
    // becomes 33 while startX stays 21. Without that gap a reset could not be told from no reset.
    s.x = 33, s.y = 6, s.heading = Heading::E;
    s.firepower = 3, s.movement = 2, s.status = 0;
    s.inReach = true, s.mapState = MapState::Left, s.dropped = true;
    gun(kBlue, 1).target = 2;
    gun(kBlue, 1).salvosFired = 6;
  }
  // The answer comes out through a captured local, since the value run returns is its own and not
  // endBattle's.
  bool end() {
    bool replay = false;
    run([&](Game& g) { replay = endBattle(g); });
    return replay;
  }
  // Heading number 3 given to place reads back as C; firepower 4 and movement 3 are the fixture's
  // start values. Status and the dropped flag are not compared here, the YES test does that
  // itself.
  void expectBlueOneAtItsStart() {
    const ShipRecord& s = ship(kBlue, 1);
    EXPECT_EQ(s.x, 21);
    EXPECT_EQ(s.y, 10);
    EXPECT_EQ(s.heading, Heading::C);
    EXPECT_EQ(s.firepower, 4);
    EXPECT_EQ(s.movement, 3);
    EXPECT_FALSE(s.inReach);
    EXPECT_EQ(s.mapState, MapState::NotYet);
    EXPECT_EQ(gun(kBlue, 1).target, 0);
    EXPECT_EQ(gun(kBlue, 1).salvosFired, 0);
    EXPECT_EQ(game.battle.turn, 0);
  }
};

TEST(EndBattle, QuestionLine) {
  EndedBattle b;
  // A row full of X makes blanks visible: a blank found below was printed by endBattle, not left
  // over from an empty screen.
  b.game.screen.printAt(0, 0, screen::kTextWhite, std::string(80, 'X'));
  b.snapshot([](const screen::Surface& s) {
    EXPECT_TRUE(test::cellsMatch(s, 0, 0, std::string(11, ' '), screen::kTextWhite));
    EXPECT_TRUE(test::cellsMatch(s, 11, 0, "全戦闘終了", screen::kTextGreen));
    EXPECT_TRUE(test::cellsMatch(s, 26, 0, "TURN   8 ", screen::kTextYellow));
    EXPECT_TRUE(test::cellsMatch(s, 45, 0, "REPLAY ?", screen::kTextWhite));
    EXPECT_TRUE(test::cellsMatch(s, 56, 0, "ＹＥＳ", screen::kTextYellow));
    EXPECT_TRUE(test::cellsMatch(s, 66, 0, "ＮＯ", screen::kTextYellow));
    // A text cell is 8 pixels wide, so YES at column 56 begins at x 448, inside its frame from 440
    // to 504, and NO at column 66 begins at 528, inside 512 to 576.
    EXPECT_EQ(s.at(440, 0), screen::kDrawingWhite);
    EXPECT_EQ(s.at(504, 17), screen::kDrawingWhite);
    EXPECT_EQ(s.at(441, 1), screen::kDrawingGrey);
    EXPECT_EQ(s.at(512, 0), screen::kDrawingWhite);
    EXPECT_EQ(s.at(576, 17), screen::kDrawingWhite);
    EXPECT_EQ(s.at(575, 16), screen::kDrawingGrey);
    EXPECT_TRUE(test::cellsMatch(s, 73, 0, "      X", screen::kTextWhite));  // 79 blanks leave the last column
  });
  b.click(kNoX, kButtonY);
  b.end();
}

TEST(EndBattle, YesRestartsTheSameScenarioFromItsStart) {
  EndedBattle b;
  b.game.shell.keyPending = true;
  b.click(kYesX, kButtonY);
  EXPECT_TRUE(b.end());
  b.expectBlueOneAtItsStart();
  EXPECT_EQ(b.ship(kBlue, 1).status, 2);
  EXPECT_EQ(b.ship(kBlue, 1).dropped, 0);
  EXPECT_TRUE(b.game.shell.functionKeyEnabled);
  EXPECT_FALSE(b.game.shell.keyPending);
  // The screen was cleared and the new battle's map frame drawn.
  EXPECT_EQ(b.game.screen.textRow(0), std::string(80, ' '));
  EXPECT_EQ(b.game.screen.at(0, 16), screen::kDrawingLightGrey);
  // This pixel lay inside the YES button, so black shows that the question is gone.
  EXPECT_EQ(b.game.screen.at(500, 8), screen::kDrawingBlack);
}

TEST(EndBattle, NoLeavesTheScenarioReadyAndTheFunctionKeyOff) {
  EndedBattle b;
  b.click(kNoX, kButtonY);
  EXPECT_FALSE(b.end());
  b.expectBlueOneAtItsStart();
  EXPECT_FALSE(b.game.shell.functionKeyEnabled);
  // Both corners count, so 0 to 639 and 0 to 431 make 640 * 432 pixels: the whole area is black.
  EXPECT_EQ(test::countPixels(b.game.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432);
}

struct ClickCase {
  const char* what;
  int x, y;
};

// Each miss is followed by a real answer, once YES and once NO. A miss wrongly taken as an answer
// would then contradict finallyYes in one of the two runs, whichever answer it gave.
TEST(EndBattle, ClicksBesideTheButtonsAreIgnored) {
  const ClickCase misses[] = {
      {"top edge of YES", kYesX, 0}, {"left of YES", 439, kButtonY}, {"between", 508, kButtonY},
      {"top edge of NO", kNoX, 0},   {"right of NO", 577, kButtonY}, {"below", kYesX, 18},
  };
  for (bool finallyYes : {false, true}) {
    for (const ClickCase& miss : misses) {
      SCOPED_TRACE(testing::Message() << miss.what << (finallyYes ? ", then YES" : ", then NO"));
      EndedBattle b;
      b.click(miss.x, miss.y);
      b.click(finallyYes ? kYesX : kNoX, kButtonY);
      EXPECT_EQ(b.end(), finallyYes);
    }
  }
}

// The answering area includes both ends, y 1 to 17. Row 0 carries the frame but does not answer,
// as the misses above show.
TEST(EndBattle, ButtonCornersAnswer) {
  const int yes[][2] = {{440, 1}, {504, 17}};
  const int no[][2] = {{512, 1}, {576, 17}};
  for (int i = 0; i < 2; ++i) {
    EndedBattle y, n;
    y.click(yes[i][0], yes[i][1]);
    n.click(no[i][0], no[i][1]);
    EXPECT_TRUE(y.end()) << i;
    EXPECT_FALSE(n.end()) << i;
  }
}

TEST(EndBattle, FewShipsKeepTheStatusTableOnTheScreen) {
  EndedBattle b(23, 23);
  b.game.screen.printAt(4, 5, screen::kTextCyan, "青葉5");
  b.snapshot([](const screen::Surface& s) { EXPECT_TRUE(test::cellsMatch(s, 4, 5, "青葉5", screen::kTextCyan)); });
  b.click(kNoX, kButtonY);
  b.end();
}

// A list column holds 23 ships, so ship 24 opens the second one at column 20 and ship 30 stands in
// row 30 - 23 = 7; RED starts at column 40. Status 0 or -100 gives red, status 1 yellow, a ship
// off the map blue, the rest cyan.
TEST(EndBattle, ManyShipsListBothFleetsAsTheBattleEnded) {
  EndedBattle b(30, 2);
  b.ship(kBlue, 2).status = 1;
  b.place(kBlue, 3, 21, 14, 1);
  b.ship(kBlue, 3).x = -1;  // left the map: its start cell is on it
  // Replaces the fixture's 802: a four-digit code moves the name one cell to the right.
  b.ship(kBlue, 30).fleetCode = 1002;
  b.ship(kRed, 2).status = -100;
  b.game.screen.printAt(70, 10, screen::kTextWhite, "TABLE");
  b.snapshot([](const screen::Surface& s) {
    EXPECT_TRUE(test::cellsMatch(s, 70, 10, "     ", screen::kTextWhite));
    EXPECT_TRUE(test::cellsMatch(s, 0, 1, "101 青葉1", screen::kTextRed));
    EXPECT_TRUE(test::cellsMatch(s, 0, 2, "102 青葉2", screen::kTextYellow));
    EXPECT_TRUE(test::cellsMatch(s, 0, 3, "103 青葉3", screen::kTextBlue));
    EXPECT_TRUE(test::cellsMatch(s, 0, 4, "104 青葉4", screen::kTextCyan));
    EXPECT_TRUE(test::cellsMatch(s, 20, 1, "604 青葉24", screen::kTextCyan));
    EXPECT_TRUE(test::cellsMatch(s, 20, 7, "1002 青葉30", screen::kTextCyan));
    EXPECT_TRUE(test::cellsMatch(s, 40, 1, "101 赤城1", screen::kTextCyan));
    EXPECT_TRUE(test::cellsMatch(s, 40, 2, "102 赤城2", screen::kTextRed));
  });
  b.click(kNoX, kButtonY);
  b.end();
  // The list still showed this ship in the off-map colour, so it is drawn before the reset brings
  // x back to 21.
  EXPECT_EQ(b.ship(kBlue, 3).x, 21);
}

}  // namespace
}  // namespace kestra::engine
