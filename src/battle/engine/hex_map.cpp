#include "battle/engine/hex_map.hpp"

#include <cstdlib>

#include "battle/engine/ship_table.hpp"

namespace kestra::engine {

namespace {
constexpr Cell kSteps[7] = {{0, 0}, {-2, 0}, {-1, -1}, {+1, -1}, {+2, 0}, {+1, +1}, {-1, +1}};
}  // namespace

Cell headingStep(Heading heading) { return isHeading(heading) ? kSteps[headingNumber(heading)] : Cell{}; }

Cell cellOf(const ShipRecord& ship) { return {ship.x, ship.y}; }

Cell cellAhead(Cell cell, Heading heading) {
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

bool inForeAftArc(Cell firer, Heading firerHeading, Cell target) {
  int dx = target.x - firer.x;
  int dy = target.y - firer.y;
  // Each test is bounded by the map's two other axes, so a target standing
  // on one of them counts as broadside.
  switch (firerHeading) {
    case Heading::A:
    case Heading::D: return std::abs(dy) < std::abs(dx);
    case Heading::B:
    case Heading::E: return std::abs(dx - dy) < std::abs(dx + 3 * dy);
    case Heading::C:
    case Heading::F: return std::abs(dx + dy) < std::abs(dx - 3 * dy);
    default: return false;
  }
}

}  // namespace kestra::engine
