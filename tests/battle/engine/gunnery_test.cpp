/*
 * Exercises target choice in the gunnery phase and the screen that goes with it. selectTarget
 * serves one ship, runSideSelection goes through the ships of one side, and runGunneryPhase takes
 * both sides and then resolves the salvos if there is anything to fire at. The choices share
 * state: a chooser raises its target's aimedByCount, which lowers the hit value of a later chooser
 * of the same ship, so the order of calls matters. The hit value is an index into the fixture's
 * percent table, where 7 reads 58 and 5 reads 28. Tests with a player queue their clicks before
 * the run.
 */
#include "battle/engine/gunnery.hpp"

#include <gtest/gtest.h>

#include "battle/engine/gunnery_phase.hpp"
#include "gunnery_fixture.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::GunneryBattle;

// BLUE ships in a column at x 21, RED ships ten columns east of them: in
// reach of each other (penetration 2 reaches 28), at medium range.
void closeUp(GunneryBattle& b, int blueShips, int redShips) {
  // Ship 1 of each side stands in row 10, ship 2 in row 12 and so on, so equal numbers face each
  // other along a row. Ships beyond the given counts keep the fixture's places at the map edges.
  for (int i = 1; i <= blueShips; ++i) b.place(kBlue, i, 21, 8 + 2 * i, 1);
  for (int t = 1; t <= redShips; ++t) b.place(kRed, t, 31, 8 + 2 * t, 1);
}

TEST(GunneryPhase, ConcentrationOneSpreadsTheFirstChoices) {
  GunneryBattle b(3, 2);
  closeUp(b, 3, 2);
  // All 46 entries are filled, although RED has two ships, to show that the phase clears the
  // counts itself: entry 30 must read 0 below. Counts left at 4 would also make the first choosers
  // pay the penalty.
  for (int t = 1; t <= 46; ++t) b.gun(kRed, t).aimedByCount = 4;  // left from an earlier phase
  b.run(runGunneryPhase);
  EXPECT_EQ(b.gun(kBlue, 1).target, 1);
  EXPECT_EQ(b.gun(kBlue, 2).target, 2);
  EXPECT_EQ(b.gun(kBlue, 3).target, 2);
  EXPECT_EQ(b.gun(kRed, 1).aimedByCount, 1);
  EXPECT_EQ(b.gun(kRed, 2).aimedByCount, 2);
  EXPECT_EQ(b.gun(kRed, 30).aimedByCount, 0);
  // Only BLUE 3 chose a ship another had chosen before it.
  EXPECT_EQ(b.game.battle.sides[kBlue].hitValue[1], 7);
  EXPECT_EQ(b.game.battle.sides[kBlue].hitValue[2], 7);
  // Base value 7, nothing added or taken at medium range, less the concentrationMod of 2.
  EXPECT_EQ(b.game.battle.sides[kBlue].hitValue[3], 5);
}

// The penalty is taken once and does not grow with the number of choosers: the second and third
// ship both have 7 - 2 = 5, shown as 28 percent. A growing one would give the third ship 3, or 8
// percent.
TEST(GunneryPhase, ConcentrationPenaltyFromTheSecondChooserOn) {
  GunneryBattle b(3, 2);
  closeUp(b, 3, 2);
  b.game.battle.rules[kBlue].concentration = 10;  // everybody takes RED 1
  runSideSelection(b.game, kBlue);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(b.gun(kBlue, i).target, 1);
  EXPECT_TRUE(b.showsText(0, 1, " 101    1  58    0  ", screen::kTextYellow));
  EXPECT_TRUE(b.showsText(0, 2, " 102    1  28    0  ", screen::kTextYellow));
  EXPECT_TRUE(b.showsText(0, 3, " 103    1  28    0  ", screen::kTextYellow));
}

