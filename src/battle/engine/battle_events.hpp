#pragma once
// What happens in a battle, told as it happens to whoever listens: a report,
// a record's reader. The rules call the listener on the battle state when
// there is one and do not know who it is; without one a battle costs the same.
#include "battle/engine/movement.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

// What a salvo that hits does to its target.
enum class SalvoEffect { None, Damage, Sink };

struct Salvo {
  int side = 0;  // the firer's side
  int firer = 0;
  int target = 0;    // a ship of the other side
  int hitValue = 0;  // the firer's hit value against the target
  int hitRoll = 0;   // 2d6: the salvo hits when hitValue >= hitRoll
  bool hit = false;
  int armourRoll = 0;  // R of a hit: below 4 a critical hit
  SalvoEffect effect = SalvoEffect::None;
};

enum class StatusChange { Damaged, Sunk, LeftMap };

struct ShipStatusChange {
  int side = 0;
  int ship = 0;
  StatusChange change = StatusChange::Damaged;
  int firer = 0;  // the other side's ship whose salvo did it; 0 for a collision or leaving the map
};

class BattleListener {
 public:
  virtual ~BattleListener() = default;
  // After the ships are set for a new battle (also a replay from "REPLAY ?").
  virtual void battleStarted(const Game&) {}
  // Before a turn starts, the turn counter still that of the last turn
  // played: the state a continuation of the battle starts from
  // (turnStartState in continuation.hpp).
  virtual void turnBeginning(const Game&) {}
  // After the live ships of both sides are counted, before the end test.
  virtual void turnStarted(const Game&) {}
  // A fleet leader's order as it is carried out ("wait" orders are not told).
  virtual void fleetOrdered(const Game&, int /*side*/, int /*fleet*/, MoveOrder) {}
  virtual void salvoFired(const Game&, const Salvo&) {}
  virtual void statusChanged(const Game&, const ShipStatusChange&) {}
  // Before the ships are put back to their start: they stand as the battle left them.
  virtual void battleEnded(const Game&) {}
};

// Tells two listeners everything that happens, the first one first: a
// battle that a report and the win chances both follow. Beside the
// listener's own calls, so a call added there is added here too.
class BattleListenerPair : public BattleListener {
 public:
  BattleListenerPair(BattleListener& first, BattleListener& second) : first_(first), second_(second) {}
  void battleStarted(const Game& game) override {
    first_.battleStarted(game);
    second_.battleStarted(game);
  }
  void turnBeginning(const Game& game) override {
    first_.turnBeginning(game);
    second_.turnBeginning(game);
  }
  void turnStarted(const Game& game) override {
    first_.turnStarted(game);
    second_.turnStarted(game);
  }
  void fleetOrdered(const Game& game, int side, int fleet, MoveOrder order) override {
    first_.fleetOrdered(game, side, fleet, order);
    second_.fleetOrdered(game, side, fleet, order);
  }
  void salvoFired(const Game& game, const Salvo& salvo) override {
    first_.salvoFired(game, salvo);
    second_.salvoFired(game, salvo);
  }
  void statusChanged(const Game& game, const ShipStatusChange& change) override {
    first_.statusChanged(game, change);
    second_.statusChanged(game, change);
  }
  void battleEnded(const Game& game) override {
    first_.battleEnded(game);
    second_.battleEnded(game);
  }

 private:
  BattleListener& first_;
  BattleListener& second_;
};

}  // namespace kestra::engine
