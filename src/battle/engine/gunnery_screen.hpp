#pragma once
// The ship lists of the gunnery phase: where each ship stands, the box a
// click on an enemy ship must hit, the colours of the names, and how the
// right-aligned number fields are printed.
#include "battle/engine/ship_table.hpp"
#include "screen/surface.hpp"
#include "shell/prompts.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

struct ListSlot {
  int column = 0;
  int row = 0;
};

// Ship n of a side: its half of the screen, ships 24..46 in a second
// sub-column 20 columns to the right, rows 1..23.
ListSlot listSlot(int side, int ship);

// The box of an enemy ship's entry, tested by the click choice.
shell::Rect entryBox(int side, int ship);

// The text colour of a listed ship by its status: red sunk or removed,
// yellow damaged, cyan intact.
int statusListColour(const ShipRecord& ship);
// The colour of a ship's name in its own side's list and in the enemy list.
int ownListColour(const Game& game, const ShipRecord& ship);
int enemyListColour(const Game& game, const ShipRecord& ship);

// The value right-aligned in a field of `width` cells from `column`. A wider
// value keeps its last digit at the field's end and takes the cells before
// the field, so that nothing printed after the field is overwritten.
void printRightAligned(screen::Surface& surface, int column, int row, int width, long value, int textColour);

}  // namespace kestra::engine
