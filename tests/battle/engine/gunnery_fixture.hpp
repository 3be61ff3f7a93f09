#pragma once
// A battle in progress for the gunnery tests: every ship intact, entered and
// on the map, BLUE down the left edge and RED down the right edge, out of
// each other's reach until a test places them; the game's hit table filled in.
#include <algorithm>
#include <array>
#include <string>

#include "game.hpp"
#include "support/harness.hpp"

namespace kestra::engine::gunnery_test {

inline constexpr std::array<int, 13> kHitPercentTable{0, 0, 3, 8, 17, 28, 42, 58, 72, 83, 92, 97, 100};

// A die is floor(6r) + 1: the random number that throws the given face.
inline double face(int pips) { return (pips - 0.5) / 6; }

struct GunneryBattle : test::Harness {
  GunneryBattle(int blueShips, int redShips) {
    game.shell.displayTime = 0;
    game.battle.turn = 1;
    game.battle.era = 2;
    game.battle.maxShips = std::max(blueShips, redShips);
    game.battle.hitPercent = kHitPercentTable;
    for (int side : {kBlue, kRed}) {
      SideState& s = game.battle.sides[side];
      s.shipCount = side == kBlue ? blueShips : redShips;
      game.battle.rules[side].concentrationMod = 2;
      game.battle.rules[side].concentration = 1;
      for (int i = 1; i <= s.shipCount; ++i) {
        ShipRecord& r = s.ships[i];
        r.fleetCode = 100 * ((i - 1) / 4 + 1) + (i - 1) % 4 + 1;
        r.firepower = r.startFirepower = 4;
        r.penetration = 2;
        r.durability = 4;
        r.beltArmour = 2;
        r.deckArmour = 2;
        r.movement = r.startMovement = 3;
        r.entryTurn = 1;
        r.status = 2;
        r.nation = side == kBlue ? 1 : 2;
        // Rows 0..29, a second column of cells for ships 31..46, x + y odd.
        int row = (i - 1) % 30, column = (i - 1) / 30;
        int x = 2 * column + (row % 2 == 0 ? 1 : 0);
        place(side, i, side == kBlue ? x : 78 - x, row, 1);
        s.shipName[i] = std::string(side == kBlue ? "青葉" : "赤城") + std::to_string(i);
        s.gunState[i].baseHitValue = 7;
      }
    }
  }

  ShipRecord& ship(int side, int i) { return game.battle.sides[side].ships[i]; }
  GunState& gun(int side, int i) { return game.battle.sides[side].gunState[i]; }

  // Puts a ship on a cell with a heading, as its scenario start too.
  ShipRecord& place(int side, int i, int x, int y, int heading) {
    ShipRecord& r = ship(side, i);
    r.x = r.startX = x;
    r.y = r.startY = y;
    r.heading = r.startHeading = headingOfNumber(heading);
    return r;
  }
};

}  // namespace kestra::engine::gunnery_test
