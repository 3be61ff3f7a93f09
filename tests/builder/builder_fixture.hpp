#pragma once
// What the builder's tests share: a harness with the ship database made
// ready (as the main menu leaves it), click points in the middle of the
// builder's boxes, and a navy set up for its ship entry.
#include "builder/class_choice.hpp"
#include "builder/deployment.hpp"
#include "builder/era_and_fleets.hpp"
#include "builder/fleet_entry.hpp"
#include "builder/nation_grid.hpp"
#include "builder/ship_naming.hpp"
#include "builder/sister_group.hpp"
#include "shell/prompts.hpp"
#include "shipdb/tables.hpp"
#include "support/harness.hpp"

namespace kestra::builder::testing {

using Point = shell::Point;

struct BuilderHarness : kestra::test::Harness {
  BuilderHarness() {
    shipdb::fillNationNames(game);
    shipdb::prepareClassTables(game);
  }
  void press(Point p) { click(p.x, p.y); }
};

// A click and what it chooses; 0 when the screen ignores it and keeps waiting.
using ClickCase = kestra::test::PressCase<int>;
using kestra::test::expectPresses;

// The YES/NO pairs of the builder's questions.
inline constexpr Point kQuestionYes = shell::kQuestionYesNo.yes.centre(),
                       kQuestionNo = shell::kQuestionYesNo.no.centre();
inline constexpr Point kNamingYes = shell::kNamingYesNo.yes.centre(), kNamingNo = shell::kNamingYesNo.no.centre();
inline constexpr Point kDeployYes = shell::kDeploymentYesNo.yes.centre(),
                       kDeployNo = shell::kDeploymentYesNo.no.centre();

// The middles of the boxes the builder's screens draw.
inline Point nationBox(int code) { return builder::nationBox(code).centre(); }
inline Point countBox(int count) { return builder::shipCountBox(count).centre(); }
inline Point classBox(int n) { return builder::classBox(n).centre(); }
inline Point sisterBox(int ships) { return builder::sisterBox(ships).centre(); }
inline Point turnBox(int turn) { return builder::entryTurnBox(turn).centre(); }
inline Point nameBox(int k) { return builder::nameBox(k).centre(); }
inline constexpr Point kSisterBack = kSisterBackBox.centre();

// The middle of the deployment map's cell at map position (x, y).
inline Point mapCellPoint(int x, int y) {
  int row = 32 - y;
  int column = (x + 1 + row % 2) / 2;
  return deploymentCellPoint(row, column);
}
// The middle of the heading box of heading 1..6 ("Ａ".."Ｆ").
inline Point headingBox(int heading) { return builder::headingBox(engine::headingOfNumber(heading)).centre(); }

// A navy of one nation (or mixed when nation is 0) with its ship count, at
// the start of its ship entry.
inline void prepareNavy(Game& game, int side, int nation, int count, bool customRatings = false) {
  engine::SideState& navy = game.battle.sides[side];
  game.builder.mixedNations[side] = nation == 0;
  if (nation != 0) navy.sideNation = nation;
  navy.scenarioShipCount = count;
  for (int ship = 1; ship <= count; ++ship) navy.ships[ship].status = 1;
  game.builder.customRatings[side] = customRatings;
  game.builder.fleetCounter[side] = 0;
  game.builder.positionCounter[side] = 0;
}

}  // namespace kestra::builder::testing
