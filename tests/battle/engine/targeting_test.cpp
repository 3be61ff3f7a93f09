/*
 * Checks how a firer gets its target: who gives the order, which ships are in reach, what hit
 * value and percentage result, and how a ship is chosen by rule or by mouse. Reach flags and
 * aimed-by counts on the target's side are the shared input, and the choice tests write them
 * directly. Both kinds of choice return a ship number counted from 1, or 0 for no target. Clicks
 * are queued before the choice runs, and a valid one comes last, so a wrongly accepted click shows
 * in the result.
 */
#include "battle/engine/targeting.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "battle/engine/gunnery_screen.hpp"
#include "gunnery_fixture.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::GunneryBattle;

TEST(FireOrders, PlayerOrdersBlueFireInModesThreeAndFourAndRedFireInFourOnly) {
  GunneryBattle b(1, 1);
  const bool blue[] = {false, false, false, true, true};
  const bool red[] = {false, false, false, false, true};
  for (int mode = 0; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    b.game.battle.controlMode = mode;
    EXPECT_EQ(firesByHand(b.game.battle, kBlue), blue[mode]);
    EXPECT_EQ(firesByHand(b.game.battle, kRed), red[mode]);
  }
}

struct ReachCase {
  int penetration;
  int x, y;  // target cell; the firer stands at (20, 5)
  bool inReach;
};

TEST(GunReach, TrackAndRowBoundsGrowWithPenetration) {
  // L in these cases is the column distance plus the row distance: (30, 15) from (20, 5) gives 10
  // + 10 = 20. Penetration 2 instead of 0 lifts the accepted L from 20 to 28 and the rows from 10
  // to 14. The row bound applies by itself, so (29, 16) fails at L 20 because it is 11 rows away.
  const ReachCase cases[] = {
      {0, 40, 5, true},    // L 20
      {0, 42, 5, false},   // L 22
      {0, 30, 15, true},   // L 20, rows 10
      {0, 29, 16, false},  // L 20, rows 11
      {2, 48, 5, true},    // L 28
      {2, 50, 5, false},   // L 30
      {2, 33, 19, true},   // L 27, rows 14
      {2, 32, 20, false},  // L 27, rows 15
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.penetration << " (" << c.x << "," << c.y << ")");
    ShipRecord firer, target;
    firer.x = 20, firer.y = 5, firer.penetration = c.penetration;
    target.x = c.x, target.y = c.y;
    EXPECT_EQ(gunReach(firer, target), c.inReach);
  }
}

struct HitValueCase {
  const char* what;
  int base;
  int x, y;     // RED 1's cell; BLUE 1 stands at (20, 10)
  int aimedBy;  // ships of BLUE that already chose RED 1
  int expected;
};

TEST(HitValue, PenaltiesForConcentrationAndRange) {
  // From a base of 7, long range takes 1, short range adds 1 and concentration takes 2 however
  // many ships aim already: 7 - 2 - 1 = 4. A base of 2 would fall to -1 and is held at 0, while 12
  // + 1 stays 13.
  const HitValueCase cases[] = {
      {"medium", 7, 30, 10, 0, 7},
      {"long", 7, 42, 10, 0, 6},
      {"short", 7, 24, 10, 0, 8},
      {"point-blank counts as short once", 7, 21, 11, 0, 8},
      {"concentration", 7, 30, 10, 1, 5},
      {"concentration does not grow", 7, 30, 10, 3, 5},
      {"concentration and long", 7, 42, 10, 1, 4},
      {"clamped at 0", 2, 42, 10, 1, 0},
      {"no upper bound", 12, 24, 10, 0, 13},
  };
  for (const HitValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    GunneryBattle b(1, 1);
    b.place(kBlue, 1, 20, 10, 1);
    b.place(kRed, 1, c.x, c.y, 1);
    b.gun(kBlue, 1).baseHitValue = c.base;
    b.gun(kRed, 1).aimedByCount = c.aimedBy;
    EXPECT_EQ(hitValueAgainst(b.game, kBlue, 1, 1), c.expected);
  }
}

