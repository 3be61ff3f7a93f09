#include <algorithm>

#include "battle/engine/battle.hpp"
#include "battle/engine/battle_events.hpp"
#include "game.hpp"

namespace kestra::engine {

void takeStartSnapshot(Game& game) {
  for (SideState& side : game.battle.sides) {
    // Every entry 1..46, in use or not.
    for (int i = 1; i <= kMaxShips; ++i) {
      ShipRecord& s = side.ships[i];
      s.startFirepower = s.firepower;
      s.startMovement = s.movement;
      s.startHeading = s.heading;
      s.startX = s.x;
      s.startY = s.y;
    }
    side.shipCount = side.scenarioShipCount;
  }
}

void startBattle(Game& game) {
  game.shell.functionKeyEnabled = true;
  game.battle.endRequested = false;
  for (SideState& side : game.battle.sides) {
    // Every column starts as the ships in index order; the last ship's
    // successor is the spare entry after it.
    for (int i = 1; i <= side.shipCount; ++i) {
      ShipRecord& s = side.ships[i];
      s.dropped = false;
      s.prevShip = i - 1;
      s.nextShip = i + 1;
    }
  }
  game.screen.clear();
  for (SideState& side : game.battle.sides) {
    // Counted afresh, so a replay does not add the fleets a second time.
    side.fleetCount = 0;
    for (int i = 1; i <= side.shipCount; ++i) {
      ShipRecord& s = side.ships[i];
      s.status = kStatusIntact;
      s.mapState = MapState::NotYet;
      side.hitsScored[i] = 0;
      side.hitsTaken[i] = 0;
      if (fleetPosition(s) == 1) ++side.fleetCount;
    }
  }
  game.screen.outlineBox(0, 16, 405, 399, screen::kDrawingLightGrey);
  game.battle.maxShips = std::max(game.battle.sides[kBlue].shipCount, game.battle.sides[kRed].shipCount);
  if (game.battle.listener) game.battle.listener->battleStarted(game);
}

void restoreStartState(Game& game) {
  for (SideState& side : game.battle.sides) {
    for (int i = 1; i <= side.shipCount; ++i) {
      ShipRecord& s = side.ships[i];
      s.firepower = s.startFirepower;
      s.movement = s.startMovement;
      s.heading = s.startHeading;
      s.x = s.startX;
      s.y = s.startY;
      s.inReach = false;
      s.mapState = MapState::NotYet;
      s.dropped = false;
      side.gunState[i].target = 0;
      side.gunState[i].salvosFired = 0;
    }
  }
}

}  // namespace kestra::engine
