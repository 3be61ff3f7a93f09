#include "battle/engine/hex_map.hpp"

#include <cstdlib>

namespace kestra::engine {

namespace {
constexpr Cell kSteps[7] = {{0, 0}, {-2, 0}, {-1, -1}, {+1, -1}, {+2, 0}, {+1, +1}, {-1, +1}};

bool isHeading(int heading) { return heading >= 1 && heading <= 6; }

// Headings run round 1..6; a turn of any size wraps at either end.
int roundHeading(int heading) { return ((heading - 1) % 6 + 6) % 6 + 1; }
}  // namespace

Cell headingStep(int heading) { return isHeading(heading) ? kSteps[heading] : Cell{}; }

int turnedLeft(int heading, int steps) { return roundHeading(heading - steps); }
int turnedRight(int heading, int steps) { return roundHeading(heading + steps); }

Cell cellOf(const ShipRecord& ship) { return {ship.x, ship.y}; }

Cell cellAhead(Cell cell, int heading) {
  Cell step = headingStep(heading);
  return {cell.x + step.x, cell.y + step.y};
}

Pixel cellToPixel(Cell cell) { return {5 * cell.x, 12 * cell.y + 14}; }

int trackDistance(Cell firer, Cell target) { return std::abs(target.x - firer.x) + std::abs(target.y - firer.y); }

int rowDistance(Cell firer, Cell target) { return std::abs(target.y - firer.y); }

RangeBand rangeBand(Cell firer, Cell target) {
  int track = trackDistance(firer, target);
  int rows = rowDistance(firer, target);
  if (track < 3 && rows < 2) return RangeBand::PointBlank;
  if (track < 5 && rows < 3) return RangeBand::Short;
  if (track > 20 || rows > 10) return RangeBand::Long;
  return RangeBand::Medium;
}

bool inForeAftArc(Cell firer, int firerHeading, Cell target) {
  int dx = target.x - firer.x;
  int dy = target.y - firer.y;
  // Each test is bounded by the map's two other axes, so a target standing
  // on one of them counts as broadside.
  switch (firerHeading) {
    case 1:
    case 4:
      return std::abs(dy) < std::abs(dx);
    case 2:
    case 5:
      return std::abs(dx - dy) < std::abs(dx + 3 * dy);
    case 3:
    case 6:
      return std::abs(dx + dy) < std::abs(dx - 3 * dy);
    default:
      return false;
  }
}

}  // namespace kestra::engine
