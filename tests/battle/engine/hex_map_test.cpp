/*
 * Checks hex grid arithmetic: steps, turns, distances, range bands, the fore-and-aft arc and the
 * mapping from cells to pixels. A step along a row changes x by 2 and a diagonal step changes x
 * and y by 1 each, so x + y keeps its parity. Most tests are tables of headings or offsets from a
 * fixed cell, run without a battle scene, with SCOPED_TRACE naming the row that failed.
 */
#include "battle/engine/hex_map.hpp"
#include "battle/engine/ship_table.hpp"
#include "support/engine_printers.hpp"

#include <gtest/gtest.h>

namespace kestra::engine {
namespace {

struct StepCase {
  int heading;
  Cell step;
};

// Listed in turning order, so entries three apart are exact negatives: 1 is (-2,0) and 4 is
// (+2,0).
const StepCase kSteps[] = {
    {1, {-2, 0}}, {2, {-1, -1}}, {3, {+1, -1}}, {4, {+2, 0}}, {5, {+1, +1}}, {6, {-1, +1}},
};

TEST(HeadingStep, EachHeadingMovesByItsOffset) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(headingStep(headingOfNumber(c.heading)), c.step);
    EXPECT_EQ(cellAhead({11, 10}, headingOfNumber(c.heading)), (Cell{11 + c.step.x, 10 + c.step.y}));
  }
}

TEST(HeadingStep, EveryStepKeepsTheCellParityAndAddsTwoToTheTrack) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.heading);
    Cell from{11, 10};
    Cell to = cellAhead(from, headingOfNumber(c.heading));
    // The start sums to 21, which is odd, and a step changes the sum by -2, 0 or +2: heading 2
    // gives (10,9), sum 19.
    EXPECT_EQ((to.x + to.y) % 2, 1);
    EXPECT_EQ(trackDistance(from, to), 2);
  }
}

TEST(HeadingStep, OppositeHeadingsCancel) {
  using enum Heading;
  const Heading pairs[][2] = {{A, D}, {B, E}, {C, F}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(headingLetter(pair[0]));
    EXPECT_EQ(cellAhead(cellAhead({40, 15}, pair[0]), pair[1]), (Cell{40, 15}));
    EXPECT_EQ(turnedRight(pair[0], 3), pair[1]);
    EXPECT_EQ(turnedLeft(pair[1], 3), pair[0]);
    EXPECT_EQ(opposite(pair[0]), pair[1]);
    EXPECT_EQ(opposite(pair[1]), pair[0]);
  }
}

TEST(HeadingStep, ShipCellAheadOfItsHeading) {
  ShipRecord ship;
  ship.x = 0;
  ship.y = 1;
  ship.heading = Heading::B;
  EXPECT_EQ(cellOf(ship), (Cell{0, 1}));
  // cellAhead does not clip at the edge: B from (0,1) gives (-1,0), and the caller has to ask
  // isOnMap.
  Cell ahead = cellAhead(cellOf(ship), ship.heading);
  EXPECT_EQ(ahead, (Cell{-1, 0}));
  EXPECT_FALSE(isOnMap(ahead));
  EXPECT_TRUE(isOnMap(Cell{79, 31}));
  EXPECT_FALSE(isOnMap(Cell{0, 32}));
}

TEST(Headings, LettersAThroughF) {
  const char* letters[] = {"A", "B", "C", "D", "E", "F"};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(headingLetter(headingOfNumber(n)), letters[n - 1]);
  EXPECT_EQ(headingLetter(headingOfNumber(0)), "") << "an unused entry has no letter";
}

TEST(Turns, HeadingsWrapRound) {
  struct Case {
    int heading, steps, left, right;
  };
  const Case cases[] = {
      {1, 1, 6, 2}, {6, 1, 5, 1}, {3, 1, 2, 4}, {1, 2, 5, 3}, {5, 2, 3, 1},
      {6, 2, 4, 2}, {2, 3, 5, 5}, {4, 3, 1, 1}, {6, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " by " << c.steps);
    // Numbers run from 1 to 6, so heading 5 turned right by 2 passes 6 and lands on 1.
    EXPECT_EQ(headingNumber(turnedLeft(headingOfNumber(c.heading), c.steps)), c.left);
    EXPECT_EQ(headingNumber(turnedRight(headingOfNumber(c.heading), c.steps)), c.right);
  }
}

