#pragma once
// The values of a scenario file a battle can use. A file with any other is
// refused as damaged: with it a battle could not be fought or would never end.
// Everything the scenario builder can write is inside these ranges, and so is
// every value beyond the builder's own ranges that the rules handle soundly;
// the values not listed (firepower, durability, armour, entry turn, the side's
// nation) are accepted whole, as the rules only add and compare them.
// Entries above a side's ship count are carried as they are: the rules that
// look past a side's last ship only compare their fleet numbers and headings.
#include <array>

#include "battle/engine/ship_table.hpp"
#include "storage/scenario_file.hpp"

namespace kestra::storage {

// Where the builder can put a ship: a flagship on any cell a press on the
// deployment map can give (x -1..81, y 0..32, the outermost pixels
// included), and up to 45 ships in a column astern of it, each one step
// (two doubled columns or one row) further out.
inline constexpr int kFarthestAstern = engine::kMaxShips - 1;
inline constexpr int kLeftmostFlagship = -1, kRightmostFlagship = 81;
inline constexpr int kTopFlagship = 0, kBottomFlagship = 32;

// Which values of the file a row checks: the scenario's own, each side's, or
// each ship of a side up to its ship count.
enum class Scope { Scenario, Side, Ship };

struct UsableRange {
  const char* what;
  Scope scope;
  int (*value)(const Scenario& scenario, int side, int ship);
  int lowest;
  int highest;
  const char* reason;
};

inline constexpr const char* kBeyondTheBuilder =
    "as far as the builder can place a ship; a ship farther out may never come onto the map, and it keeps its side "
    "afloat";

inline const engine::ShipRecord& shipOf(const Scenario& s, int side, int ship) { return s.ships[side][ship].record; }

inline constexpr std::array<UsableRange, 9> kUsableRanges{{
    {"era", Scope::Scenario, [](const Scenario& s, int, int) { return s.era; }, 1, 6,
     "the era picks the nations' ship classes and hit values; there are six"},
    {"ship count", Scope::Side, [](const Scenario& s, int side, int) { return s.shipCount[side]; }, 1,
     engine::kMaxShips, "a side has ships 1..46, and a side without ships has no battle"},
    {"fleet number", Scope::Ship,
     [](const Scenario& s, int side, int i) { return engine::fleetNumber(shipOf(s, side, i)); }, 1, engine::kMaxShips,
     "the fleet number picks the fleet's entry in the side's fleet table"},
    {"penetration", Scope::Ship, [](const Scenario& s, int side, int i) { return shipOf(s, side, i).penetration; }, -4,
     32767, "the guns reach 4 x penetration + 20 cells: below -4 they reach no cell but their own and never fire"},
    {"movement", Scope::Ship, [](const Scenario& s, int side, int i) { return shipOf(s, side, i).movement; }, 1, 32767,
     "a fleet moves at its slowest ship's pace: a ship without movement holds its fleet still for ever"},
    {"heading", Scope::Ship,
     [](const Scenario& s, int side, int i) { return engine::headingNumber(shipOf(s, side, i).heading); }, 1, 6,
     "headings A..F pick the step a ship moves by"},
    {"x", Scope::Ship, [](const Scenario& s, int side, int i) { return shipOf(s, side, i).x; },
     kLeftmostFlagship - 2 * kFarthestAstern, kRightmostFlagship + 2 * kFarthestAstern, kBeyondTheBuilder},
    {"y", Scope::Ship, [](const Scenario& s, int side, int i) { return shipOf(s, side, i).y; },
     kTopFlagship - kFarthestAstern, kBottomFlagship + kFarthestAstern, kBeyondTheBuilder},
    {"nation", Scope::Ship, [](const Scenario& s, int side, int i) { return shipOf(s, side, i).nation; }, 1, 13,
     "the nation picks the ship's classes and hit values; there are thirteen"},
}};

// The first row the scenario breaks, or nothing when a battle can use it all.
const UsableRange* brokenRange(const Scenario& scenario);

}  // namespace kestra::storage
