#pragma once

namespace kestra {
struct Game;
}

namespace kestra::setup {

// Battle setup from the start snapshot to RED's "選択終了", then the battle.
// Returns when the battle is over and the player chose the main menu.
void battleSetup(Game& game);

}  // namespace kestra::setup
