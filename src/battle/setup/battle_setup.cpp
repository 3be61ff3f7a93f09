#include "battle/setup/battle_setup.hpp"

#include "battle/engine/battle.hpp"
#include "battle/setup/setup_screens.hpp"
#include "game.hpp"

namespace kestra::setup {

void battleSetup(Game& game) {
  engine::takeStartSnapshot(game);
  chooseControlMode(game);
  if (keepPreviousConditions(game)) {
    keepBaseHitValueChoices(game);
  } else {
    chooseDisplayOptions(game);
    for (int side : {engine::kBlue, engine::kRed}) {
      chooseBaseHitValues(game, side);
      // Chosen values last for one setup only, unless the player keeps the
      // whole setup for the next battle.
      game.battle.rules[side] = defaultRules(game, side);
      chooseRuleParameters(game, side);
    }
  }
  engine::startBattle(game);
  engine::runBattle(game);
}

}  // namespace kestra::setup
