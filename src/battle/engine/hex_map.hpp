#pragma once
// The hex sea map: cells, headings, distances, range bands and the
// fore-and-aft arc. Pure functions of positions and headings.
#include <string_view>

namespace kestra::engine {

struct ShipRecord;

// A ship's heading, one of the six directions of the hex map: A west, B
// north-west, C north-east, D east, E south-east, F south-west. Scenario
// files and the rules count headings by their numbers 1..6; an unused ship
// entry holds 0.
enum class Heading { A = 1, B, C, D, E, F };

constexpr int headingNumber(Heading heading) { return static_cast<int>(heading); }
constexpr Heading headingOfNumber(int number) { return static_cast<Heading>(number); }
constexpr bool isHeading(Heading heading) { return heading >= Heading::A && heading <= Heading::F; }

// Headings counted round: turnedLeft(A) is F, turnedRight(F) is A; also for
// turns of 2 or 3 steps.
constexpr Heading turnedRight(Heading heading, int steps = 1) {
  return headingOfNumber(((headingNumber(heading) + steps - 1) % 6 + 6) % 6 + 1);
}
constexpr Heading turnedLeft(Heading heading, int steps = 1) { return turnedRight(heading, -steps); }
constexpr Heading opposite(Heading heading) { return turnedRight(heading, 3); }

// The heading's letter as the order panel shows it, "A".."F".
constexpr std::string_view headingLetter(Heading heading) {
  return isHeading(heading) ? std::string_view("ABCDEF").substr(headingNumber(heading) - 1, 1) : std::string_view();
}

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

// The step of a heading: A (-2,0), B (-1,-1), C (+1,-1), D (+2,0), E (+1,+1), F (-1,+1).
Cell headingStep(Heading heading);

Cell cellOf(const ShipRecord& ship);
inline bool isOnMap(int x, int y) { return x >= 0 && x <= 79 && y >= 0 && y <= 31; }
inline bool isOnMap(Cell cell) { return isOnMap(cell.x, cell.y); }
Cell cellAhead(Cell cell, Heading heading);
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
bool inForeAftArc(Cell firer, Heading firerHeading, Cell target);

}  // namespace kestra::engine