TEST(CellToPixel, OriginOfACell) {
  EXPECT_EQ(cellToPixel({0, 0}), (Pixel{0, 14}));
  EXPECT_EQ(cellToPixel({1, 0}), (Pixel{5, 14}));
  // Five pixels per x and twelve per y, below a top margin of 14: 79 * 5 = 395 and 31 * 12 + 14 =
  // 386.
  EXPECT_EQ(cellToPixel({79, 31}), (Pixel{395, 386}));
}

TEST(Distances, TrackAndRowDistance) {
  EXPECT_EQ(trackDistance({11, 10}, {15, 10}), 4);
  EXPECT_EQ(rowDistance({11, 10}, {15, 10}), 0);
  EXPECT_EQ(trackDistance({11, 10}, {12, 11}), 2);
  EXPECT_EQ(rowDistance({11, 10}, {12, 11}), 1);
  // Track distance adds both offsets, 7 + 7 = 14; row distance is the y offset alone.
  EXPECT_EQ(trackDistance({15, 10}, {8, 3}), 14);
  EXPECT_EQ(rowDistance({15, 10}, {8, 3}), 7);
}

TEST(RangeBand, BoundariesAreStrict) {
  struct Case {
    int dx, dy;
    RangeBand band;
  };
  using enum RangeBand;
  // Both distances limit a band. (0,2) has track distance 2 like (1,1) but lies two rows off, so
  // it is Short; (1,11) has a track distance of just 12, yet its eleven rows make it Long.
  const Case cases[] = {
      {2, 0, PointBlank}, {1, 1, PointBlank}, {-1, -1, PointBlank}, {0, 2, Short},  {3, 1, Short},   {4, 0, Short},
      {-4, 0, Short},     {2, 2, Short},      {1, 3, Medium},       {5, 1, Medium}, {20, 0, Medium}, {19, 1, Medium},
      {10, 10, Medium},   {0, 10, Medium},    {22, 0, Long},        {21, 1, Long},  {1, 11, Long},   {-1, -11, Long},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    Cell firer{40, 15};
    EXPECT_EQ(rangeBand(firer, {firer.x + c.dx, firer.y + c.dy}), c.band);
  }
}

TEST(RangeBand, ShortRangeIncludesPointBlank) {
  EXPECT_TRUE(isShortRange(RangeBand::PointBlank));
  EXPECT_TRUE(isShortRange(RangeBand::Short));
  EXPECT_FALSE(isShortRange(RangeBand::Medium));
  EXPECT_FALSE(isShortRange(RangeBand::Long));
}

TEST(ForeAftArc, TargetsAheadAsternAndOnTheBoundingAxes) {
  struct Case {
    int heading, dx, dy;
    bool inArc;
  };
  // Ahead and astern count alike, so headings 1 and 4 agree on a target. The sector excludes its
  // edges: (4,0) lies on the A-D axis and is outside the arc for B, C, E and F.
  const Case cases[] = {
      // Four cells east, on the A-D axis.
      {1, 4, 0, true},
      {4, 4, 0, true},
      {2, 4, 0, false},
      {5, 4, 0, false},
      {3, 4, 0, false},
      {6, 4, 0, false},
      // One step south-east, on the B-E axis.
      {2, 1, 1, true},
      {5, 1, 1, true},
      {1, 1, 1, false},
      {4, 1, 1, false},
      {3, 1, 1, false},
      {6, 1, 1, false},
      // One step north-east, on the C-F axis.
      {3, 1, -1, true},
      {6, -3, 3, true},
      {1, 1, -1, false},
      {2, -1, 1, false},
      // Inside the sectors round each axis, ahead and astern.
      {1, -6, 2, true},
      {4, 6, -2, true},
      {2, 3, 1, true},
      {5, -1, -3, true},
      {3, 1, -3, true},
      {6, -3, 1, true},
      // Broadside, square to the axis.
      {1, 0, 2, false},
      {4, 0, -4, false},
      {2, 3, -1, false},
      {3, 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "heading " << c.heading << " to " << c.dx << "," << c.dy);
    Cell firer{11, 10};
    EXPECT_EQ(inForeAftArc(firer, headingOfNumber(c.heading), {firer.x + c.dx, firer.y + c.dy}), c.inArc);
  }
}

}  // namespace
}  // namespace kestra::engine
