#pragma once
// Pieces every builder screen is made of: labelled boxes, the hit bands of a
// column of boxes and the navy's header texts.
#include <optional>
#include <string_view>

namespace kestra {
struct Game;
}

namespace kestra::builder {

// A box with its label as scaled text in yellow.
void labelledBox(Game& game, int x1, int y1, int x2, int y2, int labelX, int labelY, std::string_view label, int mx,
                 int my);

// The index i (0..count-1) of the band low + pitch*i < v < high + pitch*i
// that holds v, or nothing when v lies between bands or outside them.
std::optional<int> bandIndex(int v, int low, int high, int pitch, int count);

// The number of ships the navy has in the scenario being built.
int sideShipCount(const Game& game, int side);

// "BLUE NAVY      " in cyan or "RED  NAVY      " in red.
void writeNavyLabel(Game& game, int side, int column, int row);
// "総計", the navy's ship count and "隻" in yellow at (column, row).
void writeShipTotal(Game& game, int side, int column, int row);
// The totals line at (10,1) that heads the navy's screens.
void writeTotalsLine(Game& game, int side);

}  // namespace kestra::builder
