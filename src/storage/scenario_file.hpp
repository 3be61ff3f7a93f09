#pragma once
// The ScenarioFile: 1201 lines, one value a line, code page 932 with CR LF.
// A scenario is read into a value of its own and checked before it replaces
// the one in memory, so a damaged file costs nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "battle/engine/ship_table.hpp"

namespace kestra {
struct Game;
}

namespace kestra::storage {

inline constexpr int kScenarioLines = 1201;

// The ship fields a file carries, in file order: fleetCode..entryTurn, nation.
inline constexpr std::array<int, 12> kStoredFields = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};

struct ScenarioShip {
  std::string name;           // UTF-8
  engine::ShipRecord record;  // only the stored fields count
};

struct Scenario {
  std::array<int, 2> shipCount{};
  int era = 0;
  std::array<int, 2> sideNation{};
  // Ships 1..46 of each side; entry 0 is not used.
  std::array<std::array<ScenarioShip, engine::kMaxShips + 1>, 2> ships;  // entries initialise themselves (with "{}" here clang 14 crashes)
};

// The file's bytes for a scenario.
std::string encodeScenario(const Scenario& scenario);

// The scenario a file's bytes hold; nothing when they are damaged: too few
// lines, a number line that is not a whole number of 16 bits, a name that is
// not code page 932 text, or a value the game indexes by out of its range.
std::optional<Scenario> decodeScenario(std::string_view bytes);

// The scenario in memory, and putting one there (ship counts, era, nations
// and the stored fields and names of all 46 entries of both sides).
Scenario scenarioInMemory(const Game& game);
void putInMemory(Game& game, const Scenario& scenario);

}  // namespace kestra::storage