// BLUE 1 must choose first, so that BLUE 2 pays for concentration: 2, less 1 for long range, less
// 2, is -1 and is stored as 0. The target and the count stay, yet the row says that no enemy is in
// reach, so that text does not prove an empty target. BLUE 1 has 7 - 1 = 6, which reads 42
// percent.
TEST(GunneryPhase, HitValueClampedAtZeroKeepsTheTarget) {
  GunneryBattle b(2, 1);
  b.place(kBlue, 1, 21, 10, 1);
  b.place(kBlue, 2, 21, 12, 1);
  b.place(kRed, 1, 45, 10, 1);  // long range from both
  b.gun(kBlue, 2).baseHitValue = 2;
  selectTarget(b.game, kBlue, 1);
  selectTarget(b.game, kBlue, 2);
  EXPECT_EQ(b.gun(kBlue, 2).target, 1);
  EXPECT_EQ(b.gun(kRed, 1).aimedByCount, 2);
  EXPECT_EQ(b.game.battle.sides[kBlue].hitValue[2], 0);
  EXPECT_TRUE(b.showsText(43, 1, " 0", screen::kTextGreen));
  EXPECT_TRUE(b.showsText(4, 2, "射程内に敵艦なし", screen::kTextYellow));
  EXPECT_TRUE(b.showsText(0, 1, " 101    1  42    0  ", screen::kTextYellow));
}

// The stored value stays 13, one past the last table index of 12, so the limit has to be applied
// when the percentage is looked up, not when the value is kept.
TEST(GunneryPhase, HitValueAboveTwelveShowsACertainHit) {
  GunneryBattle b(1, 1);
  b.place(kBlue, 1, 21, 10, 1);
  b.place(kRed, 1, 23, 12, 1);  // short range: 12 + 1
  b.gun(kBlue, 1).baseHitValue = 12;
  selectTarget(b.game, kBlue, 1);
  EXPECT_EQ(b.game.battle.sides[kBlue].hitValue[1], 13);
  // The field keeps its right edge; the third digit takes the blank before it.
  EXPECT_TRUE(b.showsText(42, 1, "100", screen::kTextGreen));
  EXPECT_TRUE(b.showsText(0, 1, " 101    1 100    0  ", screen::kTextYellow));
}

TEST(GunneryPhase, KillChanceColumnOnlyWhenAsked) {
  // Both runs use the same duel, so the blank column can only come from the flag.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    GunneryBattle b(1, 1);
    b.game.battle.showKillChance = shown;
    b.place(kBlue, 1, 21, 10, 1);
    b.place(kRed, 1, 31, 10, 1);  // medium range, dead ahead: m = -1, thresholds 8: 72 %
    selectTarget(b.game, kBlue, 1);
    if (shown) {
      EXPECT_TRUE(b.showsText(56, 1, " 72", screen::kTextMagenta));
    } else {
      EXPECT_EQ(b.textAt(56, 1, 3), "   ");
    }
  }
}

// Three reasons for not firing, one per ship: status 0, an entry turn still to come, and a place
// off the map. The planted target is cleared but the planted hit value 9 stays, so a hit value
// means something only together with a target.
TEST(GunneryPhase, ShipThatCannotFireKeepsItsRowAndHitValue) {
  GunneryBattle b(3, 1);
  closeUp(b, 3, 1);
  b.ship(kBlue, 1).status = 0;
  b.ship(kBlue, 2).entryTurn = 2;
  b.place(kBlue, 3, -1, 10, 1);
  for (int i = 1; i <= 3; ++i) {
    b.gun(kBlue, i).target = 1;
    b.game.battle.sides[kBlue].hitValue[i] = 9;
  }
  runSideSelection(b.game, kBlue);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.gun(kBlue, i).target, 0);
    EXPECT_EQ(b.game.battle.sides[kBlue].hitValue[i], 9);
  }
  // No ship of the side had an enemy to fire at, so the side counts as not firing.
  EXPECT_FALSE(b.game.battle.sides[kBlue].sideFires);
  EXPECT_TRUE(b.showsText(0, 1, " 101 青葉1", screen::kTextRed));
  EXPECT_TRUE(b.showsText(0, 2, " 102 青葉2", screen::kTextBlue));
  EXPECT_TRUE(b.showsText(0, 3, " 103 青葉3", screen::kTextBlue));
}

