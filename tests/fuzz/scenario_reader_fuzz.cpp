// Feeds arbitrary bytes to the scenario reader: whatever a file holds, the
// reader either refuses it or gives a scenario whose indexed values are in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/scenario_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestra;
  auto scenario = storage::decodeScenario(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!scenario) return 0;
  for (int side = 0; side < 2; ++side) {
    int count = scenario->shipCount[side];
    if (count < 1 || count > engine::kMaxShips) std::abort();
    for (int i = 1; i <= count; ++i) {
      const engine::ShipRecord& ship = scenario->ships[side][i].record;
      int fleet = engine::fleetNumber(ship);
      if (!engine::isHeading(ship.heading) || ship.nation < 1 || ship.nation > 13 || fleet < 1 ||
          fleet > engine::kMaxShips)
        std::abort();
    }
  }
  // What was read writes back to a file that reads the same.
  auto again = storage::decodeScenario(storage::encodeScenario(*scenario));
  if (!again || storage::encodeScenario(*again) != storage::encodeScenario(*scenario)) std::abort();
  return 0;
}
