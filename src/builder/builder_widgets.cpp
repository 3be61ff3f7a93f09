/*
 * Small drawing and hit-test helpers shared by the builder's screens; the ship count they show is
 * read from the side's scenarioShipCount at each call.
 */
#include "builder/builder_widgets.hpp"

#include "game.hpp"
#include "screen/number_text.hpp"
#include "text/texts.hpp"

namespace kestra::builder {

void labelledBox(Game& game, int x1, int y1, int x2, int y2, int labelX, int labelY, std::string_view label, int mx,
                 int my) {
  game.screen.button(x1, y1, x2, y2);
  game.screen.scaledText(labelX, labelY, label, mx, my, screen::kDrawingYellow);
}

std::optional<int> bandIndex(int v, int low, int high, int pitch, int count) {
  // Both bounds are exclusive and the index counts from 0: with low 166, high 202 and pitch 46, v
  // = 215 lies between 212 and 248 and gives 1, while 202 to 212 gives nothing.
  for (int i = 0; i < count; ++i)
    if (low + pitch * i < v && v < high + pitch * i) return i;
  return std::nullopt;
}

int sideShipCount(const Game& game, int side) { return game.battle.sides[side].scenarioShipCount; }

void writeNavyLabel(Game& game, int side, int column, int row) {
  if (side == engine::kBlue) {
    game.screen.printAt(column, row, screen::kTextCyan, text::of(game, text::Id::blueNavy));
  } else {
    game.screen.printAt(column, row, screen::kTextRed, text::of(game, text::Id::redNavy));
  }
}

void writeShipTotal(Game& game, int side, int column, int row) {
  game.screen.printAt(column, row, screen::kTextYellow, text::of(game, text::Id::totalShips));
  game.screen.printNumber(sideShipCount(game, side));
  game.screen.print(text::of(game, text::Id::shipsUnit));
}

void writeTotalsLine(Game& game, int side) {
  writeNavyLabel(game, side, 10, 1);
  writeShipTotal(game, side, 25, 1);
}

}  // namespace kestra::builder
