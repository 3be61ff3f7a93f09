#pragma once
// The watchdog of the tools that run the game on scripted input: a limit on
// the battle turns one run may play, so that a battle that never ends, or one
// long battle after another, cannot keep a run going for ever. The game looks
// for events at every turn, so the watchdog reads the turn counter there.
#include "game.hpp"
#include "screen/scripted_platform.hpp"

namespace kestra::tools {

// Thrown through the game when the limit is reached. Not a std::exception,
// so that the game's own failure handling never takes it.
struct TurnLimitReached {
  long turns;
};

// The exit status of a run the watchdog stopped: neither success nor any
// other failure of the tools.
inline constexpr int kWatchdogExitStatus = 4;

class TurnWatchdog {
 public:
  TurnWatchdog(long limit, const Game& game) : limit_(limit), game_(game) {}

  // Watches every look for events the game makes on the platform.
  void watch(screen::ScriptedPlatform& platform) {
    platform.onPoll = [this] { check(); };
  }

 private:
  void check() {
    // Each turn shows a new turn number; 0 between battles.
    int turn = game_.battle.turn;
    if (turn != lastTurn_ && turn > 0) ++turns_;
    lastTurn_ = turn;
    if (turns_ > limit_) throw TurnLimitReached{limit_};
  }

  long limit_;
  const Game& game_;
  long turns_ = 0;
  int lastTurn_ = 0;
};

}  // namespace kestra::tools
