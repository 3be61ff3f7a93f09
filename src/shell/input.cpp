#include "shell/input.hpp"

#include "game.hpp"
#include "shell/control.hpp"
#include "shell/prompts.hpp"

namespace kestra::shell {

void onLeftPress(Game& game, int x, int y) {
  game.shell.leftPressEnabled = false;
  game.shell.clickX = x;
  game.shell.clickY = y;
  game.shell.clickFlag = true;
}

void handleEvent(Game& game, const screen::InputEvent& event) {
  using Kind = screen::InputEvent::Kind;
  switch (event.kind) {
    case Kind::Quit:
      throw ProgramEnd{0};
    case Kind::LeftPress:
      // A press while the event is disabled is not recorded.
      if (game.shell.leftPressEnabled) onLeftPress(game, event.x, event.y);
      return;
    case Kind::KeyPress:
      if (event.key == screen::Key::F1 && game.shell.functionKeyEnabled) {
        if (!game.shell.inTimeDialog) displayTimeDialog(game, true);
        return;
      }
      game.shell.keyPending = true;
      return;
  }
}

void pumpEvents(Game& game) {
  while (auto event = game.platform->pollEvent()) handleEvent(game, *event);
}

void armLeftPress(Game& game) {
  pumpEvents(game);
  game.shell.clickFlag = false;
  game.shell.leftPressEnabled = true;
}

void waitForLeftPress(Game& game) {
  while (!game.shell.clickFlag) {
    if (auto event = game.platform->waitEvent(game.screen, std::nullopt)) handleEvent(game, *event);
  }
}

PressPoint recordedPress(const Game& game) { return {game.shell.clickX, game.shell.clickY}; }

void gamePause(Game& game, int units) {
  game.platform->pause(game.screen, units);
  pumpEvents(game);
}

}  // namespace kestra::shell
