#pragma once
// The watchdog of the tools that run the game on scripted input: a limit on
// the battle turns one run may play, so that a battle that never ends, or one
// long battle after another, cannot keep a run going for ever. The game looks
// for events at every turn, so the watchdog reads the turn counter there.
#include "game.hpp"
#include "screen/platform_wrapper.hpp"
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

  // Counts the turn the game is in; throws once the limit is passed.
  void check() {
    // Each turn shows a new turn number; 0 between battles.
    int turn = game_.battle.turn;
    if (turn != lastTurn_ && turn > 0) ++turns_;
    lastTurn_ = turn;
    if (turns_ > limit_) throw TurnLimitReached{limit_};
  }

 private:
  long limit_;
  const Game& game_;
  long turns_ = 0;
  int lastTurn_ = 0;
};

// Stands in front of the game's platform for as long as it lives, so that
// the watchdog sees every look for events, also those a replay's record
// answers.
class WatchedPlatform : public screen::PlatformWrapper {
 public:
  WatchedPlatform(Game& game, TurnWatchdog& watchdog)
      : PlatformWrapper(*game.platform), game_(game), watchdog_(watchdog) {
    game.platform = this;
  }
  ~WatchedPlatform() override { game_.platform = &inner(); }

  std::optional<screen::InputEvent> pollEvent() override {
    watchdog_.check();
    return inner().pollEvent();
  }

 private:
  Game& game_;
  TurnWatchdog& watchdog_;
};

}  // namespace kestra::tools
