#include "builder/completion.hpp"

#include "battle/setup/battle_setup.hpp"
#include "shell/control.hpp"
#include "shell/prompts.hpp"
#include "storage/scenario_io.hpp"

namespace kestra::builder {

namespace {

using shell::ContinueAt;
using shell::Place;

// "ＤＡＴＡをＳＡＶＥしますか ?" and the save it leads to. This question owns
// its place: the save picker's back button and the failures of saving come
// back to it.
void saveQuestion(Game& game) {
  for (;;) {
    try {
      game.screen.clear();
      game.screen.printAt(12, 8, 6, "ＤＡＴＡをＳＡＶＥしますか ?");
      if (shell::askYesNo(game, shell::kQuestionYesNo)) {
        storage::saveScenario(game);
      }
      return;
    } catch (const ContinueAt& c) {
      if (c.place != Place::SaveQuestion) throw;
    }
  }
}

// A scenario from a file replaces the one in memory, and with it the fire
// record that tells battle setup earlier settings exist.
void loadAndSetUp(Game& game) {
  storage::loadScenario(game);
  game.battle.sides[engine::kBlue].sideFires = 0;
  setup::battleSetup(game);
}

}  // namespace

void builderCompletion(Game& game) {
  saveQuestion(game);
  game.screen.clear();
  game.screen.printAt(20, 8, 6, "ＭＥＮＵに戻りますか ?");
  if (shell::askYesNo(game, shell::kQuestionYesNo)) {
    game.screen.clear();
    return;  // to the menu, the scenario still in memory
  }
  setup::battleSetup(game);
}

void playEntry(Game& game) {
  game.screen.clear();
  // A scenario is in memory once RED's ship 1 has a firepower.
  if (game.battle.sides[engine::kRed].ships[1].firepower == 0) {
    loadAndSetUp(game);
    return;
  }
  // The question keeps the text colour the menu left.
  game.screen.locate(20, 8);
  game.screen.print("同じシナリオでもう一度しますか ?");
  if (shell::askYesNo(game, shell::kQuestionYesNo)) {
    setup::battleSetup(game);
    return;
  }
  loadAndSetUp(game);
}

}  // namespace kestra::builder
