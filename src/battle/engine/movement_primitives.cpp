#include "battle/engine/movement.hpp"

#include "game.hpp"

namespace kestra::engine {

namespace {
// Every step and every turn costs the ship one point and keeps the movement
// phase going for another cycle.
ShipRecord& spendMove(Game& game, int side, int ship) {
  ShipRecord& s = game.battle.sides[side].ships[ship];
  s.movesLeft -= 1;
  game.battle.movedInCycle = true;
  return s;
}
}  // namespace

void stepForward(Game& game, int side, int ship) {
  ShipRecord& s = spendMove(game, side, ship);
  Cell next = cellAhead(cellOf(s), s.heading);
  s.x = next.x;
  s.y = next.y;
}

void turnLeft(Game& game, int side, int ship) {
  ShipRecord& s = spendMove(game, side, ship);
  s.heading = turnedLeft(s.heading);
}

void turnRight(Game& game, int side, int ship) {
  ShipRecord& s = spendMove(game, side, ship);
  s.heading = turnedRight(s.heading);
}

}  // namespace kestra::engine
