/*
 * Fills shipName for the ships of a sister group from the names the database holds for their
 * class. nameShips asks whether the player wants to choose; if so, pickOwnNames shows the names as
 * boxes and takes one click per ship, otherwise the names are given out in order. The group's
 * class and number of sisters must be settled before.
 */
#include "builder/ship_naming.hpp"

#include "builder/builder_widgets.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "shipdb/tables.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::builder {

namespace {

void pickOwnNames(Game& game, const SisterGroup& group, int maxSisters) {
  screen::Surface& s = game.screen;
  engine::SideState& navy = game.battle.sides[group.side];
  for (int row = 6; row <= 22; ++row) s.blanks(3, row, 40);
  // Box k carries the class's k-th name, so the number that nameBoxAt returns can go straight to
  // classShipName.
  for (int k = 1; k <= maxSisters; ++k) {
    const shell::Rect box = nameBox(k);
    labelledBox(game, box.left, box.top, box.right, box.bottom, box.left + 10, box.top + 4,
                shipdb::classShipName(game, group.classGroup, group.classNumber, k), 1, 1);
  }
  for (int ship = group.first, given = 1; ship <= group.last(); ++ship, ++given) {
    s.printAt(7, 5, screen::kTextYellow, screen::rightAligned(ship, 2) + text::of(game, text::Id::shipNameQuestion));
    int k = shell::waitForChoice(game, [&](int x, int y) { return nameBoxAt(x, y, maxSisters); });
    navy.shipName[ship] = shipdb::classShipName(game, group.classGroup, group.classNumber, k);
    s.printAt(27, given + 8, screen::kTextYellow,
              screen::rightAligned(given, 2) + " " + text::shownName(game, navy.shipName[ship]));
  }
  // Reaches from the top of box 1 to the bottom of box 8, so it wipes lists of up to eight names.
  s.fillBox(20, 156, 200, 392, screen::kDrawingBlack);
}

}  // namespace

std::optional<int> nameBoxAt(int x, int y, int maxSisters) {
  if (x < 20 || x > 200) return std::nullopt;
  // The bands start at y = 155 and repeat every 30 pixels: y = 200 falls in band 1, which is name
  // 2.
  std::optional<int> box = bandIndex(y, 125 + 30, 153 + 30, 30, maxSisters);
  if (!box) return std::nullopt;
  return *box + 1;
}

void nameShips(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  engine::SideState& navy = game.battle.sides[group.side];
  int maxSisters = shipdb::classRecord(game, group.classGroup, group.classNumber).maxSisters;
  s.printAt(15, 5, screen::kTextYellow, text::of(game, text::Id::ownNamesQuestion));
  bool ownNames = shell::askYesNo(game, shell::kNamingYesNo);
  s.fillBox(189, 163, 319, 299, screen::kDrawingBlack);
  if (ownNames) {
    pickOwnNames(game, group, maxSisters);
  } else {
    // Numbering restarts with the group: ships 5 to 7 get the class's names 1 to 3.
    for (int ship = group.first; ship <= group.last(); ++ship)
      navy.shipName[ship] = shipdb::classShipName(game, group.classGroup, group.classNumber, ship - group.first + 1);
  }
  for (int row = 9; row <= 23; ++row) s.blanks(3, row, 31);
}

}  // namespace kestra::builder
