#pragma once
// What the builder's tests share: a harness with the ship database made
// ready (as the main menu leaves it), click points in the middle of the
// builder's boxes, and a navy set up for its ship entry.
#include "builder/sister_group.hpp"
#include "shipdb/tables.hpp"
#include "support/harness.hpp"

namespace kestra::builder::testing {

struct Point {
  int x, y;
};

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
inline constexpr Point kQuestionYes{250, 240}, kQuestionNo{400, 240};
inline constexpr Point kNamingYes{250, 190}, kNamingNo{250, 270};
inline constexpr Point kDeployYes{544, 177}, kDeployNo{544, 247};

// Box i of a column-major grid: first box's top-left, pitches and rows a column.
inline Point gridBox(int i, int left, int top, int dx, int dy, int rows, int inset) {
  return {left + dx * (i / rows) + inset, top + dy * (i % rows) + inset};
}
inline Point nationBox(int code) { return {150 + 208 * ((code - 1) % 2) + 20, 154 + 36 * ((code - 1) / 2) + 15}; }
inline Point countBox(int count) { return {98 + 46 * ((count - 1) % 10) + 20, 166 + 46 * ((count - 1) / 10) + 15}; }
inline Point classBox(int n) { return gridBox(n - 1, 10, 146, 116, 36, 8, 15); }
inline Point sisterBox(int ships) { return gridBox(ships - 1, 220, 166, 50, 46, 4, 15); }
inline Point turnBox(int turn) { return gridBox(turn - 1, 220, 116, 48, 46, 7, 15); }
inline Point nameBox(int k) { return {100, 126 + 30 * k + 13}; }
inline constexpr Point kSisterBack{260, 370};

// The middle of the deployment map's cell at map position (x, y).
inline Point mapCellPoint(int x, int y) {
  int row = 32 - y;
  int column = (x + 1 + row % 2) / 2;
  return {10 * column - 5 * (row % 2), 16 + 12 * y + 6};
}
// The middle of the heading box of heading 1..6 ("Ａ".."Ｆ").
inline Point headingBox(int heading) {
  constexpr Point kBoxes[] = {{460, 260}, {492, 188}, {572, 188}, {606, 260}, {572, 332}, {492, 332}};
  return kBoxes[heading - 1];
}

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
