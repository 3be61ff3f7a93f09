#include "shell/program_play_entry.hpp"

#include "battle/setup/battle_setup.hpp"
#include "game.hpp"
#include "shell/prompts.hpp"
#include "storage/scenario_io.hpp"
#include "text/texts.hpp"

namespace kestra::shell {

namespace {

// A scenario from a file replaces the one in memory, and with it the fire
// record that tells battle setup earlier settings exist. The load picker can
// continue elsewhere.
void loadAndSetUpOrContinueElsewhere(Game& game) {
  storage::loadScenario(game);
  game.battle.sides[engine::kBlue].sideFires = false;
  setup::battleSetup(game);
}

}  // namespace

void playEntry(Game& game) {
  game.screen.clear();
  // A scenario is in memory once RED's ship 1 has a firepower.
  if (game.battle.sides[engine::kRed].ships[1].firepower == 0) {
    loadAndSetUpOrContinueElsewhere(game);
    return;
  }
  // The question keeps the text colour the menu left.
  game.screen.locate(20, 8);
  game.screen.print(text::of(game, text::Id::playAgainQuestion));
  if (askYesNo(game, kQuestionYesNo)) {
    setup::battleSetup(game);
    return;
  }
  loadAndSetUpOrContinueElsewhere(game);
}

}  // namespace kestra::shell
