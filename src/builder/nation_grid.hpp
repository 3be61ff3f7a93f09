#pragma once
// The grid of the 13 nations, shared by the navy's nation and the nation of
// a sister group in a navy of mixed nations.
#include <optional>

#include "shell/prompts.hpp"

namespace kestra {
struct Game;
}

namespace kestra::builder {

// The box of nation code 1..13: two a row.
constexpr shell::Rect nationBox(int code) {
  const int column = (code - 1) % 2, row = (code - 1) / 2;
  return {150 + 208 * column, 154 + 36 * row, 298 + 208 * column, 187 + 36 * row};
}

// 13 boxes in two columns, each with nationName + "海軍" in yellow.
void drawNationGrid(Game& game);

// The nation code a click chooses; nothing outside the boxes' rows, in the
// gap between two rows, or right of the last nation.
std::optional<int> nationAt(int x, int y);

// Waits for a click on a nation and returns its code.
int waitForNation(Game& game);

}  // namespace kestra::builder
