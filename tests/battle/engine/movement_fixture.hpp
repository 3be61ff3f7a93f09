#pragma once
// Small battle scenes for the movement tests: ships placed one by one with
// their columns linked as at battle start, both sides' rules set, no pauses.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/engine/hex_map.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "support/harness.hpp"

namespace kestra::engine::movement_test {

struct Scene {
  test::Harness h;
  Game& g = h.game;

  Scene() {
    g.shell.displayTime = 0;
    for (auto& rules : g.battle.rules) {
      rules.maxSpeed = 5;
      rules.closestRange = 8;
      rules.salvoLimit = 100;
    }
  }

  // The next ship of the side, at the end of the fleet's column; intact,
  // entered in turn 1, linked to its neighbours in index order.
  ShipRecord& add(int side, int fleet, int x, int y, int heading, int movement = 3) {
    SideState& s = g.battle.sides[side];
    int index = ++s.shipCount;
    int position = 1;
    for (int i = 1; i < index; ++i)
      if (fleetNumber(s.ships[i]) == fleet) ++position;
    if (position == 1) ++s.fleetCount;
    ShipRecord& r = s.ships[index];
    r.fleetCode = fleet * 100 + position;
    r.x = x;
    r.y = y;
    r.heading = headingOfNumber(heading);
    r.movement = movement;
    r.firepower = 3;
    r.entryTurn = 1;
    r.status = 2;
    r.prevShip = index - 1;
    r.nextShip = index + 1;
    if (index > g.battle.maxShips) g.battle.maxShips = index;
    return r;
  }

  // Runs the routine to its end, having used every queued click and snapshot.
  ::testing::AssertionResult runToEnd(const std::function<void(Game&)>& routine) {
    if (h.run(routine)) return ::testing::AssertionFailure() << "still waiting for a click";
    if (h.platform.pendingSteps() != 0)
      return ::testing::AssertionFailure() << h.platform.pendingSteps() << " queued steps left unused";
    return ::testing::AssertionSuccess();
  }

  ShipRecord& ship(int side, int index) { return g.battle.sides[side].ships[index]; }
  FleetState& fleet(int side, int number) { return g.battle.sides[side].fleets[number]; }

  // Turn 1 starts: leaders, allowances and every ship's moves as the turn
  // loop sets them; `first` is the random number that picks firstSide.
  bool startTurn(double first = 0.0) {
    g.random.script({first});
    g.battle.turn = 0;
    return turnStart(g);
  }
};

}  // namespace kestra::engine::movement_test
