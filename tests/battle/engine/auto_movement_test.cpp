/*
 * Tests how the computer steers a fleet, from single rules up to a whole movement phase.
 * edgeAvoidance, chooseAutoHeading and cellAheadCheck are first called alone on tables of
 * positions; autoLeaderAction, which gives a leader one order per call, is then tried on small
 * fleets. What carries over between calls is the fleet's fleetMoves and fleetTurnState and the
 * leader's movedThisTurn, so a test that acts twice relies on what the first act left there. The
 * scenes start a turn before a leader acts, and the last test runs runMovementPhase and records
 * the steps in which the display pauses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine/auto_movement.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "movement_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using movement_test::Scene;

// Headings run clockwise from 1 (left) to 6 (down-left), so a right turn adds one, a left turn
// takes one, and 1 and 6 are neighbours. A step along 1 or 4 changes x by 2; a diagonal step
// changes x and y by 1 each. The side limits differ by heading: heading 1 turns from x 4 on, the
// diagonals only from x 2. Level headings turn towards the middle rows: at (4,15) left to 6,
// downwards, but at (3,16) right to 2, upwards.
TEST(EdgeAvoidance, TurnsAwayFromTheEdgeAhead) {
  const MoveOrder F = MoveOrder::Forward, L = MoveOrder::TurnLeft, R = MoveOrder::TurnRight;
  struct Case {
    Cell cell;
    int heading;
    MoveOrder order;
  } cases[] = {
      {{40, 0}, 2, L},  {{41, 0}, 3, R},  {{40, 1}, 2, F},  {{41, 1}, 3, F},   // top
      {{40, 31}, 5, L}, {{41, 31}, 6, R}, {{40, 30}, 5, F}, {{41, 30}, 6, F},  // bottom
      {{3, 16}, 1, R},  {{4, 15}, 1, L},  {{5, 16}, 1, F},                     // left, by half
      {{75, 15}, 4, R}, {{75, 16}, 4, L}, {{74, 15}, 4, F},                    // right, by half
      {{2, 9}, 2, R},   {{2, 9}, 6, L},   {{3, 10}, 2, F},  {{3, 10}, 6, F},   // left, diagonals
      {{77, 10}, 3, L}, {{77, 10}, 5, R}, {{76, 9}, 3, F},  {{76, 9}, 5, F},   // right, diagonals
      {{2, 0}, 2, L},   {{77, 0}, 3, R},  {{78, 31}, 5, L}, {{1, 31}, 6, R},   // the corners: top and bottom first
      {{40, 15}, 1, F}, {{0, 15}, 4, F},  {{79, 16}, 1, F}, {{40, 0}, 5, F},   // heading away from the edge
  };
  // In a corner two rules give opposite answers. At (2,0) on heading 2 the left edge alone would
  // say right, as it does at (2,9), while the top edge says left, as at (40,0); the table expects
  // left.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.cell.x << "," << c.cell.y << ") heading " << c.heading);
    EXPECT_EQ(edgeAvoidance(c.cell, headingOfNumber(c.heading)), c.order);
  }
}

// A BLUE leader at (40,15) and one RED ship: closestRange 8.
struct Bearing : Scene {
  // The enemy's own heading matters only when a parallel course is chosen. With the default of 3,
  // a 3 in the stand-off cases is the enemy's course copied, not a bearing.
  explicit Bearing(Cell enemy, int enemyHeading = 3) {
    add(kBlue, 1, 40, 15, 4);
    add(kRed, 1, enemy.x, enemy.y, enemyHeading);
  }
  int wanted() { return headingNumber(chooseAutoHeading(g, kBlue, 1)); }
};

// All these enemies are beyond the stand-off distance, so the wanted heading is simply the
// bearing. Up to 2 rows of difference count as level: (60,13) gives 4, but (60,12), 3 rows up,
// gives 3.
TEST(ChooseAutoHeading, ClosesOnTheEnemyByBearing) {
  struct Case {
    Cell enemy;
    int heading;
  } cases[] = {
      {{60, 10}, 3}, {{60, 12}, 3}, {{60, 13}, 4}, {{60, 17}, 4}, {{60, 18}, 5}, {{20, 12}, 2},
      {{20, 13}, 1}, {{20, 17}, 1}, {{20, 18}, 6}, {{40, 35}, 6}, {{40, 5}, 2},  // straight above or below counts as to
                                                                                 // the left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.enemy.x << "," << c.enemy.y << ")");
    EXPECT_EQ(Bearing(c.enemy).wanted(), c.heading);
  }
}

// Distance here is the column difference plus the row difference, and R is 8. For (50,22) that is
// 10 + 7 = 17, above 16, so the leader closes in on 5. For (48,22) it is 8 + 7 = 15 and the leader
// takes the enemy's heading 3. For (45,22) it is 5 + 7 = 12, so it takes 2, the reverse of the
// bearing 5. Too few rows open the range as well, even at distance 13 or 14.
TEST(ChooseAutoHeading, HoldsTheStandOffDistance) {
  struct Case {
    Cell enemy;
    int heading;
    const char* why;
  } cases[] = {
      {{50, 22}, 5, "distance 17 > 2R: close in"},
      {{40, 24}, 6, "rows 9 > R: close in"},
      {{48, 22}, 3, "distance 15, rows 7: parallel to the enemy"},
      {{46, 22}, 3, "distance 13, rows 7: parallel"},
      {{45, 22}, 2, "distance 12 = 2R - 4: open the range"},
      {{47, 21}, 2, "rows 6 = R - 2: open the range"},
      {{53, 16}, 1, "distance 14, rows 1: open the range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Bearing(c.enemy).wanted(), c.heading);
  }
}

// The last argument is a ship index, not a fleet number: RED's wreck is ship 1 and the live ship
// is ship 2 of the same fleet. Steering by the wreck at x 20 would give A instead of D.
TEST(ChooseAutoHeading, SteersByTheFirstLiveEnemyWhereverItIs) {
  Scene s;
  s.add(kBlue, 1, 40, 15, 4);
  s.add(kRed, 1, 20, 15, 1).status = 0;
  s.add(kRed, 1, 90, 15, 1).entryTurn = 9;  // off the map and not yet entered
  EXPECT_EQ(chooseAutoHeading(s.g, kBlue, 1), Heading::D);
  // RED steers by BLUE's first live ship in the same way.
  EXPECT_EQ(chooseAutoHeading(s.g, kRed, 2), Heading::A);
}

// The enemy lies to the right, so 4 means closing in and 1 means turning away. The limit itself is
// still allowed: 100 salvos keep heading 4, 101 give 1. One ship over the limit is enough, whether
// it is the leader or a follower.
TEST(ChooseAutoHeading, TurnsAwayOnceAShipHasFiredMoreThanTheLimit) {
  struct Case {
    int ship, salvos, heading;
  } cases[] = {{2, 100, 4}, {2, 101, 1}, {1, 101, 1}, {3, 500, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ship " << c.ship << " fired " << c.salvos);
    Scene s;
    s.add(kBlue, 1, 40, 15, 4);
    s.add(kBlue, 1, 38, 15, 4);
    s.add(kBlue, 2, 36, 15, 4);  // another fleet's salvos do not count
    s.add(kRed, 1, 70, 15, 1);
    s.g.battle.rules[kRed].salvoLimit = 0;  // RED's limit is not BLUE's
    s.g.battle.sides[kBlue].gunState[c.ship].salvosFired = c.salvos;
    EXPECT_EQ(headingNumber(chooseAutoHeading(s.g, kBlue, 1)), c.heading);
  }
}

// The leader at (40,15) on heading 4 looks at (42,15). A friend there may still move off, so steps
// 0 and 1 give Wait and step 2 gives Stop; an enemy gives Stop even in step 0. Wrecks never block,
// but a ship that has not entered yet does.
TEST(CellAheadCheck, WaitsForItsOwnShipsEarlyAndStopsOtherwise) {
  const MoveOrder F = MoveOrder::Forward, S = MoveOrder::Wait, E = MoveOrder::Stop;
  struct Case {
    const char* name;
    int side;  // of the ship on the cell ahead
    int status;
    int entryTurn;
    int step;
    MoveOrder order;
  } cases[] = {
      {"nothing ahead", -1, 0, 1, 0, F},
      {"own ship, step 0", kBlue, 2, 1, 0, S},
      {"own ship, step 1", kBlue, 1, 1, 1, S},
      {"own ship, step 2", kBlue, 2, 1, 2, E},
      {"own ship still to enter", kBlue, 2, 9, 1, S},
      {"own wreck", kBlue, 0, 1, 0, F},
      {"enemy, step 0", kRed, 2, 1, 0, E},
      {"enemy wreck", kRed, 0, 1, 0, F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.add(kBlue, 1, 40, 15, 4);
    s.add(kRed, 1, 70, 15, 1);
    if (c.side >= 0) {
      ShipRecord& r = s.add(c.side, 2, 42, 15, 1);
      r.status = c.status;
      r.entryTurn = c.entryTurn;
    }
    s.g.battle.step = c.step;
    EXPECT_EQ(cellAheadCheck(s.g, kBlue, 1), c.order);
  }
}

// Two ships share the cell ahead and would give different orders in step 0: Stop for the enemy,
// Wait for the friend. Stop shows that BLUE's ships are looked through first, even when RED is
// asking. In the second half the cell ahead is (80,15), one column past the map's last.
TEST(CellAheadCheck, TheFirstShipFoundDecidesBlueBeforeRed) {
  Scene s;
  s.add(kBlue, 1, 40, 15, 4);  // BLUE ship on the cell ahead of RED's leader
  s.add(kRed, 1, 42, 15, 1);   // RED's leader
  s.add(kRed, 2, 40, 15, 1);   // and one of RED's own there too
  s.g.battle.step = 0;
  EXPECT_EQ(cellAheadCheck(s.g, kRed, 1), MoveOrder::Stop);
  s.ship(kRed, 2).x = 80;  // off the map: still counts
  s.ship(kRed, 1).x = 82;
  s.ship(kBlue, 1).x = 10;
  EXPECT_EQ(cellAheadCheck(s.g, kRed, 1), MoveOrder::Wait);
}

// A BLUE fleet of two whose leader is at (40,15); RED's first ship at (70,15)
// lies straight ahead along heading D.
struct AutoFleet : Scene {
  // A successor put in another fleet leaves the leader without a column, so the tests that pass
  // fleet 2 see the course rules without the check for a bent column.
  AutoFleet(int heading, int successorHeading, int successorFleet = 1, Cell leader = {40, 15}) {
    add(kBlue, 1, leader.x, leader.y, heading);
    add(kBlue, successorFleet, 20, 25, successorHeading);
    add(kRed, 1, 70, 15, 1);
    startTurn();
  }
  ShipRecord& leader() { return ship(kBlue, 1); }
  void act() { autoLeaderAction(g, kBlue, 1); }
};

// At (3,10) on heading 1 the edge rule asks for a left turn to 6. It is carried out when the
// successor is on 1 or 6 or belongs to another fleet; with a successor on 5 or 2 the leader moves
// forward to (1,10) instead. Either order costs one move and sets movedThisTurn, so a turn on the
// spot counts as having moved.
TEST(AutoLeader, TurnsAwayFromTheLeftEdgeInTheUpperHalf) {
  struct Case {
    int successorHeading, successorFleet;
    bool turns;
  } cases[] = {{1, 1, true}, {6, 1, true}, {3, 2, true}, {5, 1, false}, {2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "successor heading " << c.successorHeading << ", fleet " << c.successorFleet);
    AutoFleet s(1, c.successorHeading, c.successorFleet, {3, 10});
    s.act();
    EXPECT_EQ(s.leader().heading, c.turns ? Heading::F : Heading::A);
    EXPECT_EQ(cellOf(s.leader()), (c.turns ? Cell{3, 10} : Cell{1, 10}));  // a bent column goes on instead
    EXPECT_EQ(s.fleet(kBlue, 1).fleetTurnState, c.turns ? FleetTurnState::Turned : FleetTurnState::None);
    EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 2);
    EXPECT_EQ(s.leader().movesLeft, 2);
    EXPECT_TRUE(s.leader().movedThisTurn);
  }
}

TEST(AutoLeader, ABentColumnGoesStraightFirst) {
  // Wanted course C (the enemy up to the right), one step left of D; the successor still on C.
  Scene s;
  s.add(kBlue, 1, 40, 15, 4);
  s.add(kBlue, 1, 39, 16, 3);
  s.add(kRed, 1, 70, 5, 1);
  ASSERT_TRUE(s.startTurn());
  autoLeaderAction(s.g, kBlue, 1);
  EXPECT_EQ(cellOf(s.ship(kBlue, 1)), (Cell{42, 15}));
  EXPECT_EQ(s.ship(kBlue, 1).heading, Heading::D);
  EXPECT_EQ(s.fleet(kBlue, 1).fleetTurnState, FleetTurnState::HeldStraight);
  // HeldStraight delays the turn by one move only. The successor is still on C, yet the second
  // action turns, because the state left by the first one says the column has already been given
  // its straight step.
  autoLeaderAction(s.g, kBlue, 1);
  EXPECT_EQ(s.ship(kBlue, 1).heading, Heading::C);
  EXPECT_EQ(cellOf(s.ship(kBlue, 1)), (Cell{42, 15}));
  EXPECT_EQ(s.fleet(kBlue, 1).fleetTurnState, FleetTurnState::Turned);
}

// Headings 1 and 4 are three steps apart, so neither side is shorter and one random number
// decides: below 0.5 the leader turns left to 6, from 0.5 on right to 2.
TEST(AutoLeader, OppositeCourseTurnsEitherWayThenStops) {
  struct Case {
    double random;
    int heading;
  } cases[] = {{0.0, 6}, {0.49, 6}, {0.5, 2}, {0.99, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.random);
    AutoFleet s(1, 4, 2);  // heading A with the enemy straight to the right
    s.g.random.script({c.random});
    s.act();
    EXPECT_EQ(headingNumber(s.leader().heading), c.heading);
    EXPECT_EQ(s.g.random.scriptedUsed(), 1u);
    // Two steps off the wanted course now, having moved: the fleet stops.
    s.g.random.script({0.0});
    // No number may be drawn here: from 6 or 2 the error is two steps, which has a definite side.
    // The number scripted just before is there to show that it stays unused.
    s.act();
    EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 0);
    EXPECT_EQ(headingNumber(s.leader().heading), c.heading);
    EXPECT_EQ(cellOf(s.leader()), (Cell{40, 15}));
    EXPECT_EQ(s.g.random.scriptedUsed(), 0u);
  }
}

// A fleet that has not turned yet turns one step towards the wanted course. Once it has turned, an
// error of one step is accepted and the leader goes forward; with an error of two it stops if it
// has moved and goes forward if it has not. Stopping gives up all remaining moves, hence
// fleetMoves 0, while the other orders cost one.
TEST(AutoLeader, OrdersByCourseErrorAndTurnState) {
  // The wanted course is D; heading 4 + e is e steps off it.
  constexpr FleetTurnState kNone = FleetTurnState::None, kHeld = FleetTurnState::HeldStraight,
                           kTurned = FleetTurnState::Turned;
  struct Case {
    int heading;
    FleetTurnState turnState;
    bool moved;
    int headingAfter;
    Cell cellAfter;
    int movesAfter;
    const char* why;
  } cases[] = {
      {5, kNone, false, 4, {40, 15}, 2, "one step right: turn left"},
      {6, kHeld, false, 5, {40, 15}, 2, "two steps right: turn left"},
      {2, kNone, false, 3, {40, 15}, 2, "two steps left: turn right"},
      {3, kNone, false, 4, {40, 15}, 2, "one step left: turn right"},
      {4, kNone, false, 4, {42, 15}, 2, "on course"},
      {5, kTurned, true, 5, {41, 16}, 2, "one step off, turned already: forward"},
      {3, kTurned, true, 3, {41, 14}, 2, "one step off the other way, turned already: forward"},
      {6, kTurned, true, 6, {40, 15}, 0, "two steps off, turned and moved: stop"},
      {2, kTurned, true, 2, {40, 15}, 0, "two steps off the other way: stop"},
      {6, kTurned, false, 6, {39, 16}, 2, "two steps off, not yet moved: forward"},
      {4, kTurned, true, 4, {42, 15}, 2, "on course, turned already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    AutoFleet s(c.heading, 4, 2);
    // Both values are set by hand after the constructor has started the turn, so that combinations
    // such as turned but not moved can be tested in a single action.
    s.fleet(kBlue, 1).fleetTurnState = c.turnState;
    s.leader().movedThisTurn = c.moved ? 1 : 0;
    s.act();
    EXPECT_EQ(headingNumber(s.leader().heading), c.headingAfter);
    EXPECT_EQ(cellOf(s.leader()), c.cellAfter);
    EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, c.movesAfter);
  }
}

// Links two rows of the table above through real state: the first action turns 6 to 5 and records
// Turned, and the second then accepts the remaining step and sails to (41,16).
TEST(AutoLeader, ATwoStepErrorTurnsOnceThenGoesForward) {
  AutoFleet s(6, 4, 2);
  s.act();
  EXPECT_EQ(s.leader().heading, Heading::E);
  s.act();
  EXPECT_EQ(s.leader().heading, Heading::E);
  EXPECT_EQ(cellOf(s.leader()), (Cell{41, 16}));
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 1);
}

// The leader stops only if all conditions hold: it has moved, the next ship index is of its own
// fleet, and that ship is far enough back and on another row. (37,12) is 3 + 3 = 6 away and stops
// it; (38,12) is 2 + 3 = 5 away and does not.
TEST(AutoLeader, WaitsForAColumnThatHasFallenBehind) {
  struct Case {
    Cell behind;
    int behindFleet;
    bool moved;
    bool stops;
  } cases[] = {
      {{37, 12}, 1, true, true},    // distance 6, rows 3
      {{38, 12}, 1, true, false},   // distance 5
      {{34, 15}, 1, true, false},   // rows 0
      {{37, 12}, 2, true, false},   // the next index is of another fleet
      {{37, 12}, 1, false, false},  // the leader has not moved yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.behind.x << "," << c.behind.y << ")");
    AutoFleet s(4, 4, c.behindFleet);
    s.ship(kBlue, 2).x = c.behind.x;
    s.ship(kBlue, 2).y = c.behind.y;
    s.leader().movedThisTurn = c.moved ? 1 : 0;
    s.act();
    EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, c.stops ? 0 : 2);
    EXPECT_EQ(cellOf(s.leader()), (c.stops ? Cell{40, 15} : Cell{42, 15}));
  }
}

TEST(AutoLeader, DoesNothingWithoutAllowance) {
  AutoFleet s(4, 4);
  s.fleet(kBlue, 1).fleetMoves = 0;
  s.act();
  EXPECT_EQ(cellOf(s.leader()), (Cell{40, 15}));
}

// Steps of the movement phase in which a ship was redrawn.
std::vector<int> redrawSteps(Scene& s) {
  std::vector<int> steps;
  // A nonzero display time makes the redraws pause, and each pause is noted with the step then
  // current. The phase has to run to its end, or later steps would be missing from the list.
  s.g.shell.displayTime = 1;
  s.h.platform.onPause = [&](const screen::Surface&, int) { steps.push_back(s.g.battle.step); };
  EXPECT_TRUE(s.runToEnd(runMovementPhase));
  return steps;
}

// A fleet that waits is not redrawn, so the lists name only the step of the Stop. With one move
// and a friend ahead, step 1 leaves no trace and step 2 is noted; an enemy ahead stops the fleet
// in step 1 already.
TEST(AutoLeader, ABlockedCellAheadWaitsInStepOneAndStopsInStepTwo) {
  struct Case {
    const char* name;
    int blockerSide;
    int allowance;
    std::vector<int> redraws;
  } cases[] = {
      {"own ship ahead, one move", kBlue, 1, {2}},   // waits at step 1, stops at step 2
      {"own ship ahead, two moves", kBlue, 2, {2}},  // stops at once at step 2
      {"enemy ahead, one move", kRed, 1, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.add(kBlue, 1, 40, 15, 4, c.allowance);
    // RED's first ship is kept out of the turn so that its own movement adds no redraws to the
    // list.
    s.add(kRed, 1, 70, 15, 1).entryTurn = 9;
    s.add(c.blockerSide, 2, 42, 15, 1).entryTurn = 9;  // still to enter, yet it blocks
    ASSERT_TRUE(s.startTurn());
    EXPECT_EQ(redrawSteps(s), c.redraws);
    EXPECT_EQ(cellOf(s.ship(kBlue, 1)), (Cell{40, 15}));
    EXPECT_EQ(s.ship(kBlue, 1).movedThisTurn, 0);
    EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 0);
  }
}

}  // namespace
}  // namespace kestra::engine
