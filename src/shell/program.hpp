#pragma once
// Start-up, the title and the main menu: the hub every activity returns to.

#include "shell/prompts.hpp"

namespace kestra {
struct Game;
}

namespace kestra::shell {

// Runs the start-up sequence, then the hub for ever. Returns the exit status
// when the program ends (window closed: 0; halt after an error: 3).
int startProgram(Game& game);

void drawTitle(Game& game);

// The main menu's buttons, one under the other: 1 "シナリオをプレイする",
// 2 "シナリオを作る", 3 "登場艦のデータを見る", 4 "既製シナリオの説明を見る".
inline constexpr int kMenuItems = 4;
constexpr Rect menuButton(int item) {
  const int top = 166 + 54 * (item - 1);
  return {204, top, 436, top + 45};
}

// Draws the menu, waits for a choice and runs that activity; returns when the
// activity is over, to the hub loop, which enters the menu again.
void mainMenu(Game& game);

}  // namespace kestra::shell
