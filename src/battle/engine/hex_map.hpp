#pragma once
// The hex sea map: cells, headings, distances, range bands and the
// fore-and-aft arc. Pure functions of positions and headings.
#include "battle/engine/ship_table.hpp"

namespace kestra::engine {

struct Cell {
  int x = 0;  // doubled column, 0..79 on the map
  int y = 0;  // row, 0..31, 0 at the top
  bool operator==(const Cell&) const = default;
};

struct Pixel {
  int x = 0;
  int y = 0;
  bool operator==(const Pixel&) const = default;
};

// The step of a heading 1..6: A (-2,0), B (-1,-1), C (+1,-1), D (+2,0), E (+1,+1), F (-1,+1).
Cell headingStep(int heading);
// Headings counted round: turnedLeft(1) is 6, turnedRight(6) is 1; also for steps of 2 or 3.
int turnedLeft(int heading, int steps = 1);
int turnedRight(int heading, int steps = 1);

Cell cellOf(const ShipRecord& ship);
inline bool isOnMap(Cell cell) { return isOnMap(cell.x, cell.y); }
Cell cellAhead(Cell cell, int heading);
// Pixel origin of a cell on the battle map: (5x, 12y + 14).
Pixel cellToPixel(Cell cell);

int trackDistance(Cell firer, Cell target);  // |dx| + |dy|
int rowDistance(Cell firer, Cell target);    // |dy|

enum class RangeBand { PointBlank, Short, Medium, Long };
// Point-blank when L < 3 and |dy| < 2; short when L < 5 and |dy| < 3; long
// when L > 20 or |dy| > 10; medium otherwise.
RangeBand rangeBand(Cell firer, Cell target);
inline bool isShortRange(RangeBand band) { return band == RangeBand::PointBlank || band == RangeBand::Short; }

// Whether the target lies in the fore-and-aft arc of the firer's axis.
bool inForeAftArc(Cell firer, int firerHeading, Cell target);

}  // namespace kestra::engine
