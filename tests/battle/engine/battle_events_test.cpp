// What a listener on the battle state is told: salvos with their rolls and
// effects, the status changes they and collisions make, ships leaving the map,
// turn starts and fleet orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/resolution.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "gunnery_fixture.hpp"
#include "movement_fixture.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::face;
using gunnery_test::GunneryBattle;
using movement_test::Scene;

// Keeps copies of what it is told, so the tests can look at the events after the engine call has
// returned. Side and fleet of an order are dropped; only the sequence of orders is kept.
struct Heard : BattleListener {
  std::vector<Salvo> salvos;
  std::vector<ShipStatusChange> changes;
  std::vector<int> turns;
  std::vector<MoveOrder> orders;
  void salvoFired(const Game&, const Salvo& s) override { salvos.push_back(s); }
  void statusChanged(const Game&, const ShipStatusChange& c) override { changes.push_back(c); }
  void turnStarted(const Game& g) override { turns.push_back(g.battle.turn); }
  void fleetOrdered(const Game&, int, int, MoveOrder order) override { orders.push_back(order); }
};

// BLUE 1 and 2 fire at RED 1 abeam at medium range (firepower 4, penetration
// 2 against durability 4 and belt 2: a belt hit with armour dice r gives
// R = r and D = 11 - r).
struct Broadside : GunneryBattle {
  // The battle holds only a pointer to this recorder, so it lives in the fixture beside the game
  // it listens to.
  Heard heard;
  Broadside() : GunneryBattle(2, 1) {
    game.battle.listener = &heard;
    place(kBlue, 1, 40, 15, 1);
    place(kBlue, 2, 40, 15, 1);
    place(kRed, 1, 40, 21, 1);
    for (int i : {1, 2}) {
      gun(kBlue, i).target = 1;
      // Sets the number to hit directly: a roll of two dice hits at 7 or less, so 8 misses and 7
      // hits.
      game.battle.sides[kBlue].hitValue[i] = 7;
    }
  }
};

// The script follows the order in which numbers are drawn: two dice to hit, then, only after a
// hit, one number for the place struck and two armour dice. A miss uses two numbers, a hit five,
// so one number too few would shift all later salvos. The hit here rolls 3 + 4 = 7 for armour, so
// D is 11 - 7 = 4, which damages but does not exceed the durability of 4. The miss is reported as
// a salvo but makes no status change.
TEST(BattleEvents, SalvosTellTheirRollsAndWhatTheyDid) {
  Broadside b;
  b.game.random.script({face(4), face(4),                           // BLUE 1: 8 against 7, a miss
                        face(3), face(4), 0.5, face(3), face(4)});  // BLUE 2: 7, belt, R 7, D 4: damage
  resolveSalvos(b.game);
  ASSERT_EQ(b.heard.salvos.size(), 2u);
  const Salvo& miss = b.heard.salvos[0];
  EXPECT_EQ(miss.firer, 1);
  EXPECT_EQ(miss.target, 1);
  EXPECT_EQ(miss.hitValue, 7);
  EXPECT_EQ(miss.hitRoll, 8);
  EXPECT_FALSE(miss.hit);
  const Salvo& hit = b.heard.salvos[1];
  EXPECT_EQ(hit.firer, 2);
  EXPECT_EQ(hit.hitRoll, 7);
  EXPECT_TRUE(hit.hit);
  EXPECT_EQ(hit.armourRoll, 7);
  EXPECT_EQ(hit.effect, SalvoEffect::Damage);
  ASSERT_EQ(b.heard.changes.size(), 1u);
  EXPECT_EQ(b.heard.changes[0].side, kRed);
  EXPECT_EQ(b.heard.changes[0].ship, 1);
  EXPECT_EQ(b.heard.changes[0].change, StatusChange::Damaged);
  EXPECT_EQ(b.heard.changes[0].firer, 2);
}

// A ship sinks in two ways: by a second damage, as in the first battle, or by one salvo whose D
// exceeds the durability. In the second battle the armour dice 2 + 3 = 5 give D = 11 - 5 = 6,
// above 4.
TEST(BattleEvents, TheSalvoThatSinksIsTheOneNamedAndALaterHitChangesNothing) {
  Broadside b;
  b.game.random.script({face(3), face(4), 0.5, face(3), face(4),    // BLUE 1: damage
                        face(3), face(4), 0.5, face(3), face(4)});  // BLUE 2: damage again: sunk
  resolveSalvos(b.game);
  ASSERT_EQ(b.heard.changes.size(), 2u);
  EXPECT_EQ(b.heard.changes[1].change, StatusChange::Sunk);
  EXPECT_EQ(b.heard.changes[1].firer, 2);

  Broadside again;
  again.game.random.script({face(1), face(1), 0.5, face(2), face(3),    // BLUE 1: D 6 > 4 sinks
                            face(1), face(1), 0.5, face(2), face(3)});  // BLUE 2 hits the wreck
  resolveSalvos(again.game);
  ASSERT_EQ(again.heard.salvos.size(), 2u);
  // The salvo keeps the effect worked out from its own dice, even on a wreck. Count sunk ships
  // from the status changes, not from salvos with this effect.
  EXPECT_EQ(again.heard.salvos[1].effect, SalvoEffect::Sink);
  ASSERT_EQ(again.heard.changes.size(), 1u) << "a ship sinks once";
  EXPECT_EQ(again.heard.changes[0].firer, 1);
}

