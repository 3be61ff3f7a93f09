#include <gtest/gtest.h>

#include "battle/engine/battle.hpp"
#include "movement_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using movement_test::Scene;

// RED's only ship, moved by the player, enters the map in turn 1 and sails
// off it in turn 2; BLUE's fleet may not move at all.
struct LeavingRed : Scene {
  LeavingRed() {
    g.battle.controlMode = 2;
    g.battle.rules[kBlue].maxSpeed = 0;
    add(kBlue, 1, 5, 10, 4);
    add(kRed, 1, 77, 15, 4, 1);
    for (SideState& s : g.battle.sides) s.scenarioShipCount = s.shipCount;
    takeStartSnapshot(g);
    startBattle(g);
    h.click(540, 330);  // turn 1: forward onto (79,15)
    h.click(540, 330);  // turn 2: forward off the map
  }
};

TEST(RunBattle, ASideThatLeftTheMapEndsTheBattleAtTheNextTurnStart) {
  LeavingRed s;
  s.h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(s.h.showsText(26, 0, "TURN   3 ", screen::kTextYellow));  // one more than the last turn played
  });
  s.h.click(540, 8);  // NO to "REPLAY ?"
  EXPECT_TRUE(s.runToEnd(runBattle));
  EXPECT_EQ(s.g.battle.turn, 0);
}

TEST(RunBattle, AReplayStartsAgainFromTurnOne) {
  LeavingRed s;
  s.h.click(470, 8);                // YES
  EXPECT_TRUE(s.h.run(runBattle));  // waiting for RED's first order of the replay
  EXPECT_EQ(s.g.battle.turn, 1);
  EXPECT_EQ(cellOf(s.ship(kRed, 1)), (Cell{77, 15}));
  EXPECT_EQ(s.ship(kRed, 1).status, 2);
  EXPECT_TRUE(s.h.showsText(55, 0, "TURN   1    移動フェイズ", screen::kTextYellow));
  EXPECT_TRUE(s.h.showsText(53, 16, "RED  ( 1 )", screen::kTextRed));
}

// Two ships that can never meet: neither side may move and they stand far out
// of each other's reach, or in reach at short range with base hit values of 0,
// which no roll of two dice reaches; the battle is set three turns before its
// last.
constexpr int kFarOut = 75, kInReach = 9;
struct KeepingApart : Scene {
  explicit KeepingApart(int controlMode, int redX = kFarOut) {
    g.battle.controlMode = controlMode;
    for (auto& rules : g.battle.rules) rules.maxSpeed = 0;
    add(kBlue, 1, 5, 10, 4);
    add(kRed, 1, redX, 10, 1);
    for (SideState& side : g.battle.sides) side.scenarioShipCount = side.shipCount;
    takeStartSnapshot(g);
    startBattle(g);
    g.battle.turn = kLastTurn - 3;
  }
};

TEST(RunBattle, ABattleStillGoingAtTheLastTurnEndsThereDrawn) {
  KeepingApart s(0);
  s.h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(s.h.showsText(11, 0, "全戦闘終了", screen::kTextGreen));
    EXPECT_TRUE(s.h.showsText(26, 0, "TURN   999 ", screen::kTextYellow));
    EXPECT_TRUE(s.h.showsText(45, 0, "REPLAY ?", screen::kTextWhite));
  });
  s.h.click(540, 8);  // NO
  EXPECT_TRUE(s.runToEnd(runBattle));
  EXPECT_EQ(s.ship(kBlue, 1).status, 2) << "nobody sank: a drawn battle";
}

TEST(RunBattle, ADrawnBattleEndsOnTheStatusTableLikeEveryOther) {
  struct Case {
    const char* lastTurn;
    int redX;
  };
  const Case cases[] = {{"nobody fired", kFarOut}, {"both sides fired", kInReach}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastTurn);
    KeepingApart s(0, c.redX);
    s.g.shell.displayTime = 1;
    int tablesInLastTurn = 0;
    s.h.platform.onPause = [&](const screen::Surface& shown, int) {
      if (s.g.battle.turn == kLastTurn &&
          test::cellsMatch(shown, 11, 0, "砲撃 貫通 耐久 舷側 甲板 移動", screen::kTextYellow))
        ++tablesInLastTurn;
    };
    s.h.snapshot([&](const screen::Surface&) {
      EXPECT_TRUE(s.h.showsText(11, 0, "全戦闘終了", screen::kTextGreen));
      EXPECT_TRUE(s.h.showsText(0, 1, " 1 ", screen::kTextCyan)) << "BLUE's line of the table";
      EXPECT_TRUE(s.h.showsText(40, 1, " 1 ", screen::kTextCyan)) << "RED's line of the table";
    });
    s.h.click(540, 8);  // NO
    EXPECT_TRUE(s.runToEnd(runBattle));
    EXPECT_EQ(tablesInLastTurn, 1) << "the table once, before the end";
  }
}

TEST(RunBattle, EscapeEndsABattleTheComputerPlaysAtTheEndOfTheTurn) {
  struct Case {
    int controlMode;
    const char* lastTurnShown;
  };
  // Only while the computer plays both sides; otherwise Escape is any key.
  const Case cases[] = {{0, "TURN   997 "}, {1, "TURN   999 "}, {4, "TURN   999 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controlMode);
    KeepingApart s(c.controlMode);
    s.h.key(screen::Key::Escape);
    s.h.snapshot([&](const screen::Surface&) {
      EXPECT_TRUE(s.h.showsText(11, 0, "全戦闘終了", screen::kTextGreen));
      EXPECT_TRUE(s.h.showsText(26, 0, c.lastTurnShown, screen::kTextYellow));
    });
    s.h.click(470, 8);  // YES: the replay does not end at once
    s.h.click(540, 8);  // NO at the end of the replay
    EXPECT_TRUE(s.runToEnd(runBattle));
  }
}

}  // namespace
}  // namespace kestra::engine
