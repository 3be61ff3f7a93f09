/*
 * Gives the ships of a sister group their fleet code, 100 * fleet + position, and their entry
 * turn. assignFleet either lets the group join the navy's latest fleet or has startFleet open a
 * new one. Both paths go on from the fleet and position counters kept per side in game.builder, so
 * groups must be entered in ship order.
 */
#include "builder/fleet_entry.hpp"

#include "builder/builder_widgets.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::builder {

namespace {

// The group joins the navy's latest fleet: its positions go on from the last
// ship entered, and each ship enters with the ship before it.
void joinLatestFleet(Game& game, const SisterGroup& group) {
  engine::SideState& navy = game.battle.sides[group.side];
  int& position = game.builder.positionCounter[group.side];
  for (int ship = group.first; ship <= group.last(); ++ship) {
    // If the latest fleet is 2 and has three ships, a joining pair gets the codes 204 and 205.
    ++position;
    navy.ships[ship].fleetCode = game.builder.fleetCounter[group.side] * 100 + position;
    // The group's first ship copies the turn of the previous group's last ship, and the sisters
    // pass it on.
    navy.ships[ship].entryTurn = navy.ships[ship - 1].entryTurn;
  }
}

void startFleet(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  engine::SideState& navy = game.battle.sides[group.side];
  s.fillBox(189, 163, 319, 299, screen::kDrawingBlack);
  s.printAt(18, 5, screen::kTextYellow, text::of(game, text::Id::entryTurnQuestion));
  for (int i = 0; i < 20; ++i) {
    const shell::Rect box = entryTurnBox(i + 1);
    labelledBox(game, box.left, box.top, box.right, box.bottom, box.left - 10 + (i < 9 ? 9 : 0), box.top + 10,
                screen::scaledNumberText(i + 1), 2, 1);
  }
  int turn = shell::waitForChoice(game, entryTurnAt);
  // Covers the whole turn grid, from the top of box 1 to the bottom of the seventh row.
  s.fillBox(220, 116, 360, 428, screen::kDrawingBlack);
  int& fleet = game.builder.fleetCounter[group.side];
  int& position = game.builder.positionCounter[group.side];
  ++fleet;
  position = 0;
  for (int ship = group.first; ship <= group.last(); ++ship) {
    navy.ships[ship].entryTurn = turn;
    ++position;
    navy.ships[ship].fleetCode = fleet * 100 + position;
  }
}

}  // namespace

std::optional<int> entryTurnAt(int x, int y) {
  if (x > 360 || x < 220) return std::nullopt;
  std::optional<int> row = bandIndex(y, 116, 152, 46, 7);
  if (!row) return std::nullopt;
  // The row counts down from the column's first turn, 1, 8 or 15: a click at (290, 215) is row 2
  // of the middle column, so turn 10.
  int turn = *row + (x > 314 ? 15 : x > 267 ? 8 : 1);
  if (turn > 20) return std::nullopt;  // no box below turn 20
  return turn;
}

void assignFleet(Game& game, const SisterGroup& group) {
  // Ship 1 has no ship before it to take an entry turn from, and no fleet exists yet for it to
  // join.
  if (group.first > 1) {
    game.screen.printAt(15, 5, screen::kTextYellow, text::of(game, text::Id::flagshipQuestion));
    if (!shell::askYesNo(game, shell::kNamingYesNo)) {
      joinLatestFleet(game, group);
      game.screen.fillBox(189, 163, 319, 299, screen::kDrawingBlack);
      return;
    }
  }
  startFleet(game, group);
}

}  // namespace kestra::builder
