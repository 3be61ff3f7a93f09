#pragma once
// The check at every turn start that both games of a network session still
// play the same battle: a hash of the text grid and of every ship's state.
#include <functional>

#include "battle/engine/battle_events.hpp"
#include "net/net_platform.hpp"

namespace kestra::net {

Digest turnPicture(const Game& game);

class TurnCheck : public engine::BattleListener {
 public:
  explicit TurnCheck(NetPlatform& net) : net_(net) {}
  void turnStarted(const Game& game) override;
  // Runs after each turn's check; tests make a game go its own way with it.
  std::function<void(int turn)> afterCheck;

 private:
  NetPlatform& net_;
};

}  // namespace kestra::net