// closeUp puts all four RED ships within range, and each of the first three is then ruled out for
// one reason: not entered, off the map, sunk. selectTarget marks inReach on the enemy ships, and
// only RED 4 is left to choose.
TEST(GunneryPhase, OnlyLiveEnteredShipsOnTheMapAreInReach) {
  GunneryBattle b(1, 4);
  closeUp(b, 1, 4);
  b.ship(kRed, 1).entryTurn = 2;
  b.place(kRed, 2, 31, -1, 1);
  b.ship(kRed, 3).status = 0;
  selectTarget(b.game, kBlue, 1);
  const int expected[] = {0, 0, 0, 1};
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(b.ship(kRed, t).inReach, expected[t - 1]) << t;
  EXPECT_EQ(b.gun(kBlue, 1).target, 4);
}

// No click is queued and the ships stand at opposite map edges. If the player were asked all the
// same, run would report a wait.
TEST(GunneryPhase, PlayerWithNothingInReachIsNotAsked) {
  GunneryBattle b(1, 1);
  b.game.battle.controlMode = 3;
  bool waited = b.run([](Game& g) { runSideSelection(g, kBlue); });
  EXPECT_FALSE(waited);
  EXPECT_TRUE(b.showsText(0, 1, " 101射程内に敵艦なし", screen::kTextYellow));
  EXPECT_FALSE(b.game.battle.sides[kBlue].sideFires);
}

TEST(GunneryPhase, NoFireLeavesTheShipWithoutTarget) {
  GunneryBattle b(1, 1);
  closeUp(b, 1, 1);
  b.game.battle.controlMode = 3;
  // This point is in the top text row, outside the enemy list, and declines to fire.
  b.click(420, 8);
  bool waited = b.run([](Game& g) { runSideSelection(g, kBlue); });
  EXPECT_FALSE(waited);
  EXPECT_EQ(b.gun(kBlue, 1).target, 0);
  EXPECT_EQ(b.gun(kRed, 1).aimedByCount, 0);
  EXPECT_EQ(b.game.battle.sides[kBlue].hitValue[1], 0);
  // Declining still counts as a side that fires, because an enemy was in reach. The row
  // nevertheless shows the same words as for a ship with nothing in reach.
  EXPECT_TRUE(b.game.battle.sides[kBlue].sideFires);
  EXPECT_TRUE(b.showsText(4, 1, "射程内に敵艦なし", screen::kTextYellow));
}

TEST(GunneryPhase, PlayerSeesTheShipsInReachHighlighted) {
  GunneryBattle b(2, 2);
  closeUp(b, 2, 2);
  b.game.battle.controlMode = 3;
  // Status 1 lists RED 2 in yellow, so its change to cyan can be seen when it is highlighted. RED
  // 1 is cyan in both states and could not show it.
  b.ship(kRed, 2).status = 1;
  b.place(kRed, 2, 75, 10, 1);   // out of BLUE 1's reach, in BLUE 2's
  // RED 1 at x 31 is now 29 columns away, one more than the reach of 28, while RED 2 at x 75 is 15
  // away.
  b.place(kBlue, 2, 60, 10, 1);  // RED 1 out of its reach
  b.snapshot([](const screen::Surface& s) {
    // RED 1: a button over its entry, its name in colour 5, its hit chance.
    EXPECT_EQ(s.at(335, 18), screen::kDrawingWhite);
    EXPECT_EQ(s.at(478, 35), screen::kDrawingWhite);
    EXPECT_EQ(s.at(336, 19), screen::kDrawingGrey);
    EXPECT_TRUE(test::cellsMatch(s, 45, 1, "赤城1", screen::kTextCyan));
    EXPECT_TRUE(test::cellsMatch(s, 43, 1, "58", screen::kTextGreen));
    // RED 2 out of reach: no button, its name in its list colour.
    EXPECT_EQ(s.at(335, 36), screen::kDrawingBlack);
    EXPECT_TRUE(test::cellsMatch(s, 45, 2, "赤城2", screen::kTextYellow));
    // Own ship 2 still as first listed.
    EXPECT_TRUE(test::cellsMatch(s, 0, 2, " 102 青葉2", screen::kTextCyan));
  });
  b.click(340, 20);  // BLUE 1 takes RED 1
  b.snapshot([](const screen::Surface& s) {
    // BLUE 2 asks: RED 1's entry blanked, RED 2 highlighted.
    EXPECT_EQ(s.at(335, 18), screen::kDrawingBlack);
    EXPECT_TRUE(test::cellsMatch(s, 43, 1, "  ", screen::kTextGreen));
    EXPECT_TRUE(test::cellsMatch(s, 45, 1, "赤城1", screen::kTextCyan));
    EXPECT_EQ(s.at(335, 36), screen::kDrawingWhite);
    EXPECT_TRUE(test::cellsMatch(s, 45, 2, "赤城2", screen::kTextCyan));
    EXPECT_TRUE(test::cellsMatch(s, 0, 1, " 101    1  58    0  ", screen::kTextYellow));
  });
  // y 40 falls in row 2, on the entry of RED 2.
  b.click(340, 40);
  EXPECT_FALSE(b.run([](Game& g) { runSideSelection(g, kBlue); }));
  EXPECT_EQ(b.gun(kBlue, 1).target, 1);
  EXPECT_EQ(b.gun(kBlue, 2).target, 2);
}

