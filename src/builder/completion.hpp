#pragma once
#include "game.hpp"

namespace kestra::builder {

// From the save question "ＤＡＴＡをＳＡＶＥしますか ?" to the menu or the battle.
void builderCompletion(Game& game);

// The main menu's "シナリオをプレイする": the replay question or the load
// picker, then battle setup.
void playEntry(Game& game);

}  // namespace kestra::builder
