/*
 * Checks ship drawing by reading back pixels from an in-memory screen and comparing them with
 * glyphs written out as pictures. A case usually builds its own Harness, puts a ship record into
 * the battle with placeShip, calls one of the drawing functions, then tests the block at the
 * expected origin with showsGlyph and the whole surface with allPixels, so stray pixels elsewhere
 * are caught too. Pauses are read from the harness platform as a count and a clock. The expected
 * origins follow x = 5 * cell x and y = 14 + 12 * cell y.
 */
#include "battle/engine/ship_drawing.hpp"

#include <gtest/gtest.h>

#include <array>

#include "support/harness.hpp"

namespace kestra::engine {
namespace {

using test::countPixels;
using test::Harness;

// The glyphs as pictures: row i = 1..8 top to bottom, column j = 1..8 left to right.
using Picture = std::array<const char*, 8>;
// Entry 0 is a filler so that heading numbers 1..6 index the table directly. Its strings are null
// pointers, so a heading passed to showsGlyph must be in 1..6.
const Picture kPictures[7] = {
    {},
    {"........", "........", ".#######", "########", "########", ".#######", "........", "........"},  // A
    {"###.....", "####....", "#####...", ".#####..", "..#####.", "...#####", "....###.", ".....#.."},  // B
    {".....###", "....####", "...#####", "..#####.", ".#####..", "#####...", ".###....", "..#....."},  // C
    {"........", "........", "#######.", "########", "########", "#######.", "........", "........"},  // D
    {"..#.....", ".###....", "#####...", ".#####..", "..#####.", "...#####", "....####", ".....###"},  // E
    {".....#..", "....###.", "...#####", "..#####.", ".#####..", "#####...", "####....", "###....."},  // F
};

// Whether the 10 x 10 block from the origin shows exactly the picture in the
// colour, with everything else of the block left black.
::testing::AssertionResult showsGlyph(const screen::Surface& s, int heading, int x0, int y0, int colour) {
  // The loops run over 0..9 although the picture covers 1..8, so indexes 0 and 9 form a one-pixel
  // margin that must stay black. The bounds tests come first in the condition because i - 1 or j -
  // 1 would fall outside the picture on that margin.
  for (int i = 0; i <= 9; ++i) {
    for (int j = 0; j <= 9; ++j) {
      bool set = i >= 1 && i <= 8 && j >= 1 && j <= 8 && kPictures[heading][i - 1][j - 1] == '#';
      int want = set ? colour : 0;
      if (s.at(x0 + j, y0 + i) != want)
        return ::testing::AssertionFailure()
               << "pixel (" << x0 + j << "," << y0 + i << ") is " << int(s.at(x0 + j, y0 + i)) << ", not " << want;
    }
  }
  return ::testing::AssertionSuccess();
}

// Counts over the full 640 x 432 surface, which shows up pixels that showsGlyph cannot see outside
// its block.
int allPixels(const screen::Surface& s, int colour) { return countPixels(s, 0, 0, 639, 431, colour); }

// Returns a reference into the battle itself, so a test can go on to move the ship by changing the
// record. The default status 2 is an undamaged ship.
ShipRecord& placeShip(Game& game, int side, int ship, int x, int y, int heading, int status = 2) {
  ShipRecord& s = game.battle.sides[side].ships[ship];
  s.x = x;
  s.y = y;
  s.heading = headingOfNumber(heading);
  s.status = status;
  return s;
}

TEST(DrawGlyph, EachHeadingSetsItsPicture) {
  for (int heading = 1; heading <= 6; ++heading) {
    SCOPED_TRACE(heading);
    Harness h;
    drawGlyph(h.game, headingOfNumber(heading), 100, 200, screen::kDrawingGreen);
    EXPECT_TRUE(showsGlyph(h.game.screen, heading, 100, 200, 9));
    // The pictures of A and D have rows of 7 + 8 + 8 + 7 = 30 pixels, the four slanted ones 31. An
    // equal count over the whole screen means that nothing was drawn outside the block.
    int expectedCount = heading == 1 || heading == 4 ? 30 : 31;
    EXPECT_EQ(allPixels(h.game.screen, 9), expectedCount);
  }
}

TEST(DrawGlyph, OppositeHeadingsAreTurnedThroughHalfACircle) {
  const int pairs[][2] = {{1, 4}, {2, 5}, {3, 6}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    Harness a, b;
    drawGlyph(a.game, headingOfNumber(pair[0]), 100, 100, screen::kDrawingBlue);
    drawGlyph(b.game, headingOfNumber(pair[1]), 100, 100, screen::kDrawingBlue);
    // A half turn about the block's centre takes offset j to 9 - j and i to 9 - i, so pixel (101,
    // 101) of one glyph is compared with (108, 108) of the other.
    for (int i = 1; i <= 8; ++i)
      for (int j = 1; j <= 8; ++j) EXPECT_EQ(a.game.screen.at(100 + j, 100 + i), b.game.screen.at(109 - j, 109 - i));
  }
}

// Cell (1, 0) has its origin at (5, 14), so the first glyph row falls on y = 15, one pixel above
// the frame line at y = 16. It must not be clipped there: picture B has 3 pixels in that row, x =
// 6..8, and 4 in the next.
TEST(DrawShip, ShipInTheTopRowReachesAboveTheFrame) {
  Harness h;
  h.game.shell.displayTime = 0;
  placeShip(h.game, kBlue, 1, 1, 0, 2);
  drawShip(h.game, kBlue, 1, screen::kDrawingBlue);
  EXPECT_EQ(countPixels(h.game.screen, 6, 15, 8, 15, screen::kDrawingBlue), 3);
  EXPECT_EQ(countPixels(h.game.screen, 6, 16, 9, 16, screen::kDrawingBlue), 4);
  EXPECT_EQ(h.game.screen.at(5, 15), screen::kDrawingBlack);
  EXPECT_EQ(h.game.screen.at(9, 15), screen::kDrawingBlack);
  EXPECT_TRUE(showsGlyph(h.game.screen, 2, 5, 14, 3));
}

// Cell (79, 31) is the last one on both axes, and its origin is (5 * 79, 14 + 12 * 31) = (395,
// 386).
TEST(DrawShip, GlyphStandsAtTheCellOrigin) {
  Harness h;
  placeShip(h.game, kRed, 7, 79, 31, 6);
  drawShip(h.game, kRed, 7, screen::kDrawingRed);
  EXPECT_TRUE(showsGlyph(h.game.screen, 6, 395, 386, 5));
  EXPECT_EQ(allPixels(h.game.screen, 5), 31);
}

// The ship's own cell would give the origin (5, 14). The glyph must appear at the passed (5, 18)
// instead, and the total of 30 shows that no second copy was drawn.
TEST(DrawShip, DeploymentOriginIsTheCallers) {
  Harness h;
  placeShip(h.game, kBlue, 2, 1, 0, 4);
  drawShipAtOrigin(h.game, kBlue, 2, screen::kDrawingGreen, 5, 18);
  EXPECT_TRUE(showsGlyph(h.game.screen, 4, 5, 18, 9));
  EXPECT_EQ(allPixels(h.game.screen, 9), 30);
}

TEST(ShipColour, SideAndState) {
  struct Case {
    int side, status, colour;
  };
  // Sunk ships take colour 13 from status 0 down to -98, while -99 and below give the side colour
  // again. The two values next to each other pin that boundary.
  const Case cases[] = {
      {kBlue, 2, 3},    {kRed, 2, 5},    {kBlue, 1, 11},  {kRed, 1, 7},    {kBlue, 0, 13},   {kRed, 0, 13},
      {kBlue, -98, 13}, {kRed, -98, 13}, {kBlue, -99, 3}, {kRed, -100, 5}, {kBlue, -100, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " status " << c.status);
    EXPECT_EQ(shipColour(c.side, c.status), c.colour);
  }
}

TEST(DrawShip, StatusColourOfLiveShips) {
  struct Case {
    int side, status, colour;
  };
  const Case cases[] = {{kBlue, 2, 3}, {kRed, 2, 5}, {kBlue, 1, 11}, {kRed, 1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " status " << c.status);
    Harness h;
    placeShip(h.game, c.side, 3, 20, 11, 3, c.status);
    drawShipInStatusColour(h.game, c.side, 3);
    EXPECT_TRUE(showsGlyph(h.game.screen, 3, 100, 146, c.colour));
  }
}

// The display time is 9, so a glyph in these colours would pause; a count of 0 shows that the
// marker path skips the pause. The total of 4 pixels shows that no glyph lies under the marker.
TEST(DrawShip, SunkShipShowsOnlyTheWreckMarkerWithoutPause) {
  struct Case {
    int side, status, colour;
  };
  // A ship removed from play keeps its side colour.
  const Case cases[] = {{kBlue, 0, 13}, {kRed, -5, 13}, {kBlue, -100, 3}, {kRed, -100, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " status " << c.status);
    Harness h;
    h.game.shell.displayTime = 9;
    placeShip(h.game, c.side, 4, 10, 5, 1, c.status);
    drawShipInStatusColour(h.game, c.side, 4);
    // Origin (50, 74): the marker is (54..55, 78..79).
    EXPECT_EQ(countPixels(h.game.screen, 54, 78, 55, 79, c.colour), 4);
    EXPECT_EQ(allPixels(h.game.screen, c.colour), 4);
    EXPECT_EQ(h.platform.pauseCount(), 0);
  }
}

TEST(DrawShip, ErasingAWreckClearsTheMarker) {
  Harness h;
  placeShip(h.game, kBlue, 4, 10, 5, 1, 0);
  drawShip(h.game, kBlue, 4, screen::kDrawingYellow);
  drawShip(h.game, kBlue, 4, screen::kDrawingBlack);
  EXPECT_EQ(allPixels(h.game.screen, 13), 0);
}

TEST(DrawShip, PauseFollowsEveryGlyphInAColour) {
  struct Case {
    int displayTime, colour, pauses;
    long long ms;
  };
  // A pause lasts 10 ms per unit of display time, so 9 gives 90 ms and 4 gives 40 ms. Display time
  // 0 or colour 0 (black) gives no pause at all, not even one of zero length.
  const Case cases[] = {{0, 3, 0, 0}, {9, 3, 1, 90}, {4, 9, 1, 40}, {9, 0, 0, 0}, {1, 13, 1, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "display time " << c.displayTime << " colour " << c.colour);
    Harness h;
    h.game.shell.displayTime = c.displayTime;
    placeShip(h.game, kBlue, 1, 30, 9, 5);
    drawShip(h.game, kBlue, 1, c.colour);
    EXPECT_EQ(h.platform.pauseCount(), c.pauses);
    EXPECT_EQ(h.platform.clockMs(), c.ms);
  }
}

// Erasing in black is free and only the redraw pauses, hence 90 ms for the whole move. The erase
// has to come before x changes, because drawShip takes the position from the record.
TEST(DrawShip, MoveCostsOnePause) {
  Harness h;
  h.game.shell.displayTime = 9;
  ShipRecord& s = placeShip(h.game, kRed, 2, 30, 9, 4);
  drawShip(h.game, kRed, 2, screen::kDrawingBlack);
  s.x += 2;
  drawShipInStatusColour(h.game, kRed, 2);
  EXPECT_EQ(h.platform.pauseCount(), 1);
  EXPECT_EQ(h.platform.clockMs(), 90);
  EXPECT_TRUE(showsGlyph(h.game.screen, 4, 160, 122, 5));
}

TEST(DrawShip, ErasingRemovesTheGlyph) {
  Harness h;
  placeShip(h.game, kBlue, 1, 30, 9, 5);
  drawShip(h.game, kBlue, 1, screen::kDrawingGreen);
  drawShip(h.game, kBlue, 1, screen::kDrawingBlack);
  EXPECT_EQ(allPixels(h.game.screen, 9), 0);
}

TEST(DrawShip, OffMapShipDrawsNothingButPausesInAColour) {
  struct Case {
    int x, y, status, colour, pauses;
  };
  // A sunk ship off the map gets no marker, and so it pauses like any other.
  const Case cases[] = {
      {80, 10, 2, 3, 1}, {-1, 10, 2, 9, 1}, {10, 32, 1, 5, 1}, {10, -1, 0, 13, 1}, {80, 10, 2, 0, 0},
  };
  // The cells lie one step beyond the edges: x = 80 and -1, y = 32 and -1. The whole surface must
  // stay black, yet the pause depends on the colour alone, so the last case, in black, has none.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " colour " << c.colour);
    Harness h;
    h.game.shell.displayTime = 9;
    placeShip(h.game, kBlue, 1, c.x, c.y, 2, c.status);
    drawShip(h.game, kBlue, 1, c.colour);
    EXPECT_EQ(allPixels(h.game.screen, 0), 640 * 432);
    EXPECT_EQ(h.platform.pauseCount(), c.pauses);
  }
}

// The origin (500, 5) is outside the sea frame, and drawGlyph draws there because it is given
// pixels and a heading, not a ship record. Erasing in black leaves the pause count at 1.
TEST(DrawGlyph, PausesWithoutMapOrWreckTest) {
  Harness h;
  h.game.shell.displayTime = 9;
  drawGlyph(h.game, Heading::A, 500, 5, screen::kDrawingMagenta);
  EXPECT_TRUE(showsGlyph(h.game.screen, 1, 500, 5, 7));
  EXPECT_EQ(h.platform.pauseCount(), 1);
  drawGlyph(h.game, Heading::A, 500, 5, screen::kDrawingBlack);
  EXPECT_EQ(allPixels(h.game.screen, 7), 0);
  EXPECT_EQ(h.platform.pauseCount(), 1);
}

// A ship is drawn first so that drawSeaMap has something to clear. With the frame on x = 0 and 405
// and y = 16 and 399, the inside is 404 x 382 pixels, all of which must be black again.
TEST(SeaMap, FrameSeaAndRose) {
  Harness h;
  h.game.shell.displayTime = 0;
  placeShip(h.game, kBlue, 1, 40, 15, 1);
  drawShip(h.game, kBlue, 1, screen::kDrawingBlue);
  drawSeaMap(h.game);
  const screen::Surface& s = h.game.screen;
  // The frame, and nothing of the ship left on the sea.
  EXPECT_EQ(countPixels(s, 0, 16, 405, 16, screen::kDrawingLightGrey), 406);
  EXPECT_EQ(countPixels(s, 0, 399, 405, 399, screen::kDrawingLightGrey), 406);
  EXPECT_EQ(countPixels(s, 0, 16, 0, 399, screen::kDrawingLightGrey), 384);
  EXPECT_EQ(countPixels(s, 405, 16, 405, 399, screen::kDrawingLightGrey), 384);
  EXPECT_EQ(countPixels(s, 1, 17, 404, 398, screen::kDrawingBlack), 404 * 382);
  // The rose: three lines crossing at its centre.
  for (auto [x, y] : {std::pair{481, 99}, {566, 99}, {497, 56}, {548, 142}, {497, 142}, {548, 56}, {523, 99}})
    EXPECT_EQ(s.at(x, y), screen::kDrawingLightGrey) << x << "," << y;
  // The horizontal line runs from 481 to 566 inclusive, which makes 86 pixels; the black pixels at
  // 480 and 567 fix both ends.
  EXPECT_EQ(countPixels(s, 481, 99, 566, 99, screen::kDrawingLightGrey), 86);
  EXPECT_EQ(s.at(480, 99), screen::kDrawingBlack);
  EXPECT_EQ(s.at(567, 99), screen::kDrawingBlack);
  // The letters in text colour 6, each at the end of its line.
  EXPECT_TRUE(h.showsText(62, 2, "B     C", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(62, 8, "F     E", screen::kTextYellow));
  // The 13 characters run from column 59 to column 71, with 11 blanks between the letters. The
  // string is compared as text alone, and the colour is then checked at each letter.
  EXPECT_EQ(h.textAt(59, 5, 13), "A           D");
  EXPECT_TRUE(h.showsText(59, 5, "A", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(71, 5, "D", screen::kTextYellow));
}

}  // namespace
}  // namespace kestra::engine
