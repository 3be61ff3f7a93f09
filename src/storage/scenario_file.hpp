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

// A stored ship field as the file holds it: a number.
struct StoredField {
  int (*read)(const engine::ShipRecord&);
  void (*write)(engine::ShipRecord&, int);
};
template <int engine::ShipRecord::*field>
inline constexpr StoredField kNumberField{[](const engine::ShipRecord& r) { return r.*field; },
                                          [](engine::ShipRecord& r, int value) { r.*field = value; }};
// The heading is stored as its number 1..6.
inline constexpr StoredField kHeadingField{
    [](const engine::ShipRecord& r) { return engine::headingNumber(r.heading); },
    [](engine::ShipRecord& r, int value) { r.heading = engine::headingOfNumber(value); }};

// The ship fields a file carries after each ship's name, in file order. The
// others (status, the start copies, the column links, ...) belong to a battle
// and are not stored.
inline constexpr std::array<StoredField, 12> kStoredFields = {
    kNumberField<&engine::ShipRecord::fleetCode>,   kNumberField<&engine::ShipRecord::firepower>,
    kNumberField<&engine::ShipRecord::penetration>, kNumberField<&engine::ShipRecord::durability>,
    kNumberField<&engine::ShipRecord::beltArmour>,  kNumberField<&engine::ShipRecord::deckArmour>,
    kNumberField<&engine::ShipRecord::movement>,    kHeadingField,
    kNumberField<&engine::ShipRecord::x>,           kNumberField<&engine::ShipRecord::y>,
    kNumberField<&engine::ShipRecord::entryTurn>,   kNumberField<&engine::ShipRecord::nation>,
};

struct ScenarioShip {
  std::string name;           // UTF-8
  engine::ShipRecord record;  // only the stored fields count
};

struct Scenario {
  std::array<int, 2> shipCount{};
  int era = 0;
  std::array<int, 2> sideNation{};
  // Ships 1..46 of each side; entry 0 is not used.
  std::array<std::array<ScenarioShip, engine::kMaxShips + 1>, 2>
      ships;  // entries initialise themselves (with "{}" here clang 14 crashes)
};

// The file's bytes for a scenario.
std::string encodeScenario(const Scenario& scenario);

// The scenario a file's bytes hold; nothing when they are damaged: too few
// lines, a number line that is not a whole number of 16 bits, a name that is
// not code page 932 text, or a value no battle can use (usable_values.hpp).
std::optional<Scenario> decodeScenario(std::string_view bytes);

// The scenario in memory, and putting one there (ship counts, era, nations
// and the stored fields and names of all 46 entries of both sides).
Scenario scenarioInMemory(const Game& game);
void putInMemory(Game& game, const Scenario& scenario);

}  // namespace kestra::storage
