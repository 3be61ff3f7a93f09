#include "battle/engine/hex_map.hpp"

#include <cstdlib>

namespace kestra::engine {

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
