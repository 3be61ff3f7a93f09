#pragma once
// The main menu's "シナリオをプレイする".
namespace kestra {
struct Game;
}

namespace kestra::shell {

// The replay question or the load picker, then battle setup.
void playEntry(Game& game);

}  // namespace kestra::shell
