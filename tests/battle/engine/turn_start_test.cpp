#include <gtest/gtest.h>

#include "battle/engine/turn_sequence.hpp"
#include "movement_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using movement_test::Scene;
using test::countPixels;

// Pixels of the drawing colour in the 8 x 8 glyph block of a cell.
int glyphPixels(const screen::Surface& s, Cell c, int colour) {
  return countPixels(s, 5 * c.x + 1, 12 * c.y + 15, 5 * c.x + 8, 12 * c.y + 22, colour);
}
// Pixels of the colour in the 2 x 2 wreck marker of a cell.
int markerPixels(const screen::Surface& s, Cell c, int colour) {
  return countPixels(s, 5 * c.x + 4, 12 * c.y + 18, 5 * c.x + 5, 12 * c.y + 19, colour);
}

TEST(TurnStart, HeaderMapAndFirstSide) {
  struct Case {
    double random;
    int firstSide;
  } cases[] = {{0.0, kBlue}, {0.49, kBlue}, {0.5, kRed}, {0.99, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.random);
    Scene s;
    s.add(kBlue, 1, 30, 11, 4);
    s.add(kRed, 1, 70, 11, 1);
    s.g.battle.turn = 4;
    s.g.random.script({c.random});
    EXPECT_TRUE(turnStart(s.g));
    EXPECT_EQ(s.g.battle.turn, 5);
    EXPECT_TRUE(s.h.showsText(55, 0, "TURN   5    移動フェイズ", screen::kTextYellow));
    EXPECT_EQ(s.g.battle.firstSide, c.firstSide);
    EXPECT_EQ(s.g.screen.at(0, 16), screen::kDrawingLightGrey);  // the map frame
    EXPECT_EQ(s.g.screen.at(405, 399), screen::kDrawingLightGrey);
    EXPECT_EQ(s.h.textAt(59, 5, 13), "A           D");  // the rose, drawn across the row
  }
}

TEST(TurnStart, LeadersAndAllowances) {
  Scene s;
  s.g.battle.rules[kBlue].maxSpeed = 4;
  s.add(kBlue, 1, 30, 11, 4, 2).status = 0;  // 1: sunk at the head of fleet 1
  s.add(kBlue, 1, 28, 11, 4, 4);             // 2: the leader
  s.add(kBlue, 1, 26, 11, 4, 3);             // 3: the slowest live ship
  s.add(kBlue, 2, 30, 13, 4, 5).status = 0;  // 4: fleet 2 all sunk
  ShipRecord& dropped = s.add(kBlue, 2, 28, 13, 4, 5);
  dropped.status = 0;
  dropped.dropped = true;
  s.add(kBlue, 3, 30, 15, 4, 5);  // 6: fleet 3 faster than the side may go
  s.add(kBlue, 3, 28, 15, 4, 5);
  s.add(kBlue, 4, 30, 17, 4, 3).status = 0;  // 8: the last fleet all sunk
  s.add(kRed, 1, 70, 11, 1, 5);
  s.add(kRed, 1, 72, 11, 1, 2);
  s.add(kRed, 2, 70, 13, 1, 3).entryTurn = 3;  // not yet entered: a leader all the same
  for (SideState& side : s.g.battle.sides)
    for (FleetState& f : side.fleets) f = {9, 9, FleetTurnState::Stopped, true};
  ASSERT_TRUE(s.startTurn());
  struct Expect {
    int side, fleet, leader, moves;
  } expected[] = {
      {kBlue, 1, 2, 3}, {kBlue, 2, 0, -2}, {kBlue, 3, 6, 4}, {kBlue, 4, 0, -2}, {kRed, 1, 1, 2}, {kRed, 2, 3, 3},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(::testing::Message() << "side " << e.side << " fleet " << e.fleet);
    EXPECT_EQ(s.fleet(e.side, e.fleet).fleetLeader, e.leader);
    EXPECT_EQ(s.fleet(e.side, e.fleet).fleetMoves, e.moves);
    EXPECT_EQ(s.fleet(e.side, e.fleet).fleetTurnState, FleetTurnState::None);
  }
  EXPECT_EQ(s.fleet(kBlue, 46).fleetLeader, 0);
  EXPECT_EQ(s.g.battle.sides[kBlue].liveCount, 4);
  EXPECT_EQ(s.g.battle.sides[kRed].liveCount, 3);  // the ship still to enter counts
}

