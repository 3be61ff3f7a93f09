// Placing a sister group: the deployment map, position and heading, the
// astern rule, the confirmation, and a joining group placed without a screen.
#include "builder/deployment.hpp"

#include <gtest/gtest.h>

#include "builder_fixture.hpp"
#include "support/harness.hpp"

namespace kestra::builder {
namespace {

using engine::kBlue;
using engine::kRed;
using kestra::test::countPixels;
using testing::BuilderHarness;
using testing::ClickCase;
using testing::headingBox;
using testing::kDeployNo;
using testing::kDeployYes;
using testing::mapCellPoint;

// Glyph pixels of an east- or west-bound ship, and of the diagonal headings.
constexpr int kAcrossGlyph = 30;

// Colour-k pixels of the glyph box of the ship at map cell (x, y).
int glyphPixels(const screen::Surface& s, int x, int y, int colour) {
  // A cell's corner is at (5x, 12y + 18) and the 8 by 8 glyph box starts one pixel inside it: cell
  // (41, 10) gives 206..213 by 139..146.
  return countPixels(s, 5 * x + 1, 12 * y + 19, 5 * x + 8, 12 * y + 26, colour);
}

// A navy with the group of ships first..last as a new fleet of fleet number fleet.
SisterGroup newFleet(BuilderHarness& h, int side, int count, int first, int last, int fleet) {
  // Resets the side's counters and sets the status of ships 1..count to 1, so a test that places
  // earlier ships of the same side does so after this call.
  testing::prepareNavy(h.game, side, 1, count);
  engine::SideState& navy = h.game.battle.sides[side];
  for (int ship = first; ship <= last; ++ship) {
    // Fleet number times 100 plus the position in the fleet: ships 2 and 3 as fleet 2 become 201
    // and 202. Position 1 makes the first ship a flagship, which is what brings up the deployment
    // screen; a joining group starts at a later position.
    navy.ships[ship].fleetCode = fleet * 100 + ship - first + 1;
    navy.shipName[ship] = "SHIP" + std::to_string(ship);
  }
  return SisterGroup{.side = side, .first = first, .further = last - first};
}

// Rows are 12 lines high and count down from 32 at y = 16, so y = 142 is row 32 - 126 / 12 = 22.
// Odd rows are shifted by half a cell: x = 200 is column 20 in row 32 but column 21 in row 31. The
// code is row times 100 plus column.
TEST(DeploymentCell, ClicksNameRowColumnAndCode) {
  struct CellCase {
    int x, y, row, column, code;
  } cases[] = {
      {9, 22, 32, 1, 3201},    {3, 34, 31, 1, 3101},    {5, 22, 32, 1, 3201},    {4, 22, 32, 0, 3200},
      {0, 34, 31, 1, 3101},    {405, 22, 32, 41, 3241}, {399, 34, 31, 40, 3140}, {400, 34, 31, 41, 3141},
      {200, 27, 32, 20, 3220}, {200, 28, 31, 21, 3121}, {200, 400, 0, 20, 20},   {210, 142, 22, 21, 2221},
      {0, 16, 32, 0, 3200},
  };
  for (const CellCase& c : cases) {
    auto cell = deploymentCellAt(c.x, c.y);
    ASSERT_TRUE(cell) << c.x << "," << c.y;
    EXPECT_EQ(cell->row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(cell->column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(cell->code, c.code) << c.x << "," << c.y;
  }
  // Just outside each tested limit: clicks count from y = 16 to y = 400 and up to x = 405.
  for (auto [x, y] : {std::pair{200, 15}, {200, 401}, {406, 100}})
    EXPECT_FALSE(deploymentCellAt(x, y)) << x << "," << y;
}

// Map y is 32 - row. Map x is 2 * column - 1 in even rows and one less in odd rows, so row 22,
// column 21 becomes (41, 10) and row 1, column 40 becomes (78, 31). The fixture's mapCellPoint
// goes the other way.
TEST(DeploymentCell, CodesBecomeMapCells) {
  EXPECT_EQ(mapCellOf({32, 1, 3201}), (engine::Cell{1, 0}));
  EXPECT_EQ(mapCellOf({31, 1, 3101}), (engine::Cell{0, 1}));
  EXPECT_EQ(mapCellOf({22, 21, 2221}), (engine::Cell{41, 10}));
  EXPECT_EQ(mapCellOf({1, 40, 140}), (engine::Cell{78, 31}));
  EXPECT_EQ(mapCellOf({0, 20, 20}), (engine::Cell{39, 32})) << "the bottom line is off the map";
}

TEST(AsternRule, OneStepAgainstTheHeading) {
  // The empty first entry lets the heading number index the table directly. A step is two in x for
  // headings 1 and 4, and one in x and one in y for the diagonals; y grows downwards on the
  // screen.
  const engine::Cell expected[] = {{}, {43, 10}, {42, 11}, {40, 11}, {39, 10}, {40, 9}, {42, 9}};
  for (int heading = 1; heading <= 6; ++heading)
    EXPECT_EQ(asternOf({41, 10}, engine::headingOfNumber(heading)), expected[heading]) << heading;
}

// Each box is 56 pixels square with both edges included: heading 1 takes 433..488 by 232..287. The
// last case lies between the boxes of headings 1 and 4 and chooses nothing.
TEST(HeadingBoxes, ClicksHitTheBoxesInclusively) {
  const ClickCase cases[] = {
      {433, 232, 1}, {432, 260, 0}, {488, 287, 1}, {489, 260, 0}, {460, 231, 0}, {460, 288, 0}, {579, 232, 4},
      {578, 260, 0}, {634, 287, 4}, {635, 260, 0}, {465, 160, 2}, {464, 180, 0}, {520, 215, 2}, {500, 216, 0},
      {500, 159, 0}, {545, 160, 3}, {544, 180, 0}, {600, 215, 3}, {601, 180, 0}, {465, 304, 6}, {500, 303, 0},
      {520, 359, 6}, {500, 360, 0}, {545, 304, 5}, {600, 359, 5}, {601, 330, 0}, {523, 261, 0},
  };
  // A click outside the boxes gives no heading, which is turned into number 0 here to match the 0
  // of an ignored ClickCase.
  testing::expectPresses(
      cases, [](int x, int y) { return engine::headingNumber(headingAt(x, y).value_or(engine::headingOfNumber(0))); });
}

TEST(DeploymentMap, GridCornerCodesAndTexts) {
  BuilderHarness h;
  SisterGroup group = newFleet(h, kBlue, 7, 1, 3, 1);
  // With no press queued the routine stops at its first question, so the surface read below is the
  // untouched opening screen.
  EXPECT_TRUE(h.run([&](Game& g) { deployGroup(g, group); }));
  const screen::Surface& s = h.game.screen;
  EXPECT_TRUE(h.showsText(60, 1, "BLUE NAVY      ", screen::kTextCyan));
  EXPECT_TRUE(h.showsText(62, 3, "総計 7 隻", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(58, 6, " 1 番艦の初期位置は ?", screen::kTextWhite));
  EXPECT_TRUE(h.showsText(60, 7, "(SHIP1)", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(60, 12, "SHIP1", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(60, 14, "SHIP3", screen::kTextYellow));
  // Names start in row 12 and end with ship 3 in row 14, although the navy has seven ships: the
  // list holds the group alone.
  EXPECT_EQ(h.textAt(60, 15, 5), "     ");
  EXPECT_GT(countPixels(s, 0, 0, 31, 17, screen::kDrawingCyan), 0) << "3201";
  EXPECT_GT(countPixels(s, 384, 0, 415, 15, screen::kDrawingCyan), 0) << "3240";
  EXPECT_GT(countPixels(s, 0, 401, 31, 419, screen::kDrawingCyan), 0) << "0101";
  EXPECT_GT(countPixels(s, 384, 401, 415, 419, screen::kDrawingCyan), 0) << "0140";
  // Horizontal lines: the top one from x = 5, the bottom one to x = 400.
  EXPECT_EQ(countPixels(s, 5, 16, 405, 16, screen::kDrawingWhite), 401);
  EXPECT_EQ(countPixels(s, 0, 28, 405, 28, screen::kDrawingWhite), 406);
  EXPECT_EQ(countPixels(s, 0, 400, 400, 400, screen::kDrawingWhite), 401);
  EXPECT_EQ(s.at(401, 400), screen::kDrawingBlack);
  // Vertical strokes: at x = 5 + 10m in the top band, at x = 10m in the next.
  EXPECT_EQ(s.at(15, 22), screen::kDrawingWhite);
  EXPECT_EQ(s.at(10, 22), screen::kDrawingBlack);
  EXPECT_EQ(s.at(10, 34), screen::kDrawingWhite);
  EXPECT_EQ(s.at(15, 34), screen::kDrawingBlack);
  // y = 380 lies in row 2 and y = 394 in row 1, so the last stroke of an even row is at 405 and
  // that of an odd row at 400.
  EXPECT_EQ(s.at(405, 380), screen::kDrawingWhite);
  EXPECT_EQ(s.at(405, 394), screen::kDrawingBlack);
  EXPECT_EQ(s.at(400, 394), screen::kDrawingWhite);
}

TEST(DeploymentMap, EarlierShipsInColour9AndBlueShipsWhenRedDeploys) {
  BuilderHarness h;
  // The count of 2 decides which BLUE ships belong to the scenario; ship 3 below has a valid
  // position and status but lies above it.
  testing::prepareNavy(h.game, kBlue, 1, 2);
  auto& blue = h.game.battle.sides[kBlue].ships;
  blue[1] = {.heading = engine::Heading::A, .x = 11, .y = 20, .status = 1};
  blue[2] = {.heading = engine::Heading::D, .x = 13, .y = 40, .status = 1};  // off the map
  blue[3] = {.heading = engine::Heading::D, .x = 21, .y = 20, .status = 1};  // not a ship of the scenario
  SisterGroup group = newFleet(h, kRed, 4, 2, 2, 2);
  auto& red = h.game.battle.sides[kRed].ships;
  red[1] = {.fleetCode = 101, .heading = engine::Heading::A, .x = 61, .y = 10, .status = 1};
  EXPECT_TRUE(h.run([&](Game& g) { deployGroup(g, group); }));
  const screen::Surface& s = h.game.screen;
  EXPECT_TRUE(h.showsText(60, 1, "RED  NAVY      ", screen::kTextRed));
  // Colour 9 marks earlier ships of the side that deploys and 11 the BLUE ships on RED's map; the
  // group being placed is drawn in 13.
  EXPECT_EQ(glyphPixels(s, 61, 10, 9), kAcrossGlyph);
  EXPECT_EQ(glyphPixels(s, 11, 20, 11), kAcrossGlyph);
  EXPECT_EQ(glyphPixels(s, 21, 20, 11), 0);
}

TEST(DeploymentMap, IgnoredClicksKeepWaitingForThePosition) {
  BuilderHarness h;
  SisterGroup group = newFleet(h, kBlue, 3, 1, 1, 1);
  h.click(200, 15);
  h.click(200, 401);
  h.click(406, 100);
  EXPECT_TRUE(h.run([&](Game& g) { deployGroup(g, group); }));
  // Row 21 is where an accepted click prints its cell code, so it has to stay blank.
  EXPECT_EQ(h.textAt(60, 21, 5), "     ");
  EXPECT_TRUE(h.showsText(58, 6, " 1 番艦の初期位置は ?", screen::kTextWhite));
}

TEST(Deployment, PositionDotThenHeadingBoxesAndRose) {
  BuilderHarness h;
  SisterGroup group = newFleet(h, kBlue, 3, 1, 3, 1);
  h.press(mapCellPoint(41, 10));
  EXPECT_TRUE(h.run([&](Game& g) { deployGroup(g, group); }));
  const screen::Surface& s = h.game.screen;
  // The code 2221 is row 22, column 21, the cell of map position (41, 10).
  EXPECT_TRUE(h.showsText(60, 21, "位置  2221 ", screen::kTextYellow));
  // The dot of cell (41, 10): px = 205, py = 138.
  EXPECT_EQ(countPixels(s, 209, 142, 210, 143, screen::kDrawingYellow), 4);
  // The dot is 2 by 2 pixels, four in from the corner of its cell. Counting 4 again in this wider
  // area shows that nothing else yellow was drawn around it.
  EXPECT_EQ(countPixels(s, 200, 130, 220, 150, screen::kDrawingYellow), 4);
  EXPECT_TRUE(h.showsText(58, 6, " 1 番艦の初期進路は ?", screen::kTextWhite));
  EXPECT_EQ(h.textAt(60, 12, 5), "     ") << "the names are erased";
  EXPECT_EQ(s.at(530, 261), screen::kDrawingLightGrey);
  EXPECT_EQ(s.at(433, 232), screen::kDrawingWhite);
  EXPECT_EQ(s.at(634, 287), screen::kDrawingWhite);
  EXPECT_GT(countPixels(s, 434, 233, 487, 286, screen::kDrawingYellow), 0) << "label Ａ";
}

// Index 0 is the flagship, which stands on the clicked cell, and 1 and 2 are its followers in
// order.
struct LineUpCase {
  int heading;
  int x[3], y[3];
};

// Each follower stands one astern step from the ship before it, not from the flagship. Heading 4
// steps by -2 in x, which gives 41, 39, 37; heading 2 steps by (+1, +1), which gives (42, 11) and
// then (43, 12).
TEST(Deployment, FollowersLineUpAsternOfTheFlagship) {
  const LineUpCase cases[] = {
      {4, {41, 39, 37}, {10, 10, 10}},
      {2, {41, 42, 43}, {10, 11, 12}},
      {6, {41, 42, 43}, {10, 9, 8}},
  };
  for (const LineUpCase& c : cases) {
    BuilderHarness h;
    SisterGroup group = newFleet(h, kBlue, 3, 1, 3, 1);
    h.press(mapCellPoint(41, 10));
    h.press(headingBox(c.heading));
    bool confirm = false, drawn = false;
    // Queued between the heading and the YES, so the ships must already be drawn while the
    // question is still open.
    h.snapshot([&](const screen::Surface& s) {
      // The white points at (480, 150) and (608, 274) belong to the confirmation, and the position
      // text in row 21 must be gone by now.
      confirm = h.showsText(60, 6, "よろしいですか ?", screen::kTextWhite) && s.at(440, 240) == screen::kDrawingBlack &&
                s.at(480, 150) == screen::kDrawingWhite && s.at(608, 274) == screen::kDrawingWhite &&
                h.textAt(60, 21, 10) == std::string(10, ' ');
      drawn = true;
      for (int i = 0; i < 3; ++i) drawn = drawn && glyphPixels(s, c.x[i], c.y[i], 13) >= kAcrossGlyph;
    });
    h.press(kDeployYes);
    EXPECT_FALSE(h.run([&](Game& g) { deployGroup(g, group); }));
    EXPECT_TRUE(confirm) << c.heading;
    EXPECT_TRUE(drawn) << c.heading;
    for (int i = 0; i < 3; ++i) {
      const engine::ShipRecord& r = h.game.battle.sides[kBlue].ships[1 + i];
      EXPECT_EQ(engine::headingNumber(r.heading), c.heading);
      EXPECT_EQ(r.x, c.x[i]) << c.heading << " ship " << i + 1;
      EXPECT_EQ(r.y, c.y[i]) << c.heading << " ship " << i + 1;
    }
  }
}

TEST(Deployment, NoErasesOnlyTheGroupAndAsksAgain) {
  BuilderHarness h;
  // Ships 2 and 3 are the group. Ship 1 is an earlier fleet that must survive the NO, on the map
  // and in its record.
  SisterGroup group = newFleet(h, kBlue, 4, 2, 3, 2);
  auto& ships = h.game.battle.sides[kBlue].ships;
  ships[1] = {.fleetCode = 101, .heading = engine::Heading::A, .x = 11, .y = 10, .status = 1};
  h.press(mapCellPoint(41, 10));
  h.press(headingBox(4));
  h.press(kDeployNo);
  bool again = false;
  h.snapshot([&](const screen::Surface& s) {
    // After NO both group symbols are gone, the earlier ship is intact, the confirmation is
    // cleared and the grid stroke at (10, 34) still stands. The question names ship 2, the first
    // of the group.
    again = glyphPixels(s, 41, 10, 13) == 0 && glyphPixels(s, 39, 10, 13) == 0 &&
            glyphPixels(s, 11, 10, 9) == kAcrossGlyph &&
            h.showsText(58, 6, " 2 番艦の初期位置は ?", screen::kTextWhite) &&
            s.at(480, 150) == screen::kDrawingBlack && s.at(10, 34) == screen::kDrawingWhite;
  });
  h.press(mapCellPoint(20, 21));
  h.press(headingBox(1));
  h.press(kDeployYes);
  EXPECT_FALSE(h.run([&](Game& g) { deployGroup(g, group); }));
  EXPECT_TRUE(again);
  EXPECT_EQ(ships[2].x, 20);
  EXPECT_EQ(ships[2].y, 21);
  // Astern of heading 1 is +2 in x, so the follower goes from 20 to 22 and nothing of the refused
  // placement at 41 remains.
  EXPECT_EQ(ships[3].x, 22);
  EXPECT_EQ(ships[3].heading, engine::Heading::A);
  EXPECT_EQ(ships[1].x, 11) << "the earlier fleet stays";
}

TEST(Deployment, AClickOnTheBottomLinePutsTheFlagshipOffTheMap) {
  BuilderHarness h;
  SisterGroup group = newFleet(h, kBlue, 2, 1, 2, 1);
  // y = 400 is row 0, which becomes map y = 32, one below the last row of the map; column 20 gives
  // x = 39. The click is accepted all the same.
  h.click(200, 400);
  h.press(headingBox(3));
  bool onlyTheDot = false;
  h.snapshot([&](const screen::Surface& s) {
    // Cell (39, 32) has its corner at (195, 402), so its dot covers 199..200 by 406..407. The
    // count over the whole strip proves that this is all the yellow there.
    onlyTheDot = countPixels(s, 0, 395, 405, 431, screen::kDrawingYellow) == 4 &&
                 countPixels(s, 199, 406, 200, 407, screen::kDrawingYellow) == 4;
  });
  h.press(kDeployYes);
  EXPECT_FALSE(h.run([&](Game& g) { deployGroup(g, group); }));
  const auto& ships = h.game.battle.sides[kBlue].ships;
  EXPECT_EQ(ships[1].y, 32);
  EXPECT_EQ(ships[1].x, 39);
  // Heading 3 puts the follower at (-1, +1) from the flagship, one row further off the map.
  EXPECT_EQ(ships[2].y, 33);
  EXPECT_EQ(ships[2].x, 38);
  EXPECT_FALSE(engine::isOnMap(ships[1]));
  EXPECT_TRUE(onlyTheDot) << "the dot of row 0, column 20, but no ship symbol";
}

TEST(Deployment, AJoiningGroupFollowsTheShipBeforeItWithoutAScreen) {
  BuilderHarness h;
  testing::prepareNavy(h.game, kBlue, 1, 5);
  auto& ships = h.game.battle.sides[kBlue].ships;
  // Ship 2, just before the group, is the anchor: ship 3 takes its heading and stands two astern
  // at 22, and ship 4 then follows ship 3 to 24.
  ships[2] = {.fleetCode = 101, .heading = engine::Heading::A, .x = 20, .y = 9, .status = 1};
  ships[3] = {.fleetCode = 102, .status = 1};
  ships[4] = {.fleetCode = 103, .status = 1};
  // Printed as a marker: it has to be unchanged after the run, which it would not be if a
  // deployment screen had replaced it.
  h.game.screen.printAt(10, 1, screen::kTextCyan, "BLUE NAVY      ");
  SisterGroup group{.side = kBlue, .first = 3, .further = 1};
  // No press is queued, so false also shows that the routine returned without waiting for one.
  EXPECT_FALSE(h.run([&](Game& g) { deployGroup(g, group); }));
  EXPECT_EQ(ships[3].heading, engine::Heading::A);
  EXPECT_EQ(ships[4].heading, engine::Heading::A);
  EXPECT_EQ(ships[3].x, 22);
  EXPECT_EQ(ships[4].x, 24);
  EXPECT_EQ(ships[4].y, 9);
  EXPECT_TRUE(h.showsText(10, 1, "BLUE NAVY      ", screen::kTextCyan)) << "no screen was drawn";
  EXPECT_EQ(h.platform.pauseCount(), 0);
}

}  // namespace
}  // namespace kestra::builder
