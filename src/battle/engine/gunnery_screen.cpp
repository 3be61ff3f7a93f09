#include "battle/engine/gunnery_screen.hpp"

#include <string>

#include "game.hpp"
#include "screen/number_text.hpp"

namespace kestra::engine {

ListSlot listSlot(int side, int ship) {
  int half = ship / 24;
  return {40 * side + 20 * half, ship - 23 * half};
}

shell::Rect entryBox(int side, int ship) {
  int left = 320 * side;
  if (ship <= 23) return {left + 15, 18 * ship, left + 158, 18 * ship + 17};
  return {left + 175, 18 * (ship - 23), left + 318, 18 * (ship - 23) + 17};
}

int statusListColour(const ShipRecord& ship) {
  if (!isAlive(ship)) return 2;
  return ship.status == kStatusDamaged ? 6 : 5;
}

int ownListColour(const Game& game, const ShipRecord& ship) {
  if (!hasEntered(ship, game.battle.turn) || !isOnMap(ship)) return 1;
  return statusListColour(ship);
}

int enemyListColour(const Game& game, const ShipRecord& ship) {
  // A ship not yet entered is listed in black: the player does not see it.
  if (!hasEntered(ship, game.battle.turn)) return 0;
  return statusListColour(ship);
}

void printRightAligned(screen::Surface& surface, int column, int row, int width, long value, int textColour) {
  std::string text = screen::rightAligned(value, width);
  surface.printAt(column + width - static_cast<int>(text.size()), row, textColour, text);
}

}  // namespace kestra::engine