// One call to endOfMovementPhase makes three changes, and their order is part of the test: both
// ships of the shared cell first, then the ship off the map. An intact ship becomes damaged and a
// damaged one sinks.
TEST(BattleEvents, CollisionsAndLeavingTheMapAreStatusChanges) {
  Scene s;
  Heard heard;
  s.g.battle.listener = &heard;
  s.g.battle.controlMode = 1;
  s.add(kBlue, 1, 30, 11, 4);
  s.add(kBlue, 1, 30, 11, 4).status = 1;  // damaged already: the collision sinks it
  s.add(kBlue, 2, -2, 11, 4);             // was on the map, now off it
  s.add(kRed, 1, 60, 11, 1);
  ASSERT_TRUE(s.startTurn());
  // Leaving is a change from OnMap to a cell outside, so the ship must be marked as on the map
  // although it stands at x -2. This is done after the turn start, just before the phase end looks
  // at it.
  s.ship(kBlue, 3).mapState = MapState::OnMap;
  endOfMovementPhase(s.g);
  ASSERT_EQ(heard.changes.size(), 3u);
  EXPECT_EQ(heard.changes[0].ship, 1);
  EXPECT_EQ(heard.changes[0].change, StatusChange::Damaged);
  EXPECT_EQ(heard.changes[1].ship, 2);
  EXPECT_EQ(heard.changes[1].change, StatusChange::Sunk);
  EXPECT_EQ(heard.changes[2].ship, 3);
  EXPECT_EQ(heard.changes[2].change, StatusChange::LeftMap);
  // Firer 0 means that no salvo caused the change; ships are numbered from 1, so it cannot be
  // mistaken for one.
  for (const ShipStatusChange& c : heard.changes) EXPECT_EQ(c.firer, 0);
  EXPECT_EQ(heard.turns, std::vector<int>{1});
}

TEST(BattleEvents, OrdersAreToldAsTheyAreCarriedOut) {
  Scene s;
  Heard heard;
  s.g.battle.listener = &heard;
  s.add(kBlue, 1, 30, 11, 4);
  s.add(kRed, 1, 60, 11, 1);
  ASSERT_TRUE(s.startTurn());
  // Wait is the order that is not reported: three orders are given and two are heard.
  carryOutOrder(s.g, kBlue, 1, MoveOrder::Wait);
  carryOutOrder(s.g, kBlue, 1, MoveOrder::Forward);
  carryOutOrder(s.g, kBlue, 1, MoveOrder::Stop);
  EXPECT_EQ(heard.orders, (std::vector<MoveOrder>{MoveOrder::Forward, MoveOrder::Stop}));
}

// The listener base has bodies for all its methods, as Heard overrides only some of them. A pair
// that forgot to pass on an event would therefore compile and silently lose it, so each of the
// seven is sent and checked by name in both listeners.
TEST(BattleEvents, APairTellsBothListenersEverythingInOrder) {
  struct Calls : BattleListener {
    std::vector<std::string> heard;
    void battleStarted(const Game&) override { heard.push_back("battleStarted"); }
    void turnBeginning(const Game&) override { heard.push_back("turnBeginning"); }
    void turnStarted(const Game&) override { heard.push_back("turnStarted"); }
    void fleetOrdered(const Game&, int, int, MoveOrder) override { heard.push_back("fleetOrdered"); }
    void salvoFired(const Game&, const Salvo&) override { heard.push_back("salvoFired"); }
    void statusChanged(const Game&, const ShipStatusChange&) override { heard.push_back("statusChanged"); }
    void battleEnded(const Game&) override { heard.push_back("battleEnded"); }
  };
  Calls first, second;
  BattleListenerPair pair(first, second);
  GunneryBattle b(1, 1);
  // The calls go through the base type, as the engine makes them, so they reach the pair only
  // through its overrides. The pair refers to the two listeners and does not copy them, or their
  // lists would stay empty.
  BattleListener& told = pair;
  told.battleStarted(b.game);
  told.turnBeginning(b.game);
  told.turnStarted(b.game);
  told.fleetOrdered(b.game, kBlue, 1, MoveOrder{});
  told.salvoFired(b.game, Salvo{});
  told.statusChanged(b.game, ShipStatusChange{});
  told.battleEnded(b.game);
  const std::vector<std::string> all = {"battleStarted", "turnBeginning", "turnStarted", "fleetOrdered",
                                        "salvoFired",    "statusChanged", "battleEnded"};
  EXPECT_EQ(first.heard, all);
  EXPECT_EQ(second.heard, all);
}

}  // namespace
}  // namespace kestra::engine