TEST(TurnStart, RedrawsShipsWrecksAndNothingElse) {
  Scene s;
  s.add(kBlue, 1, 10, 5, 4);                 // 1 intact
  s.add(kBlue, 1, 20, 5, 1).status = 1;      // 2 damaged
  s.add(kBlue, 2, 30, 5, 4).status = 0;      // 3 sunk ahead of its fleet's leader
  s.add(kBlue, 2, 40, 5, 4);                 // 4 the leader
  s.add(kBlue, 2, 50, 5, 4).status = 0;      // 5 a wreck: ship 6 behind it lives
  s.add(kBlue, 2, 60, 5, 4);                 // 6
  s.add(kBlue, 2, 70, 5, 4).status = 0;      // 7 sunk at the tail
  s.add(kBlue, 3, 10, 15, 4).entryTurn = 2;  // 8 not yet entered
  s.add(kBlue, 3, -2, 15, 4).entryTurn = 2;
  s.add(kBlue, 4, -2, 17, 4);  // 10 off the map
  ShipRecord& dropped = s.add(kBlue, 5, 10, 25, 4);
  dropped.status = 0;
  dropped.dropped = true;
  s.add(kBlue, 5, 14, 25, 4);            // 12
  s.add(kRed, 1, 70, 25, 1);             // RED intact
  s.add(kRed, 1, 74, 25, 1).status = 1;  // RED damaged
  s.g.shell.displayTime = 3;
  ASSERT_TRUE(s.startTurn());
  const screen::Surface& screen = s.g.screen;
  EXPECT_EQ(glyphPixels(screen, {10, 5}, 3), 30);
  EXPECT_EQ(glyphPixels(screen, {20, 5}, 11), 30);
  EXPECT_EQ(glyphPixels(screen, {30, 5}, 0), 64);
  EXPECT_EQ(glyphPixels(screen, {40, 5}, 3), 30);
  EXPECT_EQ(markerPixels(screen, {50, 5}, 13), 4);
  EXPECT_EQ(glyphPixels(screen, {50, 5}, 0), 60);
  EXPECT_EQ(glyphPixels(screen, {60, 5}, 3), 30);
  EXPECT_EQ(glyphPixels(screen, {70, 5}, 0), 64);
  EXPECT_EQ(glyphPixels(screen, {10, 15}, 0), 64);
  EXPECT_EQ(glyphPixels(screen, {10, 25}, 0), 64);
  EXPECT_EQ(glyphPixels(screen, {14, 25}, 3), 30);
  EXPECT_EQ(glyphPixels(screen, {70, 25}, 5), 30);
  EXPECT_EQ(glyphPixels(screen, {74, 25}, 7), 30);
  // One pause per glyph drawn; markers and ships left out cost none.
  EXPECT_EQ(s.h.platform.pauseCount(), 7);
}

TEST(TurnStart, ResetsTheShipsForTheTurn) {
  Scene s;
  s.add(kBlue, 1, 30, 11, 4, 4);
  s.add(kBlue, 1, 28, 11, 4, 2).status = 0;
  s.add(kBlue, 1, 26, 11, 4, 3);
  s.add(kBlue, 2, 30, 15, 4, 3).entryTurn = 2;
  s.add(kRed, 1, 70, 11, 1);
  for (int i = 1; i <= 4; ++i) {
    ShipRecord& r = s.ship(kBlue, i);
    r.movesLeft = 7;
    r.turnsMade = 1;
    r.movedThisTurn = true;
  }
  s.fleet(kBlue, 46).fleetTurnState = FleetTurnState::Turned;
  ASSERT_TRUE(s.startTurn());
  const int movesLeft[] = {0, 4, 5, 3, 7};  // a sunk ship gets 5; a ship still to enter keeps its values
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.ship(kBlue, i).movesLeft, movesLeft[i]);
    EXPECT_EQ(s.ship(kBlue, i).turnsMade, i == 4 ? 1 : 0);
    EXPECT_EQ(s.ship(kBlue, i).movedThisTurn, i == 4 ? 1 : 0);
  }
  EXPECT_EQ(s.fleet(kBlue, 46).fleetTurnState, FleetTurnState::None);
}

TEST(TurnStart, EndsTheBattleWhenASideHasNoLiveShip) {
  for (int beaten : {kBlue, kRed}) {
    SCOPED_TRACE(beaten);
    Scene s;
    s.add(kBlue, 1, 30, 11, 4);
    s.add(kRed, 1, 70, 11, 1);
    s.add(kRed, 1, 72, 11, 1);
    for (int i = 1; i <= s.g.battle.sides[beaten].shipCount; ++i) s.ship(beaten, i).status = i == 1 ? -100 : 0;
    s.ship(1 - beaten, 1).movesLeft = 0;
    s.fleet(1 - beaten, 1).fleetTurnState = FleetTurnState::Turned;
    s.g.battle.turn = 6;
    s.g.random.script({0.3});
    EXPECT_FALSE(turnStart(s.g));
    EXPECT_TRUE(s.h.showsText(55, 0, "TURN   7    移動フェイズ", screen::kTextYellow));
    Cell survivor = cellOf(s.ship(1 - beaten, 1));
    EXPECT_EQ(glyphPixels(s.g.screen, survivor, beaten == kBlue ? 5 : 3), 30);  // the map is redrawn first
    // The rest of the turn start is not done.
    EXPECT_EQ(s.ship(1 - beaten, 1).movesLeft, 0);
    EXPECT_EQ(s.fleet(1 - beaten, 1).fleetTurnState, FleetTurnState::Turned);
  }
}

TEST(TurnStart, TheWreckScanEndsAtTheNextFleet) {
  Scene s;
  s.add(kBlue, 1, 30, 11, 4);
  s.add(kBlue, 1, 28, 11, 4).status = 0;  // sunk at the tail of fleet 1
  s.add(kBlue, 2, 30, 15, 4);
  for (int i = 1; i <= 5; ++i) s.add(kRed, 1, 70 - 2 * i, 11, 1);
  // A spare BLUE entry left over from an earlier scenario, inside maxShips.
  ShipRecord& spare = s.ship(kBlue, 5);
  spare.fleetCode = 102;
  spare.status = 2;
  ASSERT_TRUE(s.startTurn());
  EXPECT_EQ(markerPixels(s.g.screen, {28, 11}, 13), 0);
}

TEST(TurnStart, ASideStillToEnterIsAlive) {
  Scene s;
  s.add(kBlue, 1, 30, 11, 4);
  s.add(kRed, 1, 70, 11, 1).entryTurn = 5;
  EXPECT_TRUE(s.startTurn());
  EXPECT_EQ(s.fleet(kRed, 1).fleetLeader, 1);
  EXPECT_EQ(glyphPixels(s.g.screen, {70, 11}, 5), 0);
}

}  // namespace
}  // namespace kestra::engine
