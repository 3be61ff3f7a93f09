/*
 * Places a sister group on the deployment map, or lines it up behind the ship before it when it
 * joins a fleet. deployGroup draws the map once, then repeats position, heading and confirmation
 * until the player accepts. Position and heading go into the ship records before the player
 * confirms, so the symbols drawn show the stored cells. Three measures are in use: screen pixels,
 * the printed row and column with rows counted from the bottom, and the engine's cell, whose x
 * goes in half cells.
 */
#include "builder/deployment.hpp"

#include <stdexcept>
#include <string_view>

#include "battle/engine/ship_drawing.hpp"
#include "builder/builder_widgets.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::builder {

namespace {

struct HeadingBox {
  engine::Heading heading;
  shell::Rect box;
  int labelX, labelY;
  std::string_view label;
};

// The heading boxes stand round the rose at the ends of its lines.
using enum engine::Heading;
// Drawing and hit test both read this table, so a box moved here moves in both.
constexpr HeadingBox kHeadingBoxes[] = {
    {B, {465, 160, 520, 215}, 476, 171, "Ｂ"}, {C, {545, 160, 600, 215}, 556, 171, "Ｃ"},
    {A, {433, 232, 488, 287}, 444, 243, "Ａ"}, {D, {579, 232, 634, 287}, 590, 243, "Ｄ"},
    {F, {465, 304, 520, 359}, 476, 315, "Ｆ"}, {E, {545, 304, 600, 359}, 556, 315, "Ｅ"},
};

// Rounds down also below zero: a click left of the first cell gives column 0.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void drawShipSymbol(Game& game, int side, int ship, int colour) {
  const engine::ShipRecord& r = game.battle.sides[side].ships[ship];
  // One unit of x is half a map cell, 5 pixels, and one of y is a row of 12; ships not on the map
  // are passed over.
  if (engine::isOnMap(r)) engine::drawShipAtOrigin(game, side, ship, colour, 5 * r.x, 12 * r.y + 18);
}

void drawDeploymentMap(Game& game, int side) {
  screen::Surface& s = game.screen;
  s.clear();
  writeNavyLabel(game, side, 60, 1);
  s.scaledText(0, 0, "3201", 1, 1, screen::kDrawingCyan);
  s.scaledText(384, 0, "3240", 1, 1, screen::kDrawingCyan);
  s.scaledText(0, 401, "0101", 1, 1, screen::kDrawingCyan);
  s.scaledText(384, 401, "0140", 1, 1, screen::kDrawingCyan);
  // The top row is shifted right by half a cell and the bottom row is not, so the outermost lines
  // are 5 pixels shorter at one end.
  for (int r = 0; r <= 32; ++r)
    s.line(r == 0 ? 5 : 0, 16 + 12 * r, r == 32 ? 400 : 405, 16 + 12 * r, screen::kDrawingWhite);
  // Rows alternate between cells starting at x = 5 and at x = 0.
  for (int r = 0; r <= 15; ++r) {
    for (int m = 0; m <= 40; ++m) {
      s.line(5 + 10 * m, 16 + 24 * r, 5 + 10 * m, 28 + 24 * r, screen::kDrawingWhite);
      s.line(10 * m, 28 + 24 * r, 10 * m, 40 + 24 * r, screen::kDrawingWhite);
    }
  }
}

void writePlacementTexts(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  const engine::SideState& navy = game.battle.sides[group.side];
  writeShipTotal(game, group.side, 62, 3);
  s.printAt(58, 6, screen::kTextWhite,
            screen::rightAligned(group.first, 2) + text::of(game, text::Id::positionQuestion));
  s.printAt(60, 7, screen::kTextYellow, "(" + text::shownName(game, navy.shipName[group.first]) + ")");
  for (int ship = group.first; ship <= group.last(); ++ship)
    s.printAt(60, 12 + ship - group.first, screen::kTextYellow, text::shownName(game, navy.shipName[ship]));
}

void drawEarlierShips(Game& game, const SisterGroup& group) {
  for (int ship = 1; ship < group.first; ++ship) drawShipSymbol(game, group.side, ship, screen::kDrawingGreen);
}

// When RED deploys, BLUE's ships are shown too.
void drawPlacedShips(Game& game, const SisterGroup& group) {
  drawEarlierShips(game, group);
  if (group.side == engine::kRed)
    for (int ship = 1; ship <= sideShipCount(game, engine::kBlue); ++ship)
      drawShipSymbol(game, engine::kBlue, ship, screen::kDrawingCyan);
}

DeploymentCell choosePosition(Game& game) {
  screen::Surface& s = game.screen;
  DeploymentCell cell = shell::waitForChoice(game, deploymentCellAt);
  s.printAt(60, 21, screen::kTextYellow, text::of(game, text::Id::positionLabel));
  s.printNumber(cell.code);
  const shell::Point at = deploymentCellPoint(cell.row, cell.column);
  s.fillBox(at.x - 1, at.y, at.x, at.y + 1, screen::kDrawingYellow);
  return cell;
}

