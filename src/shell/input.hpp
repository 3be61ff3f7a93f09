#pragma once
// The left-press event and the click-wait pattern every screen uses.
#include <optional>

#include "screen/platform.hpp"

namespace kestra {
struct Game;
}

namespace kestra::shell {

// The press handler: disables the event and records where the press was.
void onLeftPress(Game& game, int x, int y);

// Drops presses made since the last recorded one, then enables the event.
void armLeftPress(Game& game);

// Waits until clickFlag is set, handing every event to its handler meanwhile.
void waitForLeftPress(Game& game);

// Where the recorded press was.
struct PressPoint {
  int x, y;
};
PressPoint recordedPress(const Game& game);

// Takes the events the platform already holds (a window close, the function
// key, presses while the event is disabled) without waiting.
void pumpEvents(Game& game);

// Hands one event to its handler.
void handleEvent(Game& game, const screen::InputEvent& event);

// A pause of units x 10 ms; events that came meanwhile are handled after it.
void gamePause(Game& game, int units);

// Declares whose decision the waits inside its scope are; the one declared
// before comes back at its end. Screens that wait for one side's orders or
// targets, or for a result to be read, declare it; every other wait is the
// setup's.
class DecisionScope {
 public:
  DecisionScope(Game& game, screen::Decision decision);
  ~DecisionScope();
  DecisionScope(const DecisionScope&) = delete;
  DecisionScope& operator=(const DecisionScope&) = delete;

 private:
  Game& game_;
  screen::Decision before_;
};

// The decision of one side's orders or targets.
screen::Decision sideDecision(int side);

// The click-wait pattern: arm, wait for a press, hit-test it; a miss re-arms
// silently. hitTest returns the choice, or nothing for a miss.
template <class HitTest>
auto waitForChoice(Game& game, HitTest hitTest) -> typename decltype(hitTest(0, 0))::value_type {
  for (;;) {
    armLeftPress(game);
    waitForLeftPress(game);
    PressPoint press = recordedPress(game);
    if (auto choice = hitTest(press.x, press.y)) return *choice;
  }
}

}  // namespace kestra::shell
