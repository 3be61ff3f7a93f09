#pragma once

namespace kestra {
struct Game;
}

namespace kestra::builder {

// From the save question "ＤＡＴＡをＳＡＶＥしますか ?" to the menu or the battle.
void builderCompletion(Game& game);

}  // namespace kestra::builder
