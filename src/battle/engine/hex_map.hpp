#pragma once
// The hex sea map: cells, headings, distances, range bands and the
// fore-and-aft arc. Pure functions of positions and headings.
#include <string_view>

namespace kestra::engine {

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

// The small geometry below is in the header: the rules ask it for every
// pair of ships in every turn, and a call across files would cost more than
// the sums.

// The step of a heading: A (-2,0), B (-1,-1), C (+1,-1), D (+2,0), E (+1,+1), F (-1,+1).
constexpr Cell headingStep(Heading heading) {
  constexpr Cell kSteps[7] = {{0, 0}, {-2, 0}, {-1, -1}, {+1, -1}, {+2, 0}, {+1, +1}, {-1, +1}};
  return isHeading(heading) ? kSteps[headingNumber(heading)] : Cell{};
}

constexpr bool isOnMap(int x, int y) { return x >= 0 && x <= 79 && y >= 0 && y <= 31; }
constexpr bool isOnMap(Cell cell) { return isOnMap(cell.x, cell.y); }
constexpr Cell cellAhead(Cell cell, Heading heading) {
  Cell step = headingStep(heading);
  return {cell.x + step.x, cell.y + step.y};
}
// Pixel origin of a cell on the battle map: (5x, 12y + 14).
constexpr Pixel cellToPixel(Cell cell) { return {5 * cell.x, 12 * cell.y + 14}; }

constexpr int absolute(int v) { return v < 0 ? -v : v; }
// |dx| + |dy|
constexpr int trackDistance(Cell firer, Cell target) {
  return absolute(target.x - firer.x) + absolute(target.y - firer.y);
}
// |dy|
constexpr int rowDistance(Cell firer, Cell target) { return absolute(target.y - firer.y); }

enum class RangeBand { PointBlank, Short, Medium, Long };
// Point-blank when L < 3 and |dy| < 2; short when L < 5 and |dy| < 3; long
// when L > 20 or |dy| > 10; medium otherwise.
constexpr RangeBand rangeBand(Cell firer, Cell target) {
  int track = trackDistance(firer, target);
  int rows = rowDistance(firer, target);
  if (track < 3 && rows < 2) return RangeBand::PointBlank;
  if (track < 5 && rows < 3) return RangeBand::Short;
  if (track > 20 || rows > 10) return RangeBand::Long;
  return RangeBand::Medium;
}
constexpr bool isShortRange(RangeBand band) { return band == RangeBand::PointBlank || band == RangeBand::Short; }

// Whether the target lies in the fore-and-aft arc of the firer's axis.
bool inForeAftArc(Cell firer, Heading firerHeading, Cell target);

}  // namespace kestra::engine
