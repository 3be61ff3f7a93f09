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

namespace {

// The press that closes the display-time dialog is the dialog's. It is handed
// on only to a "Click Left Button" prompt, which a press anywhere ends; a wait
// that reads where a press fell gets its armed event back as it was.
void timeDialogByKey(Game& game) {
  ShellState& sh = game.shell;
  const bool clickFlag = sh.clickFlag, armed = sh.leftPressEnabled;
  const int clickX = sh.clickX, clickY = sh.clickY;
  displayTimeDialog(game, true);
  if (sh.waitTakesAnyPress) return;
  sh.clickFlag = clickFlag;
  sh.clickX = clickX;
  sh.clickY = clickY;
  sh.leftPressEnabled = armed;
}

}  // namespace

void handleEvent(Game& game, const screen::InputEvent& event) {
  using Kind = screen::InputEvent::Kind;
  switch (event.kind) {
    case Kind::Quit: throw ProgramEnd{0};
    case Kind::LeftPress:
      // A press while the event is disabled is not recorded.
      if (game.shell.leftPressEnabled) onLeftPress(game, event.x, event.y);
      return;
    case Kind::KeyPress:
      if (event.key == screen::Key::F1 && game.shell.functionKeyEnabled) {
        if (!game.shell.inTimeDialog) timeDialogByKey(game);
        return;
      }
      // While the computer plays both sides, Escape ends the battle at the
      // end of the turn; it also ends a prompt like any key.
      if (event.key == screen::Key::Escape && game.shell.functionKeyEnabled && engine::computerPlaysBoth(game.battle))
        game.battle.endRequested = true;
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

DecisionScope::DecisionScope(Game& game, screen::Decision decision) : game_(game), before_(game.shell.decision) {
  game.shell.decision = decision;
  game.platform->decisionAt(decision);
}

DecisionScope::~DecisionScope() {
  game_.shell.decision = before_;
  game_.platform->decisionAt(before_);
}

screen::Decision sideDecision(int side) { return side == 0 ? screen::Decision::Blue : screen::Decision::Red; }

PressPoint recordedPress(const Game& game) { return {game.shell.clickX, game.shell.clickY}; }

void gamePause(Game& game, int units) {
  game.platform->pause(game.screen, units);
  pumpEvents(game);
}

}  // namespace kestra::shell
