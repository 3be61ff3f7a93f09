/*
 * Holds the expected values for two parameterised suites, one comparing the scenario files field
 * by field, the other playing them through the menus. sheetScenarios() hands the table to
 * testing::ValuesIn, which makes one test instance of each scenario, named by slotLetter. The slot
 * then picks the file and the button in the load picker, and the groups are walked in order with a
 * running ship number for each side. The order of groups, and of names within a group, is
 * therefore data as much as the numbers are. A change here needs the same change in that slot's
 * scenario file.
 */
#pragma once
// The eight built-in scenarios as their order-of-battle sheet states them:
// per side the nation and ship count, then every sister group with its ship
// names, the first ship's fleet code, the entry turn, the heading, the map
// cells of its first and last ship and the ratings stored in the file.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace kestra::test {

// A starting cell passes the map test when x is 0..79, y is 0..31 and x + y is odd. Neighbours in
// a row are therefore two columns apart, as {67, 16} and {69, 16} are, and the default {0, 0} is
// not a map cell.
struct SheetCell {
  int x = 0;
  int y = 0;
};

// One group stands for several ship records. Ship k, counted from 0, has fleet code fleetCode + k
// and lies k astern steps from the first cell, while entry turn, heading and ratings hold for the
// whole group. Ships that differ in one of these need separate groups: in J, MOLTKE and VONDERTANN
// differ only in the deck rating, 2 against 1.
struct SheetGroup {
  // 0 is BLUE and 1 is RED; the tests also use it as the index into the scenario's nation and
  // ships.
  int side = 0;
  // UTF-8 text, compared with the file's name lines after their conversion from code page 932, so
  // the spelling must match exactly. The length of the list is the number of ships in the group.
  // The pointers are to string literals and stay valid in every copy of a scenario.
  std::vector<const char*> names;
  // Dividing by 100 gives the fleet number shown in the fleet list. In K the first BLUE group
  // takes 101 to 104, so the next starts at 105 and its second ship is 106, both in fleet 1.
  int fleetCode = 0;  // of the group's first ship; the others follow on
  // Shared by the whole group; kestra-scenario-script accepts 1..20.
  int entryTurn = 0;
  // A letter from 'A' to 'F', which the file stores as 1 to 6. The test also uses that number as
  // an index into its tables of astern steps, so another letter would read the wrong entry or run
  // past them.
  char heading = 'A';
  // The last cell is a cross-check on the first, the heading and the number of names. In K, 三笠
  // starts at {50, 15} with heading F, whose astern step is +1, -1; three steps lead to {53, 12},
  // where the fourth ship stands. In a group of one ship the two cells are equal.
  SheetCell first, last;
  // In the order of the file's fields: stored[r] is compared with field 1 + r of the ship's
  // record, straight after the fleet code in field 0. Swapping two ratings here would compare them
  // with the wrong lines.
  std::array<int, 6> stored{};  // firepower, penetration, durability, belt, deck, movement
};

// The file's first five lines hold the two ship counts, the era and the two nations, BLUE before
// RED in each pair.
struct SheetScenario {
  // Makes the file name, so 'K' stands for K-KESTRA.DAT. It must differ between scenarios, because
  // it also names the test instance.
  char slot = 0;
  int era = 0;
  // Checked against the header and again against every ship's record, since the file repeats the
  // nation there.
  std::array<int, 2> nation{};
  // At most 46 a side, the number of records the file has for each. The groups must add up to it:
  // BLUE in K has 4 + 2 + 2 = 8 ships, and the file's entries 9 to 46 must then be empty.
  std::array<int, 2> ships{};
  // Position decides the ship numbers, which go on from one group to the next within a side. The
  // groups are not sorted by entry turn: in J the last BLUE group enters on turn 5, after groups
  // that enter on turn 6.
  std::vector<SheetGroup> groups;  // each side's groups in entry order, BLUE first
};

// How a failing test names the scenario.
inline void PrintTo(const SheetScenario& scenario, std::ostream* out) { *out << "scenario " << scenario.slot; }

// Names each instance of a test over the sheet by its scenario's slot letter.
inline std::string slotLetter(const testing::TestParamInfo<SheetScenario>& tested) {
  // GoogleTest wants these names unique and made of letters, digits and underscores, which a
  // single distinct letter satisfies.
  return std::string(1, tested.param.slot);
}

