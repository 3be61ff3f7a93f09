#include "battle/engine/movement.hpp"
#include "battle/engine/ship_drawing.hpp"
#include "game.hpp"

namespace kestra::engine {

namespace {

// Whether p lies 1, 2 or 3 steps from `from` along the heading.
bool onRay(Cell from, Heading heading, Cell p) {
  Cell d = headingStep(heading);
  for (int k = 1; k <= 3; ++k)
    if (p == Cell{from.x + k * d.x, from.y + k * d.y}) return true;
  return false;
}

}  // namespace

bool hasLiveShipBehind(const Game& game, int side, int ship) {
  const SideState& s = game.battle.sides[side];
  int fleet = fleetNumber(s.ships[ship]);
  // The fleet's ships have consecutive indices: the scan ends at the next fleet.
  for (int j = ship + 1; j <= game.battle.maxShips; ++j) {
    int f = fleetNumber(s.ships[j]);
    if (f > fleet) return false;
    if (f == fleet && isAlive(s.ships[j])) return true;
  }
  return false;
}

FollowAction followPredecessor(Cell self, Heading heading, Cell predecessor, Heading successorHeading) {
  if (predecessor == cellAhead(self, heading)) return FollowAction::Stay;
  if (onRay(self, turnedRight(heading), predecessor)) return FollowAction::TurnRight;
  if (onRay(self, turnedLeft(heading), predecessor)) return FollowAction::TurnLeft;
  // A ship whose own follower is two steps off its course waits for it.
  if (successorHeading == turnedRight(heading, 2) || successorHeading == turnedLeft(heading, 2))
    return FollowAction::Stay;
  return FollowAction::Forward;
}

FollowAction followPredecessor(const Game& game, int side, int ship) {
  const SideState& s = game.battle.sides[side];
  const ShipRecord& me = s.ships[ship];
  return followPredecessor(cellOf(me), me.heading, cellOf(s.ships[me.prevShip]), s.ships[me.nextShip].heading);
}

void followerAction(Game& game, int side, int ship) {
  SideState& s = game.battle.sides[side];
  ShipRecord& me = s.ships[ship];
  // The cheap tests first; none of them changes anything.
  if (me.dropped || me.movesLeft < 1) return;
  if (!isAlive(me) && !hasLiveShipBehind(game, side, ship)) return;
  drawShip(game, side, ship, screen::kDrawingBlack);
  FollowAction action = followPredecessor(game, side, ship);
  auto redraw = [&] {
    if (game.screen.isShown()) game.screen.blanks(51, 17, 28);
    drawShipInStatusColour(game, side, ship);
  };
  if (action == FollowAction::TurnLeft || action == FollowAction::TurnRight) {
    me.turnsMade += 1;
    // A second course change in one turn would break the column: the whole
    // fleet stops for the rest of the turn instead.
    if (me.turnsMade > 1) {
      FleetState& fleet = s.fleets[fleetNumber(me)];
      fleet.fleetTurnState = FleetTurnState::Stopped;
      fleet.fleetMoves = 0;
      me.movesLeft = 0;
      redraw();
      return;
    }
  }
  ShipRecord& ahead = s.ships[me.prevShip];
  if (action == FollowAction::Stay && !isAlive(ahead) && ahead.heading == me.heading) {
    // Closing up over a wreck: it leaves the column and this ship follows the
    // one that was ahead of it.
    action = FollowAction::Forward;
    ahead.dropped = true;
    me.prevShip = ahead.prevShip;
    s.ships[ahead.prevShip].nextShip = ship;
  }
  if (action != FollowAction::Stay) {
    me.movedThisTurn = true;
    if (action == FollowAction::TurnLeft) turnLeft(game, side, ship);
    else if (action == FollowAction::TurnRight) turnRight(game, side, ship);
    else stepForward(game, side, ship);
  }
  redraw();
}

}  // namespace kestra::engine
