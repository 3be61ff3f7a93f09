#include "battle/setup/setup_screens.hpp"
#include "game.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::setup {

bool keepPreviousConditions(Game& game) {
  game.screen.clear();
  // Rule settings exist once a setup has run (maxSpeed is never 0 after
  // one); loading a scenario clears sideFires, so a fresh file goes through
  // every setting.
  if (!game.battle.sides[engine::kBlue].sideFires || game.battle.rules[engine::kBlue].maxSpeed == 0) return false;
  game.screen.printAt(28, 10, screen::kTextWhite, text::of(game, text::Id::sameConditionsQuestion));
  return shell::askYesNo(game, shell::kQuestionYesNo);
}

void chooseDisplayOptions(Game& game) {
  screen::Surface& s = game.screen;
  s.clear();
  shell::displayTimeDialog(game, false);
  s.printAt(19, 14, screen::kTextWhite, text::of(game, text::Id::killChanceQuestion));
  s.printAt(35, 15, screen::kTextYellow, text::of(game, text::Id::killChanceNote));
  game.battle.showKillChance = shell::askYesNo(game, shell::kOptionYesNo);
}

}  // namespace kestra::setup
