#pragma once
// Start-up, the title and the main menu: the hub every activity returns to.

namespace kestra {
struct Game;
}

namespace kestra::shell {

// Runs the start-up sequence, then the hub for ever. Returns the exit status
// when the program ends (window closed: 0; halt after an error: 3).
int startProgram(Game& game);

void drawTitle(Game& game);

// Draws the menu, waits for a choice and runs that activity; returns when the
// activity is over, to the hub loop, which enters the menu again.
void mainMenu(Game& game);

}  // namespace kestra::shell