// The table is built on the first call and then shared by every caller, so it is ready whenever a
// suite asks for it, whatever the order of static initialisation. The returned reference stays
// valid until the program ends.
inline const std::vector<SheetScenario>& sheetScenarios() {
  // One scenario a block and one sister group a line, as the data sheet has them.
  // clang-format off
  static const std::vector<SheetScenario> sheet = {
      {'K', 1, {1, 7}, {8, 6},
       {
           {0, {"三笠", "朝日", "富士", "敷島"}, 101, 1, 'F', {50, 15}, {53, 12}, {1, 1, 2, 1, 0, 3}},
           {0, {"春日", "日進"}, 105, 1, 'F', {54, 11}, {55, 10}, {1, 0, 1, 1, 0, 3}},
           {0, {"八雲", "浅間"}, 201, 3, 'A', {67, 16}, {69, 16}, {1, 0, 1, 1, 0, 3}},
           {1, {"TSEZAREVITCH", "RETVIZAN", "POBIEDA", "PERESVYET"}, 101, 1, 'E', {30, 9}, {27, 6}, {1, 1, 1, 1, 0, 3}},
           {1, {"SEVASTOPOL", "POLTAVA"}, 105, 1, 'E', {26, 5}, {25, 4}, {1, 1, 1, 1, 0, 2}},
       }},
      {'N', 1, {1, 7}, {12, 12},
       {
           {0, {"三笠", "敷島", "富士", "朝日"}, 101, 1, 'D', {45, 8}, {39, 8}, {1, 1, 2, 1, 0, 3}},
           {0, {"春日", "日進"}, 105, 1, 'D', {37, 8}, {35, 8}, {1, 0, 1, 1, 0, 3}},
           {0, {"出雲", "吾妻", "常磐", "八雲", "浅間", "磐手"}, 201, 1, 'D', {33, 8}, {23, 8}, {1, 0, 1, 1, 0, 3}},
           {1, {"SUVAROV", "ALEXANDER", "BORODINO", "OREL"}, 101, 1, 'C', {30, 21}, {27, 24}, {1, 1, 2, 1, 0, 3}},
           {1, {"OSLIABIA"}, 201, 1, 'C', {24, 23}, {24, 23}, {1, 1, 1, 1, 0, 3}},
           {1, {"SISOIVELIKEY", "NAVARIN"}, 202, 1, 'C', {23, 24}, {22, 25}, {1, 1, 1, 1, 0, 2}},
           {1, {"NAHIMOV"}, 204, 1, 'C', {21, 26}, {21, 26}, {1, 0, 1, 1, 0, 2}},
           {1, {"NIKOLAI"}, 301, 1, 'C', {20, 27}, {20, 27}, {1, 1, 1, 1, 0, 2}},
           {1, {"ABRAKSIN", "SENYAVIN", "USHAKOV"}, 302, 1, 'C', {19, 28}, {17, 30}, {1, 0, 0, 0, 0, 2}},
       }},
      {'J', 3, {3, 4}, {37, 21},
       {
           {0, {"LION", "PRINCESSROYAL", "QUEENMERY", "TIGER"}, 101, 1, 'E', {31, 10}, {28, 7}, {3, 1, 4, 1, 0, 3}},
           {0, {"NEWZEALAND", "INDEFATIGABLE"}, 105, 1, 'E', {27, 6}, {26, 5}, {2, 1, 3, 0, 0, 4}},
           {0, {"BARHAM", "VARIANT", "WARSPITE", "MARAYA"}, 201, 1, 'E', {23, 10}, {20, 7}, {4, 2, 5, 3, 1, 4}},
           {0, {"KINGGEORGE-V", "AJAX", "CENTURION"}, 301, 6, 'E', {25, 8}, {23, 6}, {3, 1, 4, 2, 1, 3}},
           {0, {"ERIN"}, 304, 6, 'E', {22, 5}, {22, 5}, {3, 1, 4, 2, 1, 3}},
           {0, {"ORION", "MONARCH", "CONQUEROR", "THUNDERER"}, 305, 6, 'E', {21, 4}, {18, 1}, {3, 1, 4, 2, 1, 3}},
           {0, {"IRONDUKE"}, 401, 6, 'E', {21, 12}, {21, 12}, {3, 1, 4, 2, 1, 3}},
           {0, {"ROYALOAK"}, 402, 6, 'E', {20, 11}, {20, 11}, {4, 2, 5, 3, 1, 3}},
           {0, {"SUPERB"}, 403, 6, 'E', {19, 10}, {19, 10}, {2, 1, 3, 2, 0, 3}},
           {0, {"CANADA"}, 404, 6, 'E', {18, 9}, {18, 9}, {3, 2, 4, 1, 0, 3}},
           {0, {"BENBOW"}, 405, 6, 'E', {17, 8}, {17, 8}, {3, 1, 4, 2, 1, 3}},
           {0, {"BELLEROPHON", "TEMERAIRE"}, 406, 6, 'E', {16, 7}, {15, 6}, {2, 1, 3, 2, 0, 3}},
           {0, {"VANGUARD"}, 408, 6, 'E', {14, 5}, {14, 5}, {2, 1, 3, 2, 0, 3}},
           {0, {"COLOSSUS", "COLLINGWOOD", "NEPTUNE", "ST.VINCENT"}, 501, 6, 'E', {17, 16}, {14, 13}, {2, 1, 3, 2, 0, 3}},
           {0, {"MARLBOROUGH"}, 505, 6, 'E', {13, 12}, {13, 12}, {3, 1, 4, 2, 1, 3}},
           {0, {"REVENGE"}, 506, 6, 'E', {12, 11}, {12, 11}, {4, 2, 5, 3, 1, 3}},
           {0, {"HERCULES"}, 507, 6, 'E', {11, 10}, {11, 10}, {2, 1, 3, 2, 0, 3}},
           {0, {"AGINCOURT"}, 508, 6, 'E', {10, 9}, {10, 9}, {3, 1, 4, 1, 0, 3}},
           {0, {"INVINCIBLE", "INFLEXIBLE", "INDOMITABLE"}, 601, 5, 'F', {71, 4}, {73, 2}, {2, 1, 3, 0, 0, 4}},
           {1, {"LUTZOW", "DERFFLINGER", "SEYDLITZ"}, 101, 1, 'E', {61, 12}, {59, 10}, {2, 1, 4, 2, 2, 4}},
           {1, {"MOLTKE"}, 104, 1, 'E', {58, 9}, {58, 9}, {2, 1, 4, 2, 2, 4}},
           {1, {"VONDERTANN"}, 105, 1, 'E', {57, 8}, {57, 8}, {2, 1, 4, 2, 1, 4}},
           {1, {"KONIG", "KURFURST", "MARKGRAF", "KRONPRINZ"}, 201, 3, 'B', {41, 16}, {44, 19}, {3, 1, 4, 3, 2, 3}},
           {1, {"KEISER", "PRINZREGENT", "KAISERIN", "FRIEDRICH"}, 205, 3, 'B', {45, 20}, {48, 23}, {3, 1, 4, 3, 2, 3}},
           {1, {"OSTFRIESLAND", "THURINGEN", "HELGOLAND", "OLDENBURG"}, 301, 3, 'B', {49, 24}, {52, 27}, {2, 1, 4, 2, 2, 3}},
           {1, {"POSEN", "RHEINLAND", "NASSAU", "WESTFALEN"}, 305, 3, 'B', {53, 28}, {56, 31}, {2, 1, 4, 2, 1, 3}},
       }},
      {'B', 3, {3, 4}, {22, 23},
       {
           {0, {"COURAGEOUS", "GLORIOUS"}, 101, 1, 'F', {51, 8}, {52, 7}, {2, 2, 3, 0, 0, 5}},
           {0, {"FURIOUS"}, 103, 1, 'F', {53, 6}, {53, 6}, {1, 4, 3, 0, 0, 5}},
           {0, {"LION", "PRINCESSROYAL", "TIGER"}, 201, 1, 'F', {57, 6}, {59, 4}, {3, 1, 4, 1, 0, 3}},
           {0, {"RENOWN", "REPULSE"}, 204, 1, 'F', {60, 3}, {61, 2}, {3, 2, 4, 1, 0, 5}},
           {0, {"AUSTRALIA", "NEWZEALAND", "INDOMITABLE", "INFLEXIBLE"}, 301, 1, 'F', {63, 8}, {66, 5}, {2, 1, 3, 0, 0, 4}},
           {0, {"QUEENELIZABETH", "WARSPITE", "VARIANT", "BARHAM", "MARAYA"}, 401, 2, 'F', {69, 4}, {73, 0}, {4, 2, 5, 3, 1, 4}},
           {0, {"REVENGE", "RAMILIES", "RESOLUTION", "ROYALOAK", "ROYALSOVERREIGN"}, 501, 3, 'F', {73, 10}, {77, 6}, {4, 2, 5, 3, 1, 3}},
           {1, {"HINDENBURG", "DERFFLINGER", "SEYDLITZ"}, 101, 1, 'C', {27, 20}, {25, 22}, {2, 1, 4, 2, 2, 4}},
           {1, {"MOLTKE"}, 104, 1, 'C', {24, 23}, {24, 23}, {2, 1, 4, 2, 2, 4}},
           {1, {"VONDERTANN"}, 105, 1, 'C', {23, 24}, {23, 24}, {2, 1, 4, 2, 1, 4}},
           {1, {"BADEN", "BAYERN"}, 201, 2, 'C', {17, 22}, {16, 23}, {4, 3, 5, 3, 3, 3}},
           {1, {"KONIG", "KURFURST", "MARKGRAF", "KRONPRINZ"}, 203, 2, 'C', {15, 24}, {12, 27}, {3, 1, 4, 3, 2, 3}},
           {1, {"KEISER", "FRIEDRICH", "KAISERIN", "ALBERT", "PRINZREGENT"}, 301, 3, 'C', {9, 24}, {5, 28}, {3, 1, 4, 3, 2, 3}},
           {1, {"OSTFRIESLAND", "THURINGEN", "HELGOLAND", "OLDENBURG"}, 401, 3, 'C', {21, 24}, {18, 27}, {2, 1, 4, 2, 2, 3}},
           {1, {"NASSAU", "WESTFALEN", "POSEN"}, 405, 3, 'C', {17, 28}, {15, 30}, {2, 1, 4, 2, 1, 3}},
       }},
      {'A', 4, {2, 3}, {21, 21},
       {
           {0, {"LEXINGTON", "CONSTELLATION", "SARATOGA", "RANGER", "CONSTITUTION", "UNITEDSTATES"}, 101, 1, 'D', {14, 7}, {4, 7}, {5, 3, 6, 2, 1, 5}},
           {0, {"SOUTHDAKOTA", "INDIANA", "MONTANA", "NORTHCAROLINA", "IOWA", "MASSACHUSETTS"}, 201, 2, 'D', {16, 15}, {6, 15}, {7, 3, 7, 3, 3, 3}},
           {0, {"COLORADO", "MARYLAND", "WESTVIRGINIA", "WASHINGTON"}, 301, 2, 'D', {16, 19}, {10, 19}, {5, 3, 5, 3, 2, 3}},
           {0, {"TENNESSEE", "CALIFORNIA"}, 401, 3, 'D', {14, 23}, {12, 23}, {4, 2, 5, 3, 2, 3}},
           {0, {"NEWMEXICO", "MISSISSIPPI", "IDAHO"}, 403, 3, 'D', {10, 23}, {6, 23}, {4, 2, 5, 3, 2, 3}},
           {1, {"INVINCIBLE", "INFLEXIBLE", "INDOMITABLE", "INDEFATIGABLE"}, 101, 1, 'A', {66, 7}, {72, 7}, {6, 3, 7, 4, 4, 5}},
           {1, {"HOOD"}, 201, 1, 'A', {66, 11}, {66, 11}, {4, 2, 6, 2, 1, 5}},
           {1, {"RENOWN", "REPULSE"}, 202, 1, 'A', {68, 11}, {70, 11}, {3, 2, 4, 1, 0, 5}},
           {1, {"ST.ANDREW", "ST.DAVID", "ST.GEORGE", "ST.PATRICK"}, 301, 2, 'A', {62, 15}, {68, 15}, {10, 4, 7, 4, 4, 3}},
           {1, {"QUEENELIZABETH", "WARSPITE", "VARIANT", "BARHAM", "MARAYA"}, 401, 2, 'A', {62, 19}, {70, 19}, {4, 2, 5, 3, 1, 4}},
           {1, {"REVENGE", "RAMILIES", "RESOLUTION", "ROYALOAK", "ROYALSOVERREIGN"}, 501, 3, 'A', {64, 23}, {72, 23}, {4, 2, 5, 3, 1, 3}},
       }},
      {'O', 4, {1, 2}, {16, 16},
       {
           {0, {"天城", "赤城", "愛宕", "高雄"}, 101, 1, 'E', {26, 9}, {23, 6}, {6, 3, 6, 3, 2, 4}},
           {0, {"伊吹", "鞍馬", "穂高", "戸隠"}, 201, 1, 'E', {20, 13}, {17, 10}, {7, 4, 7, 3, 3, 4}},
           {0, {"長門", "陸奥"}, 301, 2, 'E', {12, 15}, {11, 14}, {5, 3, 5, 3, 2, 4}},
           {0, {"加賀", "土佐"}, 303, 2, 'E', {10, 13}, {9, 12}, {6, 3, 6, 3, 3, 4}},
           {0, {"紀伊", "尾張", "駿河", "近江"}, 401, 2, 'E', {8, 19}, {5, 16}, {6, 3, 6, 3, 3, 4}},
           {1, {"LEXINGTON", "CONSTELLATION", "SARATOGA", "RANGER", "CONSTITUTION", "UNITEDSTATES"}, 101, 1, 'A', {63, 10}, {73, 10}, {5, 3, 6, 2, 1, 5}},
           {1, {"SOUTHDAKOTA", "INDIANA", "MONTANA", "NORTHCAROLINA", "IOWA", "MASSACHUSETTS"}, 201, 2, 'A', {62, 17}, {72, 17}, {7, 3, 7, 3, 3, 3}},
           {1, {"COLORADO", "MARYLAND", "WESTVIRGINIA", "WASHINGTON"}, 301, 2, 'A', {64, 23}, {70, 23}, {5, 3, 5, 3, 2, 3}},
       }},
      {'M', 5, {1, 2}, {10, 12},
       {
           {0, {"金剛", "比叡", "榛名", "霧島"}, 101, 1, 'C', {23, 22}, {20, 25}, {3, 2, 4, 2, 2, 4}},
           {0, {"長門", "陸奥"}, 201, 2, 'C', {15, 22}, {14, 23}, {5, 3, 5, 3, 2, 4}},
           {0, {"伊勢", "日向"}, 203, 2, 'C', {13, 24}, {12, 25}, {4, 2, 5, 3, 1, 3}},
           {0, {"扶桑", "山城"}, 205, 2, 'C', {11, 26}, {10, 27}, {4, 2, 5, 3, 2, 3}},
           {1, {"MARYLAND", "COLORADO", "WESTVIRGINIA"}, 101, 1, 'F', {51, 16}, {53, 14}, {5, 3, 5, 3, 2, 3}},
           {1, {"TENNESSEE", "CALIFORNIA"}, 104, 1, 'F', {54, 13}, {55, 12}, {4, 2, 5, 3, 2, 3}},
           {1, {"OKLAHOMA"}, 106, 1, 'F', {56, 11}, {56, 11}, {4, 2, 5, 3, 2, 3}},
           {1, {"PENNSYLVANIA", "ARIZONA"}, 107, 1, 'F', {57, 10}, {58, 9}, {4, 2, 5, 3, 2, 3}},
           {1, {"NEVADA"}, 109, 1, 'F', {59, 8}, {59, 8}, {4, 2, 5, 3, 2, 3}},
           {1, {"NEWMEXICO", "MISSISSIPPI", "IDAHO"}, 201, 2, 'F', {63, 12}, {65, 10}, {4, 2, 5, 3, 2, 3}},
       }},
      {'R', 5, {1, 2}, {12, 13},
       {
           {0, {"大和", "武蔵"}, 101, 1, 'E', {21, 8}, {20, 7}, {8, 4, 9, 4, 4, 4}},
           {0, {"長門", "陸奥"}, 103, 1, 'E', {19, 6}, {18, 5}, {5, 3, 5, 3, 2, 4}},
           {0, {"金剛", "比叡", "榛名", "霧島"}, 201, 1, 'E', {31, 6}, {28, 3}, {3, 2, 4, 2, 2, 4}},
           {0, {"伊勢", "日向"}, 301, 2, 'E', {13, 10}, {12, 9}, {4, 2, 5, 3, 1, 3}},
           {0, {"扶桑", "山城"}, 303, 2, 'E', {11, 8}, {10, 7}, {4, 2, 5, 3, 2, 3}},
           {1, {"SOUTHDAKOTA", "INDIANA", "MASSACHUSETTS", "ALABAMA"}, 101, 1, 'B', {56, 21}, {59, 24}, {6, 3, 6, 3, 3, 4}},
           {1, {"NORTHCAROLINA", "WASHINGTON"}, 105, 1, 'B', {60, 25}, {61, 26}, {6, 3, 6, 3, 2, 4}},
           {1, {"COLORADO", "MARYLAND"}, 201, 2, 'B', {64, 21}, {65, 22}, {5, 3, 5, 3, 2, 3}},
           {1, {"TENNESSEE"}, 203, 2, 'B', {66, 23}, {66, 23}, {4, 2, 5, 3, 2, 3}},
           {1, {"PENNSYLVANIA"}, 204, 2, 'B', {67, 24}, {67, 24}, {4, 2, 5, 3, 2, 3}},
           {1, {"NEWMEXICO", "MISSISSIPPI", "IDAHO"}, 205, 2, 'B', {68, 25}, {70, 27}, {4, 2, 5, 3, 2, 3}},
       }},
  };
  // clang-format on
  return sheet;
}

}  // namespace kestra::test