TEST(HitValue, ConcentrationPenaltyIsTheFiringSidesOwn) {
  GunneryBattle b(1, 1);
  b.place(kBlue, 1, 20, 10, 1);
  b.place(kRed, 1, 30, 10, 1);
  // The penalties differ so that reading the wrong side's rule shows: BLUE's shot gives 7 - 3 = 4,
  // RED's 7 - 0 = 7.
  b.game.battle.rules[kBlue].concentrationMod = 3;
  b.game.battle.rules[kRed].concentrationMod = 0;
  b.gun(kRed, 1).aimedByCount = 1;
  b.gun(kRed, 1).baseHitValue = 7;
  b.gun(kBlue, 1).aimedByCount = 1;
  EXPECT_EQ(hitValueAgainst(b.game, kBlue, 1, 1), 4);
  EXPECT_EQ(hitValueAgainst(b.game, kRed, 1, 1), 7);
}

TEST(HitValue, ShownChanceFollowsTheTableAndIsCertainAboveTwelve) {
  GunneryBattle b(1, 1);
  // The percentages match the share of two-dice totals not above the value: 2 gives 1/36, shown as
  // 3, and 7 gives 21/36, shown as 58. Value 13 can occur because the hit value has no upper
  // bound.
  const int values[][2] = {{0, 0}, {1, 0}, {2, 3}, {7, 58}, {11, 97}, {12, 100}, {13, 100}};
  for (const auto& v : values) {
    SCOPED_TRACE(v[0]);
    EXPECT_EQ(shownHitPercent(b.game, v[0]), v[1]);
  }
}

// The automatic choice over a prepared list: which RED ships are in reach
// and how many BLUE ships already aim at each.
struct AutoCase {
  const char* what;
  int redShips, maxShips, concentration;
  std::vector<int> inReach, aimedBy, alive;  // per RED ship 1..redShips
  int expected;
};

TEST(AutomaticChoice, StagesOfGrowingAllowance) {
  // The first stage takes a ship aimed at by fewer than the degree, the second allows one more,
  // and the third drops the limit; the ship must be afloat and in reach throughout. A stage makes
  // maxShips steps, so with five the cursor visits RED 1, 2, 1, 2, 1 and the second stage begins
  // at RED 2.
  const AutoCase cases[] = {
      {"first in reach", 3, 3, 1, {0, 1, 1}, {0, 0, 0}, {1, 1, 1}, 2},
      {"skips a ship at the concentration degree", 3, 3, 1, {1, 1, 1}, {1, 0, 0}, {1, 1, 1}, 2},
      {"degree 2 takes one already aimed at once", 2, 2, 2, {1, 1}, {1, 0}, {1, 1}, 1},
      {"second stage allows one more", 2, 2, 1, {1, 1}, {1, 1}, {1, 1}, 1},
      {"third stage takes any ship in reach", 2, 2, 1, {0, 1}, {0, 5}, {1, 1}, 2},
      {"a sunk ship is never taken", 2, 2, 1, {1, 1}, {0, 3}, {0, 1}, 2},
      {"nothing in reach", 2, 2, 1, {0, 0}, {0, 0}, {1, 1}, 0},
      // Five BLUE ships against two RED: the second stage starts at RED 2
      // (the cursor has gone round the list two and a half times).
      {"cursor runs on into the second stage", 2, 5, 1, {1, 1}, {1, 1}, {1, 1}, 2},
  };
  for (const AutoCase& c : cases) {
    SCOPED_TRACE(c.what);
    GunneryBattle b(c.maxShips, c.redShips);
    b.game.battle.rules[kBlue].concentration = c.concentration;
    for (int t = 1; t <= c.redShips; ++t) {
      b.ship(kRed, t).inReach = c.inReach[t - 1];
      b.gun(kRed, t).aimedByCount = c.aimedBy[t - 1];
      b.ship(kRed, t).status = c.alive[t - 1] ? 2 : 0;
    }
    EXPECT_EQ(chooseTargetAutomatically(b.game, kBlue), c.expected);
  }
}

// RED 1 out of reach, RED 2 in reach, as the listing of the firer leaves them.
struct ClickChoice : testing::Test {
  GunneryBattle b{1, 30};
  ClickChoice() {
    b.game.battle.controlMode = 4;
    for (int t = 1; t <= 30; ++t) b.ship(kRed, t).inReach = false;
    b.ship(kRed, 2).inReach = true;
    b.ship(kRed, 24).inReach = true;
  }
  int choose(int side = kBlue) {
    // No choice returns -1, so it remains if the clicks run out before an answer and cannot be
    // mistaken for 0, holding fire.
    int chosen = -1;
    b.run([&](Game& g) { chosen = chooseTargetByClick(g, side, 1); });
    return chosen;
  }
};

