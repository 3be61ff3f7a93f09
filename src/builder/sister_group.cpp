/*
 * Enters a navy's ships group by group, taking each group through nation, class, fleet, names,
 * ratings and deployment. One SisterGroup carries the choices from step to step, starting with
 * just its side and first ship.
 */
#include "builder/sister_group.hpp"

#include "builder/builder_widgets.hpp"
#include "builder/class_choice.hpp"
#include "builder/custom_ratings.hpp"
#include "builder/database_ratings.hpp"
#include "builder/deployment.hpp"
#include "builder/fleet_entry.hpp"
#include "builder/ship_naming.hpp"
#include "game.hpp"

namespace kestra::builder {

namespace {

void closeGroup(Game& game, const SisterGroup& group) {
  auto& ships = game.battle.sides[group.side].ships;
  game.screen.clear();
  writeTotalsLine(game, group.side);
  // The sisters take their nation from the first ship's record, which must be filled in by now.
  for (int ship = group.first + 1; ship <= group.last(); ++ship) ships[ship].nation = ships[group.first].nation;
}

void enterSisterGroup(Game& game, SisterGroup& group) {
  bool custom = game.builder.customRatings[group.side];
  chooseGroupNation(game, group);
  showClassList(game, group);
  chooseClassAndSisters(game, group);
  group.refitted = !custom && usesRefitRatings(group.classGroup, game.battle.era, group.classNumber);
  // From here on the steps rely on the group's class and length, so the choices above must come
  // first.
  assignFleet(game, group);
  nameShips(game, group);
  if (custom) {
    chooseCustomRatings(game, group);
  } else {
    applyDatabaseRatings(game, group);
  }
  deployGroup(game, group);
  closeGroup(game, group);
}

}  // namespace

void enterNavyShips(Game& game, int side) {
  for (int first = 1; first <= sideShipCount(game, side);) {
    SisterGroup group{.side = side, .first = first};
    enterSisterGroup(game, group);
    // A group of ships 1 to 4 makes the next one start at 5.
    first = group.last() + 1;
  }
}

}  // namespace kestra::builder
