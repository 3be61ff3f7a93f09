/*
 * Draws the nation buttons and maps a click back to a nation code, counted left to right, two a
 * row. waitForNation draws nothing itself, so drawNationGrid has to come first.
 */
#include "builder/nation_grid.hpp"

#include <string>

#include "builder/builder_widgets.hpp"
#include "game.hpp"
#include "shell/input.hpp"
#include "shipdb/tables.hpp"

namespace kestra::builder {

void drawNationGrid(Game& game) {
  for (int i = 0; i < shipdb::kNationCount; ++i) {
    int column = i % 2, row = i / 2;
    const shell::Rect box = nationBox(i + 1);
    game.screen.button(box.left, box.top, box.right, box.bottom);
    game.screen.printAt(20 + 26 * column, 9 + 2 * row, screen::kTextYellow, shipdb::navyName(game, i + 1));
  }
}

std::optional<int> nationAt(int x, int y) {
  if (x < 150 || x > 506 || y < 154 || y > 403) return std::nullopt;
  std::optional<int> row = bandIndex(y, 153, 188, 36, 7);
  if (!row) return std::nullopt;
  // The gap between the columns counts for the nearer box.
  int code = x > 328 ? 2 * *row + 2 : 2 * *row + 1;
  // Thirteen nations leave the seventh row half empty: a click on its right side gives 2 * 6 + 2 =
  // 14.
  if (code > shipdb::kNationCount) return std::nullopt;
  return code;
}

int waitForNation(Game& game) { return shell::waitForChoice(game, nationAt); }

}  // namespace kestra::builder
