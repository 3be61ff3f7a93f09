#pragma once
// Scenarios for the tests.
//
// The fixture: a scenario file set down line by line as the format describes it: BLUE
// with 3 ships, RED with 2, era 4, BLUE Japanese (1) and RED British (3).
// BLUE's entry 4 still holds a ship of an earlier scenario; every other spare
// entry is an empty name and zeros. Names are code page 932 bytes.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game.hpp"
#include "storage/scenario_file.hpp"

namespace kestra::test {

inline std::vector<std::string> fixtureLines() {
  std::vector<std::string> lines = {" 3 ", " 2 ", " 4 ", " 1 ", " 3 "};
  auto ship = [&](const std::string& name, std::vector<std::string> values) {
    lines.push_back(name);
    lines.insert(lines.end(), values.begin(), values.end());
  };
  auto spares = [&](int count) {
    for (int k = 0; k < count; ++k) ship("", std::vector<std::string>(12, " 0 "));
  };
  // name; fleetCode, firepower, penetration, durability, belt, deck, movement,
  // heading, x, y, entryTurn, nation
  ship("\x92\xb7\x96\xe5", {" 101 ", " 4 ", " 4 ", " 3 ", " 3 ", " 2 ", " 3 ", " 4 ", " 10 ", " 5 ", " 1 ", " 1 "});
  ship("\x97\xa4\x89\x9c", {" 102 ", " 4 ", " 4 ", " 3 ", " 3 ", " 2 ", " 3 ", " 4 ", " 8 ", " 5 ", " 1 ", " 1 "});
  ship("\x8b\xe0\x8d\x84", {" 201 ", " 3 ", " 2 ", " 2 ", " 1 ", " 1 ", " 4 ", " 5 ", "-3 ", " 12 ", " 3 ", " 1 "});
  ship("\x95\x7d\x8c\x4b", {" 301 ", " 2 ", " 3 ", " 2 ", " 2 ", " 1 ", " 2 ", " 6 ", " 40 ", " 31 ", " 20 ", " 1 "});
  spares(42);
  ship("\x83\x74\x83\x62\x83\x68",
       {" 101 ", " 4 ", " 4 ", " 2 ", " 2 ", " 1 ", " 4 ", " 1 ", " 70 ", " 11 ", " 1 ", " 3 "});
  ship("\x83\x8c\x83\x69\x83\x45\x83\x93",
       {" 201 ", " 3 ", " 3 ", " 1 ", " 0 ", " 0 ", " 4 ", " 2 ", " 72 ", " 13 ", " 2 ", " 3 "});
  spares(44);
  return lines;
}

inline std::string joinLines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + end;
  return bytes;
}

inline std::string fixtureFile() { return joinLines(fixtureLines()); }

// The file line (1..1201) of a ship's name (item 0) or of its stored field
// (items 1..12 in file order).
inline int shipLine(int side, int ship, int item) { return 6 + 598 * side + 13 * (ship - 1) + item; }

// The fixture with one line replaced.
inline std::string fixtureWithLine(int line, const std::string& text) {
  std::vector<std::string> lines = fixtureLines();
  lines[line - 1] = text;
  return joinLines(lines);
}

// The fixture's ships as values; entries not listed are empty names and zeros.
struct FixtureShip {
  int side, index;
  const char* name;
  std::array<int, 12> stored;  // fleetCode..entryTurn, nation
};

inline constexpr FixtureShip kFixtureShips[] = {
    {0, 1, "長門", {101, 4, 4, 3, 3, 2, 3, 4, 10, 5, 1, 1}},
    {0, 2, "陸奥", {102, 4, 4, 3, 3, 2, 3, 4, 8, 5, 1, 1}},
    {0, 3, "金剛", {201, 3, 2, 2, 1, 1, 4, 5, -3, 12, 3, 1}},
    {0, 4, "扶桑", {301, 2, 3, 2, 2, 1, 2, 6, 40, 31, 20, 1}},
    {1, 1, "フッド", {101, 4, 4, 2, 2, 1, 4, 1, 70, 11, 1, 3}},
    {1, 2, "レナウン", {201, 3, 3, 1, 0, 0, 4, 2, 72, 13, 2, 3}},
};

inline const FixtureShip* fixtureShip(int side, int index) {
  for (const FixtureShip& e : kFixtureShips)
    if (e.side == side && e.index == index) return &e;
  return nullptr;
}

// Checks that a scenario holds exactly the fixture's values.
inline void expectFixtureValues(const storage::Scenario& s) {
  EXPECT_EQ(s.shipCount[0], 3);
  EXPECT_EQ(s.shipCount[1], 2);
  EXPECT_EQ(s.era, 4);
  EXPECT_EQ(s.sideNation[0], 1);
  EXPECT_EQ(s.sideNation[1], 3);
  for (int side = 0; side < 2; ++side) {
    for (int i = 1; i <= 46; ++i) {
      const FixtureShip* e = fixtureShip(side, i);
      const storage::ScenarioShip& ship = s.ships[side][i];
      EXPECT_EQ(ship.name, e ? e->name : "") << side << " " << i;
      for (int k = 0; k < 12; ++k)
        EXPECT_EQ(storage::kStoredFields[k].read(ship.record), e ? e->stored[k] : 0)
            << side << " " << i << " item " << k;
    }
  }
}

// A scenario in memory that uses every stored field of all 46 entries of
// both sides with values of its own: BLUE has 5 ships, RED all 46.
inline void fillScenario(Game& game) {
  static const char* const names[] = {"大和", "武蔵", "Hood", "ｱｲ", "", "～ー"};
  game.battle.era = 5;
  for (int side = 0; side < 2; ++side) {
    auto& navy = game.battle.sides[side];
    navy.scenarioShipCount = side == 0 ? 5 : 46;
    navy.shipCount = navy.scenarioShipCount;
    navy.sideNation = side == 0 ? 2 : 0;
    for (int i = 1; i <= 46; ++i) {
      auto& ship = navy.ships[i];
      int v = 100 * side + i;
      ship.fleetCode = ((i - 1) / 3 + 1) * 100 + (i - 1) % 3 + 1;
      ship.firepower = v % 5;
      ship.penetration = (v + 1) % 5;
      ship.durability = (v + 2) % 5;
      ship.beltArmour = (v + 3) % 5;
      ship.deckArmour = (v + 4) % 5;
      ship.movement = v % 4 + 2;
      ship.heading = engine::headingOfNumber(v % 6 + 1);
      // Off the map on every side, as far as a builder's column can reach.
      ship.x = v % 2 == 0 ? -(v % 90) : v % 170;
      ship.y = v % 120 - 44;
      ship.entryTurn = v % 20 + 1;
      ship.nation = v % 13 + 1;
      navy.shipName[i] = names[v % 6];
    }
  }
  // A spare entry of BLUE with what an earlier scenario may have left.
  game.battle.sides[0].ships[40].heading = engine::headingOfNumber(0);
  game.battle.sides[0].ships[40].nation = -7;
  game.battle.sides[0].ships[40].fleetCode = 0;
}

}  // namespace kestra::test
