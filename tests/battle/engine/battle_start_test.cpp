/*
 * Checks how a battle is set up and how it is put back for a replay. takeStartSnapshot copies each
 * ship's ratings, heading and position into its start fields and takes over the scenario's ship
 * count; startBattle links the ships, counts the fleets, clears earlier results and draws the map
 * frame; restoreStartState copies the start fields back. The order matters: the snapshot comes
 * before play, and a restore must be followed by startBattle, because only that makes the ships
 * intact again.
 */
#include <gtest/gtest.h>

#include "battle/engine/battle.hpp"
#include "support/harness.hpp"

namespace kestra::engine {
namespace {

using test::countPixels;
using test::Harness;

// Ships 1..count of a side in fleets of `perFleet`, with distinct ratings and
// positions so that every copy can be told apart.
void fillSide(Game& game, int side, int count, int perFleet) {
  // Both counts are set, so startBattle can be tested without taking a snapshot first.
  SideState& s = game.battle.sides[side];
  s.scenarioShipCount = count;
  s.shipCount = count;
  for (int i = 1; i <= count; ++i) {
    ShipRecord& r = s.ships[i];
    // The code is the fleet number times 100 plus the place in the fleet, both from 1. With fleets
    // of 4, ship 5 gets 201 and ship 46 gets 1202, the second ship of the twelfth fleet.
    r.fleetCode = ((i - 1) / perFleet + 1) * 100 + (i - 1) % perFleet + 1;
    r.firepower = i % 5;
    r.movement = 2 + i % 4;
    r.heading = headingOfNumber(1 + i % 6);
    r.x = i;
    r.y = 30 - i % 30;
    // Damaged on purpose: startBattle has to raise it to 2, which would not show if the ships were
    // intact already.
    r.status = 1;
  }
}

// Entries 1 to 46 are copied whatever the ship count is: BLUE has 3 ships, yet its entries 4 and
// 46 get start values too.
TEST(TakeStartSnapshot, CopiesAllEntriesAndTakesTheShipCount) {
  Harness h;
  Game& g = h.game;
  for (int side : {kBlue, kRed}) {
    for (int i = 0; i < kShipEntries; ++i) {
      ShipRecord& r = g.battle.sides[side].ships[i];
      r.firepower = 10 + i;
      r.movement = 100 + i;
      r.heading = headingOfNumber(1 + i % 6);
      r.x = 200 + i;
      r.y = 300 + i;
    }
  }
  g.battle.sides[kBlue].scenarioShipCount = 3;
  g.battle.sides[kRed].scenarioShipCount = 46;
  takeStartSnapshot(g);
  for (int side : {kBlue, kRed}) {
    SCOPED_TRACE(side);
    for (int i : {1, 4, 46}) {  // in use by BLUE or not
      SCOPED_TRACE(i);
      const ShipRecord& r = g.battle.sides[side].ships[i];
      EXPECT_EQ(r.startFirepower, 10 + i);
      EXPECT_EQ(r.startMovement, 100 + i);
      EXPECT_EQ(headingNumber(r.startHeading), 1 + i % 6);
      EXPECT_EQ(r.startX, 200 + i);
      EXPECT_EQ(r.startY, 300 + i);
    }
    // These two entries lie outside the ship numbers. They were filled like the others, entry 0
    // with firepower 10, so a start value of 0 shows that they were passed over.
    for (int i : {0, 47}) {
      const ShipRecord& r = g.battle.sides[side].ships[i];
      EXPECT_EQ(r.startFirepower, 0);
      EXPECT_EQ(r.startX, 0);
    }
  }
  EXPECT_EQ(g.battle.sides[kBlue].shipCount, 3);
  EXPECT_EQ(g.battle.sides[kRed].shipCount, 46);
}

// The links run through the whole side and do not stop between fleets: ship 5 opens the second
// fleet but has ship 4 before it. Code that follows nextShip must compare fleets itself. The
// fields are filled with leftovers first so that each reset can be seen.
TEST(StartBattle, LinksColumnsAndMarksShipsIntact) {
  Harness h;
  Game& g = h.game;
  fillSide(g, kBlue, 46, 4);  // fleets of 4: 12 fleets, the last of 2 ships
  fillSide(g, kRed, 5, 3);    // 2 fleets
  for (int side : {kBlue, kRed}) {
    for (ShipRecord& r : g.battle.sides[side].ships) {
      r.mapState = MapState::Left;
      r.dropped = true;
      r.prevShip = 9;
      r.nextShip = 9;
    }
    g.battle.sides[side].hitsScored.fill(3);  // the tally of an earlier battle
    g.battle.sides[side].hitsTaken.fill(4);
  }
  startBattle(g);
  EXPECT_TRUE(g.shell.functionKeyEnabled);
  for (int side : {kBlue, kRed}) {
    const SideState& s = g.battle.sides[side];
    for (int i = 1; i <= s.shipCount; ++i) {
      SCOPED_TRACE(testing::Message() << "side " << side << " ship " << i);
      EXPECT_EQ(s.ships[i].prevShip, i - 1);
      EXPECT_EQ(s.ships[i].nextShip, i + 1);
      EXPECT_FALSE(s.ships[i].dropped);
      EXPECT_EQ(s.ships[i].status, 2);
      EXPECT_EQ(s.ships[i].mapState, MapState::NotYet);
      EXPECT_EQ(s.hitsScored[i], 0);
      EXPECT_EQ(s.hitsTaken[i], 0);
    }
  }
  // The last BLUE ship's successor is entry 47, which holds no ship.
  const SideState& blue = g.battle.sides[kBlue];
  // The last link points one past the last ship. With a full side that is entry 47, whose heading
  // 0 and status 0 match no live ship, so following the link still reads an existing entry.
  EXPECT_EQ(blue.ships[46].nextShip, 47);
  EXPECT_EQ(headingNumber(blue.ships[47].heading), 0);
  EXPECT_EQ(blue.ships[47].status, 0);
  // RED's spare entries are left alone.
  const SideState& red = g.battle.sides[kRed];
  EXPECT_EQ(red.ships[5].nextShip, 6);
  EXPECT_EQ(red.ships[6].status, 0);
  EXPECT_EQ(red.ships[6].mapState, MapState::Left);
  EXPECT_EQ(red.ships[6].prevShip, 9);
  EXPECT_EQ(blue.fleetCount, 12);
  EXPECT_EQ(red.fleetCount, 2);
  // The larger of the two ship counts, 46 against 5.
  EXPECT_EQ(g.battle.maxShips, 46);
}

// Text and drawing are soiled separately, since both have to be cleared. The frame runs from
// (0,16) to (405,399), which makes sides of 406 and 384 pixels.
TEST(StartBattle, ClearsTheScreenAndDrawsTheMapFrame) {
  Harness h;
  Game& g = h.game;
  fillSide(g, kBlue, 2, 2);
  fillSide(g, kRed, 3, 1);
  g.screen.printAt(60, 10, screen::kTextWhite, "TURN");
  g.screen.fillBox(100, 100, 120, 120, screen::kDrawingRed);
  startBattle(g);
  EXPECT_EQ(g.screen.textRow(10).find("TURN"), std::string::npos);
  EXPECT_EQ(countPixels(g.screen, 0, 0, 639, 431, screen::kDrawingRed), 0);
  EXPECT_EQ(countPixels(g.screen, 0, 16, 405, 16, screen::kDrawingLightGrey), 406);
  EXPECT_EQ(countPixels(g.screen, 0, 399, 405, 399, screen::kDrawingLightGrey), 406);
  EXPECT_EQ(countPixels(g.screen, 0, 16, 0, 399, screen::kDrawingLightGrey), 384);
  EXPECT_EQ(countPixels(g.screen, 405, 16, 405, 399, screen::kDrawingLightGrey), 384);
  // The four corners belong to two sides each and are taken off once: 812 + 768 - 4 = 1576. An
  // equal count over the whole screen means that nothing else is drawn in this colour.
  EXPECT_EQ(countPixels(g.screen, 0, 0, 639, 431, screen::kDrawingLightGrey), 2 * 406 + 2 * 384 - 4);
  EXPECT_EQ(g.battle.maxShips, 3);
  EXPECT_EQ(g.battle.sides[kRed].fleetCount, 3);
}

// Adding to the old count would give 4 and 6 fleets on the second start instead of 2 and 3.
TEST(StartBattle, ReplayCountsTheFleetsAfresh) {
  Harness h;
  Game& g = h.game;
  fillSide(g, kBlue, 6, 3);
  fillSide(g, kRed, 6, 2);
  startBattle(g);
  startBattle(g);
  EXPECT_EQ(g.battle.sides[kBlue].fleetCount, 2);
  EXPECT_EQ(g.battle.sides[kRed].fleetCount, 3);
}

// Changes every field a battle can touch here and then looks at the two steps of a replay one
// after the other, to show which of them resets what.
TEST(RestoreStartState, PutsShipsBackOnTheirStartCells) {
  Harness h;
  Game& g = h.game;
  fillSide(g, kBlue, 3, 3);
  fillSide(g, kRed, 2, 2);
  takeStartSnapshot(g);
  startBattle(g);
  // The battle: RED ship 2 sank after moving and firing; BLUE ship 1 left the map.
  auto play = [](SideState& s, int i) {
    ShipRecord& r = s.ships[i];
    r.firepower = 0;
    r.movement = 1;
    r.heading = turnedRight(r.heading);
    r.x = 90;
    r.y = -4;
    // Ship 1 gets -100, the status used here for having left the map, and ship 2 gets 0 for sunk,
    // so both ways out of the battle are covered.
    r.status = i == 1 ? -100 : 0;
    r.inReach = true;
    r.mapState = MapState::Left;
    r.dropped = true;
    // The last two values, 2 and 11, are aimedByCount and baseHitValue, which the restore leaves
    // as they are; the target and the salvos fired before them go back to 0.
    s.gunState[i] = {7, 3, 2, 11};
  };
  play(g.battle.sides[kBlue], 1);
  play(g.battle.sides[kRed], 2);
  SideState spare = g.battle.sides[kRed];
  spare.ships[3].x = 55;  // above RED's ship count: not restored
  // Start x differs from x, so a restore that went past RED's two ships would turn 55 into 5.
  spare.ships[3].startX = 5;
  g.battle.sides[kRed].ships[3] = spare.ships[3];

  restoreStartState(g);
  for (auto [side, i] : {std::pair{kBlue, 1}, {kRed, 2}}) {
    SCOPED_TRACE(testing::Message() << "side " << side << " ship " << i);
    const SideState& s = g.battle.sides[side];
    const ShipRecord& r = s.ships[i];
    EXPECT_EQ(r.firepower, i % 5);
    EXPECT_EQ(r.movement, 2 + i % 4);
    EXPECT_EQ(headingNumber(r.heading), 1 + i % 6);
    EXPECT_EQ(r.x, i);
    EXPECT_EQ(r.y, 30 - i);
    EXPECT_FALSE(r.inReach);
    EXPECT_EQ(r.mapState, MapState::NotYet);
    EXPECT_FALSE(r.dropped);
    EXPECT_EQ(s.gunState[i].target, 0);
    EXPECT_EQ(s.gunState[i].salvosFired, 0);
    // Rows 2 and 3 are recomputed by the gunnery phase itself.
    EXPECT_EQ(s.gunState[i].aimedByCount, 2);
    EXPECT_EQ(s.gunState[i].baseHitValue, 11);
  }
  EXPECT_EQ(g.battle.sides[kRed].ships[3].x, 55);
  // The state waits for the battle start to make the ships intact again.
  EXPECT_EQ(g.battle.sides[kBlue].ships[1].status, -100);
  startBattle(g);
  EXPECT_EQ(g.battle.sides[kBlue].ships[1].status, 2);
  EXPECT_EQ(g.battle.sides[kRed].ships[2].status, 2);
  EXPECT_EQ(g.battle.sides[kRed].ships[2].mapState, MapState::NotYet);
}

}  // namespace
}  // namespace kestra::engine
