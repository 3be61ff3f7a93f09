#include "shell/prompts.hpp"

#include <memory>
#include <string>

#include "game.hpp"
#include "screen/number_text.hpp"
#include "screen/utf8.hpp"
#include "shell/input.hpp"
#include "text/texts.hpp"

namespace kestra::shell {

namespace {

// Waits up to ms milliseconds; true when a key or a recorded press ended the wait.
bool waitForKeyOrPress(Game& game, int ms) {
  std::int64_t deadline = game.platform->nowMs() + ms;
  for (;;) {
    if (game.shell.keyPending || game.shell.clickFlag) return true;
    std::int64_t left = deadline - game.platform->nowMs();
    if (left <= 0) return false;
    auto event = game.platform->waitEvent(game.screen, static_cast<int>(left));
    if (!event) return false;
    handleEvent(game, *event);
  }
}

// The label in scaled text at magnification 2, centred.
void drawLabelledButton(Game& game, const Rect& r, std::string_view label) {
  constexpr int kLabelCellWidth = 16;
  drawButton(game, r);
  const int width = r.right - r.left;
  const int labelWidth = screen::textCells(label) * kLabelCellWidth;
  game.screen.scaledText(r.left + (width - labelWidth) / 2, r.top + 9, label, 2, 2, screen::kDrawingYellow);
}

}  // namespace

void drawButton(Game& game, const Rect& r) { game.screen.button(r.left, r.top, r.right, r.bottom); }

void drawCentredLabel(Game& game, int centreX, int y, std::string_view label) {
  game.screen.scaledText(centreX - screen::textCells(label) * screen::kCellWidth / 2, y, label, 1, 1,
                         screen::kDrawingYellow);
}

bool askYesNo(Game& game, const YesNoPair& pair) {
  drawLabelledButton(game, pair.yes, text::of(game, text::Id::yes));
  drawLabelledButton(game, pair.no, text::of(game, text::Id::no));
  return waitForChoice(game, [&](int x, int y) -> std::optional<bool> {
    if (pair.yes.contains(x, y)) return true;
    if (pair.no.contains(x, y)) return false;
    return std::nullopt;
  });
}

void waitForClick(Game& game) {
  // What the prompt ends is a result or a page both players read.
  DecisionScope result(game, screen::Decision::Result);
  game.shell.keyPending = false;  // only keys pressed while the prompt runs end it
  armLeftPress(game);
  int column = game.shell.clickPromptPos.column - 1;
  int row = game.shell.clickPromptPos.row - 1;
  game.shell.waitTakesAnyPress = true;
  for (;;) {
    game.screen.printAt(column, row, screen::kTextGreen, text::of(game, text::Id::clickLeftButton));
    if (waitForKeyOrPress(game, kPromptVisibleMs)) break;
    game.screen.blanks(column, row, 17);
    if (waitForKeyOrPress(game, kPromptHiddenMs)) break;
  }
  game.shell.waitTakesAnyPress = false;
  // A key consumed here leaves the press event armed: the next press is recorded.
  game.shell.keyPending = false;
  game.screen.blanks(column, row, 17);
}

void displayWait(Game& game, PromptPos promptPos) {
  int t = game.shell.displayTime;
  if (t == 0) return;
  if (t == 9) {
    game.shell.clickPromptPos = promptPos;
    waitForClick(game);
    return;
  }
  gamePause(game, 6 << t);
}

void displayTimeDialog(Game& game, bool openedByKey) {
  screen::Surface& s = game.screen;
  game.shell.inTimeDialog = true;
  // Opened over a battle screen, the dialog gives back what it covered, and
  // the routine it interrupted goes on printing where it was.
  // The copy is large, so it lives on the heap rather than the stack.
  const auto covered = std::make_unique<const screen::Surface>(s);
  if (openedByKey) s.fillBox(34, 62, 622, 220, screen::kDrawingBlack);
  s.scaledText(184, 62, text::of(game, text::Id::displayTimeQuestion), 1, 1, screen::kDrawingWhite);
  for (int i = 0; i <= 9; ++i) {
    s.outlineBox(60 * i + 34, 104, 60 * i + 82, 152, screen::kDrawingWhite);
    s.fillBox(60 * i + 35, 105, 60 * i + 81, 151, screen::kDrawingGrey);
    s.scaledText(60 * i + 10, 110, screen::scaledNumberText(i), 4, 2, screen::kDrawingYellow);
  }
  s.scaledText(174, 162, text::of(game, text::Id::displayTimeNote), 1, 1, screen::kDrawingYellow);
  s.printAt(30, 11, screen::kTextYellow, text::of(game, text::Id::displayTimeNow));
  s.printNumber(game.shell.displayTime);
  // The accepted band is wider than the buttons: presses between buttons count
  // for the 60-pixel band [28 + 60i, 87 + 60i] that holds them.
  game.shell.displayTime = waitForChoice(game, [](int x, int y) -> std::optional<int> {
    if (x >= 28 && x <= 610 && y >= 104 && y <= 152) return (x - 28) / 60;
    return std::nullopt;
  });
  s.blanks(27, 11, 22);
  if (openedByKey) {
    s = *covered;
  } else {
    for (int i = 0; i <= 9; ++i)
      if (i != game.shell.displayTime) s.fillBox(60 * i + 34, 104, 60 * i + 82, 152, screen::kDrawingBlack);
    if (game.shell.displayTime < 9) s.fillBox(174, 162, 600, 180, screen::kDrawingBlack);
  }
  game.shell.inTimeDialog = false;
}

}  // namespace kestra::shell