TEST_F(ClickChoice, QuestionAndNoFireButton) {
  b.game.screen.printAt(28, 0, screen::kTextWhite, "XXXXXXXXXXXXXXXXXXXXXXXXXXX");
  b.snapshot([&](const screen::Surface& s) {
    EXPECT_EQ(s.at(388, 0), screen::kDrawingWhite);
    EXPECT_EQ(s.at(460, 17), screen::kDrawingWhite);
    EXPECT_EQ(s.at(389, 1), screen::kDrawingGrey);
    EXPECT_EQ(s.at(459, 16), screen::kDrawingGrey);
  });
  b.click(400, 10);
  EXPECT_EQ(choose(), 0);
  EXPECT_EQ(b.textAt(28, 0, 21), "B  1 番艦の目標は ?  ");
  EXPECT_TRUE(b.showsText(28, 0, "B", screen::kTextCyan));
  EXPECT_TRUE(b.showsText(30, 0, " 1 番艦の目標は ?", screen::kTextWhite));
  EXPECT_TRUE(b.showsText(49, 0, "砲撃せず", screen::kTextYellow));
}

TEST_F(ClickChoice, RedAsksWithItsOwnLetter) {
  b.snapshot([&](const screen::Surface& s) { EXPECT_TRUE(test::cellsMatch(s, 28, 0, "R", screen::kTextRed)); });
  b.click(100, 20);  // BLUE 1's entry, in reach
  b.ship(kBlue, 1).inReach = true;
  EXPECT_EQ(choose(kRed), 1);
}

TEST(ClickChoiceNoFire, ButtonAnswersFromItsSecondPixelRowToItsCorner) {
  // The edges x 388 and 460 belong to the button. Row 0 is part of the drawn frame but does not
  // answer, hence the smallest y of 1.
  const int hits[][2] = {{388, 1}, {460, 17}, {424, 9}};
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit[0]);
    GunneryBattle b(1, 2);
    b.ship(kRed, 2).inReach = true;
    b.click(hit[0], hit[1]);
    int chosen = -1;
    b.run([&](Game& g) { chosen = chooseTargetByClick(g, kBlue, 1); });
    EXPECT_EQ(chosen, 0);
  }
}

TEST_F(ClickChoice, ClicksBesideTheNoFireButtonAreIgnored) {
  b.click(420, 0);  // the button's top edge
  b.click(387, 10);
  b.click(461, 10);
  b.click(340, 36);  // RED 2
  EXPECT_EQ(choose(), 2);
}

TEST_F(ClickChoice, ShipOutOfReachIsNotChosen) {
  b.click(340, 20);  // RED 1's entry, out of reach
  b.click(340, 36);  // RED 2's entry: y 36..53
  EXPECT_EQ(choose(), 2);
}

TEST_F(ClickChoice, ClicksOutsideEveryEntryAreIgnored) {
  // RED 2's entry spans x 335 to 478. Ship 24 is in reach, so the click at (639, 18) would return
  // 24 if its entry ran to the screen's edge.
  const int misses[][2] = {{334, 40}, {479, 40}, {494, 40}, {100, 40}, {639, 18}, {340, 10}};
  for (const auto& m : misses) b.click(m[0], m[1]);
  b.click(478, 53);  // RED 2's entry, bottom right corner
  EXPECT_EQ(choose(), 2);
}

TEST_F(ClickChoice, SecondSubColumnStartsWithShip24) {
  EXPECT_EQ(entryBox(kRed, 24).left, 495);
  b.click(495, 18);
  EXPECT_EQ(choose(), 24);
}

TEST(ClickChoiceSmallList, ClickWhereNoShipIsListedIsIgnored) {
  GunneryBattle small(1, 23);
  small.game.battle.controlMode = 4;
  small.ship(kRed, 5).inReach = true;
  small.click(495, 18);  // where ship 24 would be listed
  // Ship t of the first sub-column starts at y = 18 * t, so 90 is the top pixel row of ship 5.
  small.click(340, 90);  // RED 5
  int chosen = -1;
  small.run([&](Game& g) { chosen = chooseTargetByClick(g, kBlue, 1); });
  EXPECT_EQ(chosen, 5);
}

}  // namespace
}  // namespace kestra::engine
