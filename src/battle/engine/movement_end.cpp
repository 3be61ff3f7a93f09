#include "battle/engine/battle_events.hpp"
#include "battle/engine/movement.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "game.hpp"

namespace kestra::engine {

namespace {

bool takesPart(const Game& game, const ShipRecord& ship) { return isAlive(ship) && hasEntered(ship, game.battle.turn); }

void tellStatusChange(Game& game, int side, int ship, StatusChange change) {
  if (game.battle.listener) game.battle.listener->statusChanged(game, {side, ship, change, 0});
}

// Ships the player moved onto one cell damage each other; each ship collides
// at most once as the first of a pair, so three on a cell make two pairs.
void resolveCollisions(Game& game, int side) {
  SideState& s = game.battle.sides[side];
  for (int i = 1; i <= s.shipCount; ++i) {
    ShipRecord& first = s.ships[i];
    if (!takesPart(game, first)) continue;
    for (int j = i + 1; j <= s.shipCount; ++j) {
      ShipRecord& second = s.ships[j];
      if (!takesPart(game, second) || cellOf(second) != cellOf(first)) continue;
      for (int k : {i, j}) {
        ShipRecord& hit = s.ships[k];
        hit.status -= 1;
        hit.firepower -= 1;
        hit.movement -= 1;
        tellStatusChange(game, side, k, isAlive(hit) ? StatusChange::Damaged : StatusChange::Sunk);
      }
      break;
    }
  }
}

// Only where a ship stands at the end of the phase counts: one that was on
// the map and is now off it has left the battle.
void updateMapPresence(Game& game, int side) {
  SideState& s = game.battle.sides[side];
  for (int i = 1; i <= s.shipCount; ++i) {
    ShipRecord& ship = s.ships[i];
    if (!takesPart(game, ship) || ship.mapState == MapState::Left) continue;
    if (!isOnMap(ship) && ship.mapState == MapState::OnMap) {
      ship.mapState = MapState::Left;
      ship.status = kStatusRemoved;
      tellStatusChange(game, side, i, StatusChange::LeftMap);
    } else if (isOnMap(ship) && ship.mapState == MapState::NotYet) {
      ship.mapState = MapState::OnMap;
    }
  }
}

}  // namespace

void endOfMovementPhase(Game& game) {
  for (int side : {kBlue, kRed})
    if (movesByHand(game.battle, side)) resolveCollisions(game, side);
  game.screen.clear();
  for (int side : {kBlue, kRed}) updateMapPresence(game, side);
}

}  // namespace kestra::engine
