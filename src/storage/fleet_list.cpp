#include "storage/fleet_list.hpp"

#include "game.hpp"
#include "shell/prompts.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::storage {

namespace {

void numberAt(screen::Surface& s, int column, int row, int textColour, int value) {
  s.locate(column, row);
  s.setTextColour(textColour);
  s.printNumber(value);
}

void showFleetList(Game& game, int side) {
  screen::Surface& s = game.screen;
  const engine::SideState& navy = game.battle.sides[side];
  s.clear();
  s.locate(0, 0);
  s.setTextColour(screen::kTextYellow);
  s.printLine(text::of(game, text::Id::fleetListHeading));
  for (int i = 1; i <= navy.shipCount; ++i) {
    const engine::ShipRecord& ship = navy.ships[i];
    if (ship.firepower == 0) continue;
    // Ships 24..46 stand in the right half.
    int base = i <= 23 ? 0 : 40;
    int row = i <= 23 ? i : i - 23;
    int fleet = engine::fleetNumber(ship);
    numberAt(s, base, row, 7 - (fleet - 1) % 7, fleet);
    s.printAt(base + 3, row, screen::kTextYellow, text::shownName(game, navy.shipName[i]));
    // The five ratings are stored one below what the player sees.
    for (int rating = 1; rating <= 5; ++rating)
      numberAt(s, base + 15 + 3 * rating, row, screen::kTextYellow, ship.*engine::kShownRatings[rating - 1] + 1);
    numberAt(s, base + 33, row, screen::kTextYellow, ship.movement);
    numberAt(s, base + 36, row, screen::kTextYellow, ship.entryTurn);
  }
  // The list stays until a press; the display time stays 9 afterwards.
  game.shell.displayTime = 9;
  shell::displayWait(game);
}

}  // namespace

void showFleetLists(Game& game) {
  showFleetList(game, engine::kBlue);
  showFleetList(game, engine::kRed);
}

}  // namespace kestra::storage
