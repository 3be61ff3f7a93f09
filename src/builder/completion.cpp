#include "builder/completion.hpp"

#include "battle/setup/battle_setup.hpp"
#include "game.hpp"
#include "shell/control.hpp"
#include "shell/prompts.hpp"
#include "storage/scenario_io.hpp"
#include "text/texts.hpp"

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
      game.screen.printAt(12, 8, screen::kTextYellow, text::of(game, text::Id::saveQuestion));
      if (shell::askYesNo(game, shell::kQuestionYesNo)) {
        storage::saveScenario(game);
      }
      return;
    } catch (const ContinueAt& c) {
      if (c.place != Place::SaveQuestion) throw;
    }
  }
}

}  // namespace

void builderCompletion(Game& game) {
  saveQuestion(game);
  game.screen.clear();
  game.screen.printAt(20, 8, screen::kTextYellow, text::of(game, text::Id::menuQuestion));
  if (shell::askYesNo(game, shell::kQuestionYesNo)) {
    game.screen.clear();
    return;  // to the menu, the scenario still in memory
  }
  setup::battleSetup(game);
}

}  // namespace kestra::builder
