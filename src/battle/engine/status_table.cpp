#include "battle/engine/gunnery.hpp"
#include "battle/engine/gunnery_screen.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

// The colour of a ship's line; a sunk or removed ship is settled at status 0.
int statusTableColour(const Game& game, ShipRecord& ship) {
  if (!hasEntered(ship, game.battle.turn)) return screen::kTextBlack;
  if (!isAlive(ship)) ship.status = kStatusSunk;
  return statusListColour(ship);
}

void printShipLine(Game& game, int side, int i, int base) {
  screen::Surface& s = game.screen;
  ShipRecord& ship = game.battle.sides[side].ships[i];
  int colour = statusTableColour(game, ship);
  int column = i <= 23 ? base : 40;
  int row = i <= 23 ? i : i - 23;
  s.printAt(column, row, colour, screen::numberText(i));
  s.printAt(column + 4, row, colour, game.battle.sides[side].shipName[i]);
  // Firepower to deck armour, shown one above the stored ratings.
  for (int f = 1; f <= 5; ++f)
    s.printAt(column + 19 + 3 * f, row, colour, screen::numberText(ship.*kShownRatings[f - 1] + 1));
  s.printAt(column + 38, row, colour, screen::rightAligned(ship.movement, 1));
}

}  // namespace

void showStatusTable(Game& game) {
  screen::Surface& s = game.screen;
  // Up to 23 ships a side share one screen; more need a screen each.
  bool shared = game.battle.maxShips < 24;
  s.clear();
  for (int side : {kBlue, kRed}) {
    int base = 40 * side;
    if (!shared) {
      s.clear();
      base = 0;
    }
    s.printAt(11, 0, screen::kTextYellow, text::of(game, text::Id::statusHeading));
    for (int i = 1; i <= game.battle.sides[side].shipCount; ++i) printShipLine(game, side, i, base);
    if (!shared) shell::displayWait(game);
  }
  if (shared) shell::displayWait(game);
}

bool endOfTurnTest(Game& game) {
  // The live counts are those of this turn's start: a side that lost its last
  // ship in this gunnery phase ends the battle at the next turn start.
  if (game.battle.sides[kBlue].liveCount > 0 && game.battle.sides[kRed].liveCount > 0) {
    game.screen.clear();
    return true;
  }
  return false;
}

}  // namespace kestra::engine
