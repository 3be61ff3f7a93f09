#include "battle/engine/battle_events.hpp"
#include "battle/engine/hex_map.hpp"
#include "battle/engine/movement.hpp"
#include "battle/engine/ship_drawing.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "game.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

// Each fleet's leader is its first live ship; its allowance is the smallest
// movement among its live ships, capped by the side's top speed. A fleet
// without a live ship gets -2 and takes no part in movement.
void assignLeadersAndAllowances(Game& game, int side) {
  SideState& s = game.battle.sides[side];
  int maxSpeed = game.battle.rules[side].maxSpeed;
  int k = 1;  // the fleet being counted
  int n = 0;  // its live ships seen so far
  int lastFleet = 0;
  for (int i = 1; i <= game.battle.maxShips; ++i) {
    if (i > s.shipCount) continue;
    ShipRecord& ship = s.ships[i];
    int f = fleetNumber(ship);
    lastFleet = f;
    s.fleets[f].lastShip = i;
    auto fleetChange = [&] {
      if (f <= k) return;
      k = f;
      if (n == 0) s.fleets[f - 1].fleetMoves = -2;
      else n = 0;
    };
    if (ship.dropped) {
      fleetChange();
      continue;
    }
    FleetState& fleet = s.fleets[f];
    if (isAlive(ship) && fleet.fleetLeader == 0) {
      fleet.fleetLeader = i;
      fleet.fleetMoves = ship.movement;
    }
    fleetChange();
    if (!isAlive(ship)) continue;
    ++n;
    if (ship.movement < fleet.fleetMoves) fleet.fleetMoves = ship.movement;
    if (maxSpeed < fleet.fleetMoves) fleet.fleetMoves = maxSpeed;
  }
  if (n == 0) s.fleets[lastFleet].fleetMoves = -2;
}

// Every ship that has entered and stands on the map from its fleet's leader
// back; a wreck as its marker, a sunk ship at the tail of its fleet not at all.
void redrawShips(Game& game, int side) {
  const SideState& s = game.battle.sides[side];
  for (int i = 1; i <= game.battle.maxShips; ++i) {
    if (i > s.shipCount) continue;
    const ShipRecord& ship = s.ships[i];
    if (!hasEntered(ship, game.battle.turn) || !isOnMap(ship) || ship.dropped ||
        i < s.fleets[fleetNumber(ship)].fleetLeader)
      continue;
    Pixel origin = cellToPixel(cellOf(ship));
    if (isAlive(ship)) drawGlyph(game, ship.heading, origin.x, origin.y, shipColour(side, ship.status));
    else if (game.screen.isShown() && hasLiveShipBehind(game, side, i))
      game.screen.fillBox(origin.x + 4, origin.y + 4, origin.x + 5, origin.y + 5, screen::kDrawingYellow);
  }
}

void resetShipsForTurn(Game& game, int side) {
  SideState& s = game.battle.sides[side];
  for (int i = 1; i <= s.shipCount; ++i) {
    ShipRecord& ship = s.ships[i];
    if (!hasEntered(ship, game.battle.turn)) continue;
    // A wreck may have to catch up with its column: it gets the most any ship has.
    ship.movesLeft = isAlive(ship) ? ship.movement : 5;
    ship.turnsMade = 0;
    ship.movedThisTurn = false;
  }
}

}  // namespace

bool turnStart(Game& game) {
  BattleState& b = game.battle;
  screen::Surface& screen = game.screen;
  if (b.listener) b.listener->turnBeginning(game);
  b.turn += 1;
  if (screen.isShown()) {
    screen.printAt(55, 0, screen::kTextYellow, text::of(game, text::Id::turnLabel));
    screen.printNumber(b.turn);
    screen.print(text::of(game, text::Id::movementPhase));
    drawSeaMap(game);
  }
  b.firstSide = static_cast<int>(game.random.uniform() * 2);
  for (SideState& s : b.sides) {
    for (int f = 1; f < kFleetEntries; ++f) s.fleets[f].fleetLeader = s.fleets[f].lastShip = 0;
    s.liveCount = 0;
    for (int i = 1; i <= s.shipCount; ++i)
      if (isAlive(s.ships[i])) s.liveCount += 1;
  }
  if (b.listener) b.listener->turnStarted(game);
  for (int side : {kBlue, kRed}) assignLeadersAndAllowances(game, side);
  for (int side : {kBlue, kRed}) redrawShips(game, side);
  // The end test sits after the redraw: the header already shows the next turn.
  if (b.sides[kBlue].liveCount < 1 || b.sides[kRed].liveCount < 1) return false;
  for (int side : {kBlue, kRed}) resetShipsForTurn(game, side);
  for (SideState& s : b.sides)
    for (int f = 1; f < kFleetEntries; ++f) s.fleets[f].fleetTurnState = FleetTurnState::None;
  return true;
}

}  // namespace kestra::engine
