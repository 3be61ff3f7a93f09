/*
 * Draws the builder's opening screens and turns clicks into the era and each navy's nation, ship
 * count and ratings mode. The box functions in the header place the buttons, while eraAt and
 * shipCountAt hold their own pixel limits, so moving a box means changing both. The answers go
 * into game.battle and game.builder, where ship entry reads them. askCustomRatings has to run
 * before a navy's first sister group is entered, as it also resets the fleet counter.
 */
#include "builder/era_and_fleets.hpp"

#include "builder/builder_widgets.hpp"
#include "builder/nation_grid.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "shipdb/tables.hpp"
#include "text/texts.hpp"

namespace kestra::builder {

namespace {

using engine::kBlue;

// Runs for a navy of one nation; in a mixed navy sideNation keeps whatever it held before.
void chooseNavyNation(Game& game, int side) {
  screen::Surface& s = game.screen;
  s.clear();
  drawNationGrid(game);
  s.blanks(20, 5, 50);
  if (side == kBlue) {
    s.printAt(30, 5, screen::kTextCyan, text::of(game, text::Id::blueNationQuestion));
  } else {
    s.printAt(30, 5, screen::kTextMagenta, text::of(game, text::Id::redNationQuestion));
  }
  game.battle.sides[side].sideNation = waitForNation(game);
}

// A former scenario's ships above the new count would otherwise stay in the
// table, where the rules that look at the ship after the last one of a navy
// would still find them.
void clearShipsAbove(Game& game, int side, int count) {
  engine::SideState& navy = game.battle.sides[side];
  for (int ship = count + 1; ship < engine::kShipEntries; ++ship) {
    navy.ships[ship] = engine::ShipRecord{};
    navy.shipName[ship].clear();
  }
}

// Stores the count, marks ships 1 to count as in the navy and empties the entries above them. The
// mixedNations flag must be set by then, as it decides whether the navy's name heads the screen.
void chooseShipCount(Game& game, int side) {
  screen::Surface& s = game.screen;
  engine::SideState& navy = game.battle.sides[side];
  s.clear();
  if (!game.builder.mixedNations[side]) s.printAt(30, 3, screen::kTextWhite, shipdb::navyName(game, navy.sideNation));
  for (int i = 0; i < engine::kMaxShips; ++i) {
    const shell::Rect box = shipCountBox(i + 1);
    labelledBox(game, box.left, box.top, box.right, box.bottom, box.left - 10 + (i < 9 ? 9 : 0), box.top + 10,
                screen::scaledNumberText(i + 1), 2, 1);
  }
  if (side == kBlue) {
    s.printAt(24, 6, screen::kTextCyan, text::of(game, text::Id::blueSideCount));
  } else {
    s.printAt(24, 6, screen::kTextMagenta, text::of(game, text::Id::redSideCount));
  }
  s.setTextColour(screen::kTextYellow);
  s.print(text::of(game, text::Id::shipCountQuestion));
  int count = shell::waitForChoice(game, shipCountAt);
  navy.scenarioShipCount = count;
  for (int ship = 1; ship <= count; ++ship) navy.ships[ship].status = engine::kStatusInNavy;
  clearShipsAbove(game, side, count);
  s.clear();
}

}  // namespace

std::optional<int> eraAt(int x, int y) {
  if (x < 240 || x > 392 || y < 192 || y > 402) return std::nullopt;
  // Each era reaches down to the middle of the gap below its box.
  constexpr int kNextEraFrom[] = {225, 261, 297, 333, 369};
  // Every boundary passed adds one: y = 300 is past 225, 261 and 297, which gives era 4.
  int era = 1;
  for (int from : kNextEraFrom)
    if (y >= from) ++era;
  return era;
}

std::optional<int> shipCountAt(int x, int y) {
  if (x < 98 || x > 556 || y < 166 || y > 386) return std::nullopt;
  // Rows meet in the middle of the gap between boxes: y = 206 still gives row 0, y = 207 gives row
  // 1. A click at (300, 230) is row 1, column 4, so count 15.
  int row = (y - 161) / 46;
  std::optional<int> column = bandIndex(x, 98, 142, 46, 10);
  if (!column) return std::nullopt;
  int count = 10 * row + *column + 1;
  // The last row holds boxes 41 to 46; its four columns further right would give 47 to 50.
  if (count > engine::kMaxShips) return std::nullopt;
  return count;
}

void chooseEra(Game& game) {
  screen::Surface& s = game.screen;
  s.clear();
  s.setTextColour(screen::kTextYellow);
  for (int k = 0; k < 6; ++k) {
    const shell::Rect box = eraBox(k + 1);
    s.button(box.left, box.top, box.right, box.bottom);
    s.printAt(34, 11 + 2 * k, screen::kTextYellow, shipdb::eraLabel(k + 1));
  }
  s.printAt(30, 6, screen::kTextYellow, text::of(game, text::Id::eraQuestion));
  game.battle.era = shell::waitForChoice(game, eraAt);
  s.clear();
}

// Prints on the screen as it finds it, so the screen before must have cleared up; chooseEra and
// chooseShipCount both do so at their end.
void composeNavy(Game& game, int side) {
  screen::Surface& s = game.screen;
  if (side == kBlue) {
    s.printAt(24, 8, screen::kTextCyan, text::of(game, text::Id::blueSideSame));
  } else {
    s.printAt(24, 8, screen::kTextMagenta, text::of(game, text::Id::redSideSame));
  }
  s.setTextColour(screen::kTextYellow);
  s.print(text::of(game, text::Id::sameNationQuestion));
  bool oneNation = shell::askYesNo(game, shell::kQuestionYesNo);
  game.builder.mixedNations[side] = !oneNation;
  if (oneNation) chooseNavyNation(game, side);
  chooseShipCount(game, side);
}

void askCustomRatings(Game& game, int side) {
  screen::Surface& s = game.screen;
  // startFleet raises the counter before using it, so zero here makes the navy's first fleet
  // number 1.
  game.builder.fleetCounter[side] = 0;
  s.clear();
  writeTotalsLine(game, side);
  s.printAt(20, 6, screen::kTextYellow, text::of(game, text::Id::customRatingsQuestion));
  game.builder.customRatings[side] = shell::askYesNo(game, shell::kQuestionYesNo);
  s.blanks(20, 6, 56);
  s.fillBox(190, 214, 470, 268, screen::kDrawingBlack);
}

}  // namespace kestra::builder
