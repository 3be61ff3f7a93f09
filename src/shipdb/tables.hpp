#pragma once
// Lookups of the compiled-in ship database: nations, eras and the five class
// groups of 23 classes. All lookups are read-only.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "shipdb/shipdb_state.hpp"

namespace kestra {
struct Game;
}

namespace kestra::shipdb {

inline constexpr int kNationCount = 13;
inline constexpr int kClassGroups = 5;
inline constexpr int kClassesPerGroup = 23;

// Start-up fill of nationName 1..13.
void fillNationNames(Game& game);
const std::string& nationName(const Game& game, int nationCode);
// The nation's navy, as the builder names it ("日本海軍").
std::string_view navyName(const Game& game, int nationCode);

// The era labels 1..6, "1900 - 1910" .. "1943 - 1945".
std::string_view eraLabel(int era);

// The class group of a nation (1..5) and its first and last class number.
int nationClassGroup(int nationCode);
std::pair<int, int> nationClassRange(int nationCode);
// The nation whose range holds the class.
int classNation(int group, int classNumber);

// Whether the class tables are ready (group 1 class 1 has a firepower above
// 0), and making them ready: the ship names are dealt out in order.
bool classTablesReady(const Game& game);
void prepareClassTables(Game& game);

// The builder's numeric record of a class (valid once the tables are ready).
const ClassRecord& classRecord(const Game& game, int group, int classNumber);
// The k-th ship name of the class, k = 1..maxSisters.
const std::string& classShipName(const Game& game, int group, int classNumber, int k);

// Texts of a class, constant for the whole run.
std::string_view classLabel(int group, int classNumber);
std::string_view shortClassName(int group, int classNumber);

// The display copy shown by the data viewer and the custom-rating reference column.
struct ClassDisplayItems {
  int year;                                // encoded like classYear
  std::array<std::string_view, 6> rating;  // firepower, penetration, durability, belt, deck, movement
  int nation;
};
const ClassDisplayItems& classDisplay(int group, int classNumber);
std::string_view displayLabel(int group, int classNumber);

}  // namespace kestra::shipdb
