/*
 * Checks what endOfMovementPhase does to a finished position: collision damage, wiping the screen
 * and tracking which ships entered or left the map. Most tests place ships in a Scene, start the
 * turn and call the phase end directly, without moving anything. The last one plays queued clicks
 * through runMovementPhase first.
 */
#include <gtest/gtest.h>

#include "battle/engine/turn_sequence.hpp"
#include "movement_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using movement_test::Scene;
using test::countPixels;

TEST(Collisions, OnlyForSidesThePlayerMoves) {
  const bool blue[5] = {false, true, true, true, true};
  const bool red[5] = {false, false, true, false, true};
  for (int mode = 0; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    Scene s;
    s.g.battle.controlMode = mode;
    s.add(kBlue, 1, 30, 11, 4);
    s.add(kBlue, 1, 30, 11, 4);
    s.add(kRed, 1, 60, 11, 1);
    s.add(kRed, 1, 60, 11, 1);
    s.add(kRed, 2, 30, 11, 1);  // ships of different sides never collide
    ASSERT_TRUE(s.startTurn());
    endOfMovementPhase(s.g);
    for (int i : {1, 2}) {
      // An intact ship has status 2 and one collision takes it to 1. The array index is the
      // control mode, so in modes 1 and 3 BLUE ships are damaged while stacked RED ships go
      // unharmed.
      EXPECT_EQ(s.ship(kBlue, i).status, blue[mode] ? 1 : 2);
      EXPECT_EQ(s.ship(kRed, i).status, red[mode] ? 1 : 2);
    }
    EXPECT_EQ(s.ship(kRed, 3).status, 2);
  }
}

TEST(Collisions, ThreeOnOneCellMakeTwoPairs) {
  Scene s;
  s.g.battle.controlMode = 1;
  for (int i = 1; i <= 3; ++i) s.add(kBlue, 1, 30, 11, 4);
  s.add(kBlue, 1, 30, 11, 4).entryTurn = 2;  // 4: not yet entered
  s.add(kBlue, 1, 30, 11, 4).status = 0;     // 5: sunk
  s.add(kBlue, 2, -3, 40, 4);                // 6 and 7 meet off the map
  s.add(kBlue, 2, -3, 40, 4);
  s.add(kBlue, 2, 32, 11, 4);  // 8: a cell of its own
  s.add(kRed, 1, 60, 11, 1);
  ASSERT_TRUE(s.startTurn());
  struct Expect {
    // Entry 0 is blank so that the index equals the ship number. Ship 2 belongs to both pairs and
    // loses a point twice, falling from 3 to 1 in firepower and movement and to status 0; ships 1
    // and 3 lose one point each.
    int status, firepower, movement;
  } expected[] = {{}, {1, 2, 2}, {0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {0, 3, 3}, {1, 2, 2}, {1, 2, 2}, {2, 3, 3}};
  endOfMovementPhase(s.g);
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.ship(kBlue, i).status, expected[i].status);
    EXPECT_EQ(s.ship(kBlue, i).firepower, expected[i].firepower);
    EXPECT_EQ(s.ship(kBlue, i).movement, expected[i].movement);
  }
}

TEST(EndOfMovementPhase, ClearsTheScreen) {
  Scene s;
  s.add(kBlue, 1, 30, 11, 4);
  s.add(kRed, 1, 60, 11, 1);
  ASSERT_TRUE(s.startTurn());
  s.g.screen.printAt(55, 14, screen::kTextYellow, "移動力残り");
  endOfMovementPhase(s.g);
  EXPECT_EQ(countPixels(s.g.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432);
  EXPECT_EQ(s.g.screen.textRow(14), std::string(80, ' '));
}

TEST(MapPresence, ShipsEnterAndLeaveTheMap) {
  // Removal needs a live ship that has entered, was OnMap and now stands outside; it then becomes
  // Left with status -100. Row 32 is the first row below the map. Ships that are sunk or enter in
  // a later turn keep their state.
  struct Case {
    const char* name;
    Cell cell;
    MapState mapState;
    int status, entryTurn;
    MapState mapStateAfter;
    int statusAfter;
  } cases[] = {
      {"on the map for the first time", {30, 11}, MapState::NotYet, 2, 1, MapState::OnMap, 2},
      {"still on the map", {30, 11}, MapState::OnMap, 1, 1, MapState::OnMap, 1},
      {"not yet on the map", {-2, 11}, MapState::NotYet, 2, 1, MapState::NotYet, 2},
      {"left the map", {-2, 11}, MapState::OnMap, 1, 1, MapState::Left, -100},
      {"left below the map", {30, 32}, MapState::OnMap, 2, 1, MapState::Left, -100},
      {"sunk off the map", {-2, 11}, MapState::OnMap, 0, 1, MapState::OnMap, 0},
      {"still to enter", {-2, 11}, MapState::OnMap, 2, 2, MapState::OnMap, 2},
      {"on the map, still to enter", {30, 11}, MapState::NotYet, 2, 2, MapState::NotYet, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.add(kRed, 1, 60, 11, 1);
    ShipRecord& r = s.add(kBlue, 1, c.cell.x, c.cell.y, 4);
    r.entryTurn = c.entryTurn;
    ASSERT_TRUE(s.startTurn());
    // Set after startTurn, so the phase end sees exactly the values of the table.
    r.mapState = c.mapState;
    r.status = c.status;
    endOfMovementPhase(s.g);
    EXPECT_EQ(r.mapState, c.mapStateAfter);
    EXPECT_EQ(r.status, c.statusAfter);
  }
}

TEST(MapPresence, OffAndBackOnWithinAPhaseIsNotRemoved) {
  Scene s;
  s.g.battle.controlMode = 1;
  ShipRecord& r = s.add(kBlue, 1, 79, 2, 3);
  r.mapState = MapState::OnMap;
  s.add(kRed, 1, 60, 11, 1).entryTurn = 9;
  ASSERT_TRUE(s.startTurn());
  // Heading C adds (+1,-1) to (79,2), and heading B then adds (-1,-1) to (80,1). The two steps and
  // the turn use up the allowance of 3, so presence is judged just once, at (79,0).
  s.h.click(540, 330);  // forward to (80,1), off the map
  s.h.click(500, 360);  // left, to heading B
  s.h.click(540, 330);  // forward to (79,0), back on
  EXPECT_TRUE(s.runToEnd(runMovementPhase));
  endOfMovementPhase(s.g);
  EXPECT_EQ(cellOf(r), (Cell{79, 0}));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.mapState, MapState::OnMap);
}

}  // namespace
}  // namespace kestra::engine
