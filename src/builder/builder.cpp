/*
 * Builds a scenario step by step: the era, both navies, then the ratings question and the ships of
 * BLUE before RED, and last the completion prompts.
 */
#include "builder/builder.hpp"

#include <algorithm>

#include "builder/builder_widgets.hpp"
#include "builder/completion.hpp"
#include "builder/era_and_fleets.hpp"
#include "builder/sister_group.hpp"
#include "game.hpp"

namespace kestra::builder {

void runBuilder(Game& game) {
  chooseEra(game);
  for (int side : {engine::kBlue, engine::kRed}) composeNavy(game, side);
  // Needs both navies composed: counts of 12 and 9 give 12.
  game.battle.maxShips = std::max(sideShipCount(game, engine::kBlue), sideShipCount(game, engine::kRed));
  for (int side : {engine::kBlue, engine::kRed}) {
    askCustomRatings(game, side);
    enterNavyShips(game, side);
  }
  builderCompletion(game);
}

}  // namespace kestra::builder