TEST(GunneryPhase, ListColoursOfBothSides) {
  GunneryBattle b(6, 6);
  // Only the two first ships meet, so BLUE 1 is the one ship that asks and a single click finishes
  // the side.
  closeUp(b, 1, 1);
  b.game.battle.controlMode = 3;
  for (int side : {kBlue, kRed}) {
    b.ship(side, 2).status = 1;
    b.ship(side, 3).status = 0;
    b.ship(side, 4).entryTurn = 2;
    b.place(side, 5, -1, 5, 1);
    b.ship(side, 6).status = -100;
  }
  // Own list while BLUE 1 is asked: not entered and off the map in colour 1.
  b.snapshot([](const screen::Surface& s) {
    // Indexed by ship number; entries 0 and 1 are fillers, as the loop starts at ship 2.
    const int colour[] = {0, 0, 6, 2, 1, 1, 2};
    const char* code[] = {"", "", " 102", " 103", " 104", " 201", " 202"};
    for (int i = 2; i <= 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(test::cellsMatch(s, 0, i, code[i], colour[i]));
      EXPECT_TRUE(test::cellsMatch(s, 5, i, "青葉" + std::to_string(i), colour[i]));
    }
  });
  b.click(420, 8);
  b.run([](Game& g) { runSideSelection(g, kBlue); });
  // The enemy list at the end: not entered in black, off the map by its status.
  const int colour[] = {0, 5, 6, 2, 0, 5, 2};
  for (int t = 1; t <= 6; ++t) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(b.showsText(40, t, "  " + std::to_string(t), screen::kTextWhite));
    EXPECT_TRUE(b.showsText(45, t, "赤城" + std::to_string(t), colour[t]));
  }
}

TEST(GunneryPhase, HeaderAndEndOfBluesChoice) {
  GunneryBattle b(1, 1);
  closeUp(b, 1, 1);
  b.game.battle.turn = 12;
  runSideSelection(b.game, kBlue);
  EXPECT_TRUE(b.showsText(0, 0, "射撃艦 目標 命中率 射撃回数", screen::kTextYellow));
  EXPECT_TRUE(b.showsText(28, 0, "  Blue", screen::kTextCyan));
  EXPECT_TRUE(b.showsText(34, 0, " 砲撃目標選択終了      ", screen::kTextWhite));
  EXPECT_TRUE(b.showsText(58, 0, "TURN  12", screen::kTextGreen));
  EXPECT_TRUE(b.showsText(68, 0, "砲撃フェイズ", screen::kTextYellow));
  // The enemy half was cleared before its list was shown again.
  EXPECT_EQ(b.textAt(43, 1, 2), "  ");
}

