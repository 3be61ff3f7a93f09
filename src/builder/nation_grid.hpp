#pragma once
// The grid of the 13 nations, shared by the navy's nation and the nation of
// a sister group in a navy of mixed nations.
#include <optional>

namespace kestra {
struct Game;
}

namespace kestra::builder {

// 13 boxes in two columns, each with nationName + "海軍" in yellow.
void drawNationGrid(Game& game);

// The nation code a click chooses; nothing outside the boxes' rows, in the
// gap between two rows, or right of the last nation.
std::optional<int> nationAt(int x, int y);

// Waits for a click on a nation and returns its code.
int waitForNation(Game& game);

}  // namespace kestra::builder