engine::Heading chooseHeading(Game& game) {
  screen::Surface& s = game.screen;
  // Rows 7 and 21 are spared, so the ship's name and the chosen position stay visible.
  for (int row = 8; row <= 20; ++row) s.blanks(56, row, 24);
  // Each line joins two opposite boxes: A and D here, then B and E, then F and C.
  s.line(488, 261, 579, 261, screen::kDrawingLightGrey);
  s.line(507, 215, 558, 304, screen::kDrawingLightGrey);
  s.line(507, 304, 558, 215, screen::kDrawingLightGrey);
  for (const HeadingBox& h : kHeadingBoxes)
    labelledBox(game, h.box.left, h.box.top, h.box.right, h.box.bottom, h.labelX, h.labelY, h.label, 2, 2);
  s.printAt(67, 6, screen::kTextWhite, text::of(game, text::Id::headingQuestion));
  return shell::waitForChoice(game, headingAt);
}

// Ships from..last of the group take the heading, each astern of the ship before it.
void lineUpAstern(Game& game, const SisterGroup& group, int from, engine::Heading heading) {
  auto& ships = game.battle.sides[group.side].ships;
  // Runs upwards, since each ship is set from the cell just given to the one before it. ships[from
  // - 1] must already have its cell. With a step of (2, 0) and a leader at (20, 7), the next two
  // stand at (18, 7) and (16, 7).
  for (int ship = from; ship <= group.last(); ++ship) {
    engine::Cell at = asternOf(engine::cellOf(ships[ship - 1]), heading);
    ships[ship].heading = heading;
    ships[ship].x = at.x;
    ships[ship].y = at.y;
  }
}

void placeGroup(Game& game, const SisterGroup& group, const DeploymentCell& cell, engine::Heading heading) {
  engine::ShipRecord& flagship = game.battle.sides[group.side].ships[group.first];
  engine::Cell at = mapCellOf(cell);
  flagship.heading = heading;
  flagship.x = at.x;
  flagship.y = at.y;
  // The first ship must have its cell by now, as the others are counted from it.
  lineUpAstern(game, group, group.first + 1, heading);
}

void drawGroup(Game& game, const SisterGroup& group, int colour) {
  for (int ship = group.first; ship <= group.last(); ++ship) drawShipSymbol(game, group.side, ship, colour);
}

void showResult(Game& game, const SisterGroup& group) {
  drawEarlierShips(game, group);
  drawGroup(game, group, screen::kDrawingYellow);
}

bool confirmPlacement(Game& game) {
  screen::Surface& s = game.screen;
  for (int row = 5; row <= 21; ++row) s.blanks(56, row, 24);
  s.fillBox(433, 159, 635, 360, screen::kDrawingBlack);
  s.printAt(60, 6, screen::kTextWhite, text::of(game, text::Id::isThisRight));
  return shell::askYesNo(game, shell::kDeploymentYesNo);
}

}  // namespace

std::optional<DeploymentCell> deploymentCellAt(int x, int y) {
  if (y < 16 || y > 400 || x > 405 || x < 0) return std::nullopt;
  DeploymentCell cell;
  cell.row = 32 - (y - 16) / 12;
  // Odd rows start at x = 0 and even ones at x = 5, hence the 5 added back for odd rows. A click
  // at (100, 100) is row 32 - 7 = 25, column 100 / 10 + 1 = 11, code 2511.
  cell.column = floorDiv(x - 5 + 5 * (cell.row % 2), 10) + 1;
  cell.code = 100 * cell.row + cell.column;
  return cell;
}

// Doubling the column makes room for the half-cell shift: 2511 becomes x 20, y 7, and 2411 in the
// row below becomes x 21, y 8.
engine::Cell mapCellOf(const DeploymentCell& cell) { return {2 * cell.column - cell.row % 2 - 1, 32 - cell.row}; }

engine::Cell asternOf(engine::Cell ahead, engine::Heading heading) {
  engine::Cell step = engine::headingStep(heading);
  return {ahead.x - step.x, ahead.y - step.y};
}

shell::Rect headingBox(engine::Heading heading) {
  for (const HeadingBox& h : kHeadingBoxes)
    if (h.heading == heading) return h.box;
  throw std::out_of_range("no heading box");
}

std::optional<engine::Heading> headingAt(int x, int y) {
  for (const HeadingBox& h : kHeadingBoxes)
    if (h.box.contains(x, y)) return h.heading;
  return std::nullopt;
}

void deployGroup(Game& game, const SisterGroup& group) {
  const auto& ships = game.battle.sides[group.side].ships;
  // A group that joins a fleet follows the ship before it, without a screen.
  if (engine::fleetPosition(ships[group.first]) > 1) {
    // Starts at the group's first ship itself, so slot first - 1 must hold a placed ship; its
    // heading is taken over for the whole group.
    lineUpAstern(game, group, group.first, ships[group.first - 1].heading);
    return;
  }
  drawDeploymentMap(game, group.side);
  for (;;) {
    // Written anew on every round, because chooseHeading and confirmPlacement blank these rows.
    writePlacementTexts(game, group);
    drawPlacedShips(game, group);
    DeploymentCell cell = choosePosition(game);
    engine::Heading heading = chooseHeading(game);
    placeGroup(game, group, cell, heading);
    showResult(game, group);
    if (confirmPlacement(game)) return;
    game.screen.fillBox(480, 150, 608, 274, screen::kDrawingBlack);
    // Painted black at the cells still stored, which has to happen before placeGroup overwrites
    // them in the next round.
    drawGroup(game, group, screen::kDrawingBlack);
  }
}

}  // namespace kestra::builder
