#include "battle/engine/gunnery_screen.hpp"

#include <string_view>

#include "game.hpp"
#include "screen/number_text.hpp"

namespace kestra::engine {

ListSlot listSlot(int side, int ship) {
  // 0 for ships 1..23 and 1 for 24..46: Red's ship 24 lands at column 60, row 1.
  int half = ship / 24;
  return {40 * side + 20 * half, ship - 23 * half};
}

shell::Rect entryBox(int side, int ship) {
  int left = 320 * side;
  if (ship <= 23) return {left + 15, 18 * ship, left + 158, 18 * ship + 17};
  return {left + 175, 18 * (ship - 23), left + 318, 18 * (ship - 23) + 17};
}

int statusListColour(const ShipRecord& ship) {
  if (!isAlive(ship)) return screen::kTextRed;
  return ship.status == kStatusDamaged ? screen::kTextYellow : screen::kTextCyan;
}

int ownListColour(const Game& game, const ShipRecord& ship) {
  // Tested before the status, so a ship that left the map is blue here but red in the enemy list.
  if (!hasEntered(ship, game.battle.turn) || !isOnMap(ship)) return screen::kTextBlue;
  return statusListColour(ship);
}

int enemyListColour(const Game& game, const ShipRecord& ship) {
  // A ship not yet entered is listed in black: the player does not see it.
  if (!hasEntered(ship, game.battle.turn)) return screen::kTextBlack;
  return statusListColour(ship);
}

void printRightAligned(screen::Surface& surface, int column, int row, int width, long value, int textColour) {
  const screen::NumberChars chars = screen::rightAlignedChars(value, width);
  const std::string_view text = chars;
  surface.printAt(column + width - static_cast<int>(text.size()), row, textColour, text);
}

}  // namespace kestra::engine
