#pragma once
// The ship database as the program holds it: nation names (filled at
// start-up) and the class tables (made ready when the builder is first entered).
#include <array>
#include <string>

namespace kestra::shipdb {

// One class as the builder uses it; ratings as the database gives them.
struct ClassRecord {
  int maxSisters = 0;
  int firepower = 0;
  int penetration = 0;
  int durability = 0;
  int beltArmour = 0;
  int deckArmour = 0;
  int movement = 0;
  int refitDurability = 0;
  int refitDeckArmour = 0;
  int refitMovement = 0;
  int classYear = 0;  // 0 none; 1899..1946 the year; above 10000 the year + 10000, shown in brackets
};

struct ShipDbState {
  std::array<std::string, 14> nationName{};                                   // nation codes 1..13
  std::array<std::array<ClassRecord, 24>, 6> classTable{};                    // groups 1..5, classes 1..23
  std::array<std::array<std::array<std::string, 9>, 24>, 6> classShipName{};  // names 1..8
};

}  // namespace kestra::shipdb
