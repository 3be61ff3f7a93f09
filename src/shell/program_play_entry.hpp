#pragma once
// The main menu's "シナリオをプレイする".
namespace kestra {
struct Game;
}

namespace kestra::shell {

// The replay question or the load picker, then battle setup. Can continue
// elsewhere: the load picker's back button continues at the main menu, and a
// failure of loading wherever the error handler sends it.
void playEntry(Game& game);

}  // namespace kestra::shell