// The halves swap when RED chooses: its own rows start at column 40 and BLUE becomes the enemy
// list at column 0, with the hit chance at column 3 instead of 43 and the name at 5 instead of 45.
TEST(GunneryPhase, HeaderAndEndOfRedsChoice) {
  GunneryBattle b(1, 1);
  closeUp(b, 1, 1);
  runSideSelection(b.game, kRed);
  EXPECT_EQ(b.textAt(0, 0, 27), std::string(27, ' '));
  EXPECT_TRUE(b.showsText(28, 0, "  Red ", screen::kTextMagenta));
  EXPECT_TRUE(b.showsText(58, 0, "TURN   1", screen::kTextGreen));
  EXPECT_TRUE(b.showsText(40, 1, " 101", screen::kTextYellow));  // RED 1's row
  EXPECT_TRUE(b.showsText(0, 1, "  1", screen::kTextWhite));     // BLUE listed as the enemy
  EXPECT_TRUE(b.showsText(5, 1, "青葉1", screen::kTextCyan));
  EXPECT_EQ(b.textAt(3, 1, 2), "  ");
}

// A sub-column holds 23 rows: ship 23, code 603, is the last of the first, and ship 24, code 604,
// goes to row 1 at column 20.
TEST(GunneryPhase, SecondSubColumnFromShip24) {
  GunneryBattle b(24, 1);
  runSideSelection(b.game, kBlue);
  EXPECT_TRUE(b.showsText(20, 1, " 604射程内に敵艦なし", screen::kTextYellow));
  EXPECT_TRUE(b.showsText(0, 23, " 603射程内に敵艦なし", screen::kTextYellow));
}

struct PromptCase {
  int blueShips, redShips;
  int column, row;  // where "Click Left Button" stands
};

TEST(GunneryPhase, PhaseEndPromptInAnEmptyCorner) {
  // 46 ships fill both sub-columns of a half. With 45 the last place, row 23 of the second
  // sub-column, is free and takes the prompt; with both halves full it moves to the top row.
  const PromptCase cases[] = {{46, 45, 61, 23}, {45, 46, 21, 23}, {46, 46, 35, 0}};
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blueShips << " " << c.redShips);
    GunneryBattle b(c.blueShips, c.redShips);
    // An enemy in reach is needed here, as a side that does not fire ends without a wait.
    closeUp(b, 1, 1);
    // With 9 the end of the choice waits for a click instead of a timed pause. None is queued, so
    // run reports the wait.
    b.game.shell.displayTime = 9;
    EXPECT_TRUE(b.run([](Game& g) { runSideSelection(g, kBlue); }));
    EXPECT_TRUE(b.showsText(c.column, c.row, "Click Left Button", screen::kTextGreen));
  }
}

TEST(GunneryPhase, PhaseEndWaitOnlyWhenTheSideFired) {
  for (bool inReach : {false, true}) {
    SCOPED_TRACE(inReach);
    GunneryBattle b(1, 1);
    if (inReach) closeUp(b, 1, 1);
    b.game.shell.displayTime = 4;
    runSideSelection(b.game, kBlue);
    EXPECT_EQ(b.platform.pauseCount(), inReach ? 1 : 0);
    EXPECT_EQ(b.platform.clockMs(), inReach ? 960 : 0);
  }
}

// The header of RED's choice is still there at the end, so nothing was drawn over it after the
// second side had chosen.
TEST(GunneryPhase, NothingInReachSkipsResolutionAndStatusTable) {
  GunneryBattle b(2, 2);
  b.game.shell.displayTime = 4;
  b.run(runGunneryPhase);
  EXPECT_EQ(b.platform.pauseCount(), 0);
  EXPECT_EQ(b.gun(kBlue, 1).salvosFired, 0);
  EXPECT_TRUE(b.showsText(28, 0, "  Red ", screen::kTextMagenta));
}

TEST(GunneryPhase, SalvosAreResolvedAndTheStatusTableShown) {
  GunneryBattle b(1, 1);
  closeUp(b, 1, 1);
  // 0.99 throws a six, floor(5.94) + 1. Two dice a salvo make 12, above the hit value of 7, so
  // four numbers serve both ships. A miss still counts as a salvo fired.
  b.game.random.script({0.99, 0.99, 0.99, 0.99});  // both miss
  b.run(runGunneryPhase);
  EXPECT_EQ(b.gun(kBlue, 1).salvosFired, 1);
  EXPECT_EQ(b.gun(kRed, 1).salvosFired, 1);
  EXPECT_TRUE(b.showsText(11, 0, "砲撃 貫通 耐久 舷側 甲板 移動", screen::kTextYellow));
}

}  // namespace
}  // namespace kestra::engine
