#include "battle/engine/gunnery.hpp"
#include "battle/engine/gunnery_screen.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/prompts.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

// When the table is shown, every ship out of the battle that has entered,
// sunk or removed from play, settles at status 0: the table lists both alike.
void settleShipsOutOfBattle(Game& game) {
  for (SideState& side : game.battle.sides)
    for (int i = 1; i <= side.shipCount; ++i) {
      ShipRecord& ship = side.ships[i];
      if (hasEntered(ship, game.battle.turn) && !isAlive(ship)) ship.status = kStatusSunk;
    }
}

// The colour of a ship's line: black (unseen) before it has entered.
int statusTableColour(const Game& game, const ShipRecord& ship) {
  if (!hasEntered(ship, game.battle.turn)) return screen::kTextBlack;
  return statusListColour(ship);
}

void printShipLine(Game& game, int side, int i, int base) {
  screen::Surface& s = game.screen;
  const ShipRecord& ship = game.battle.sides[side].ships[i];
  int colour = statusTableColour(game, ship);
  int column = i <= 23 ? base : 40;
  int row = i <= 23 ? i : i - 23;
  s.printAt(column, row, colour, screen::numberChars(i));
  s.printAt(column + 4, row, colour, text::shownNameView(game, game.battle.sides[side].shipName[i]));
  // Firepower to deck armour, shown one above the stored ratings.
  for (int f = 1; f <= 5; ++f)
    s.printAt(column + 19 + 3 * f, row, colour, screen::numberChars(ship.*kShownRatings[f - 1] + 1));
  s.printAt(column + 38, row, colour, screen::rightAlignedChars(ship.movement, 1));
}

void printSideOfTable(Game& game, int side, int base) {
  game.screen.printAt(11, 0, screen::kTextYellow, text::of(game, text::Id::statusHeading));
  for (int i = 1; i <= game.battle.sides[side].shipCount; ++i) printShipLine(game, side, i, base);
}

}  // namespace

void showStatusTable(Game& game) {
  screen::Surface& s = game.screen;
  settleShipsOutOfBattle(game);
  // Up to 23 ships a side share one screen; more need a screen each.
  bool shared = game.battle.maxShips < 24;
  s.clear();
  for (int side : {kBlue, kRed}) {
    if (!shared) s.clear();
    // A battle nobody watches keeps only the waits, which take the events.
    if (s.isShown()) printSideOfTable(game, side, shared ? 40 * side : 0);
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
