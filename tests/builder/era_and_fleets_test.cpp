// The opening screens: era, one nation or mixed, the navy's nation, its ship
// count and the custom-ratings question.
#include "builder/era_and_fleets.hpp"

#include <gtest/gtest.h>

#include "builder_fixture.hpp"
#include "support/harness.hpp"

namespace kestra::builder {
namespace {

using kestra::test::countPixels;
using testing::BuilderHarness;
using testing::ClickCase;
using testing::kQuestionNo;
using testing::kQuestionYes;

// No click is queued, so the run ends with the screen still waiting and returns true. The flag
// starts as false and is set only inside the snapshot, so the test also fails if the snapshot is
// never taken.
TEST(EraScreen, ShowsSixLabelledBoxesAndTheQuestion) {
  BuilderHarness h;
  bool drawn = false;
  h.snapshot([&](const screen::Surface& s) {
    // The labels stand two text rows apart: era 1 in row 11 and era 6 in row 11 + 5 * 2 = 21. The
    // pixels checked are the outer corners of the column of boxes, the grey just inside the border
    // and the black gap under box 1.
    drawn = h.showsText(30, 6, "年代はいつですか ?", screen::kTextYellow) &&
            h.showsText(34, 11, "1900 - 1910", screen::kTextYellow) &&
            h.showsText(34, 13, "1911 - 1915", screen::kTextYellow) &&
            h.showsText(34, 21, "1943 - 1945", screen::kTextYellow) && s.at(240, 192) == screen::kDrawingWhite &&
            s.at(392, 402) == screen::kDrawingWhite && s.at(241, 193) == screen::kDrawingGrey &&
            s.at(300, 225) == screen::kDrawingBlack;
  });
  EXPECT_TRUE(h.run(chooseEra));
  EXPECT_TRUE(drawn);
}

TEST(EraScreen, ClicksChooseTheEraByTheThresholdsBetweenBoxes) {
  // The thresholds lie 36 pixels apart: 225, 261, 297, 333 and 369. The gap under a box belongs to
  // the box below it, so y 225, black on the screen, already chooses era 2. An expected 0 stands
  // for an ignored click.
  const ClickCase cases[] = {
      {240, 192, 1}, {392, 200, 1}, {239, 200, 0}, {393, 200, 0}, {300, 191, 0}, {300, 224, 1},
      {300, 225, 2}, {300, 260, 2}, {300, 261, 3}, {300, 296, 3}, {300, 297, 4}, {300, 332, 4},
      {300, 333, 5}, {300, 368, 5}, {300, 369, 6}, {300, 402, 6}, {300, 403, 0},
  };
  for (const ClickCase& c : cases) {
    BuilderHarness h;
    h.click(c.x, c.y);
    // run returns true while the screen still waits for input, which is how an ignored click shows
    // itself; the era then keeps the 0 of a fresh game.
    bool waiting = h.run(chooseEra);
    EXPECT_EQ(waiting, c.expected == 0) << c.x << "," << c.y;
    EXPECT_EQ(h.game.battle.era, c.expected) << c.x << "," << c.y;
    if (!waiting) {
      EXPECT_EQ(h.game.screen.textRow(6), std::string(80, ' ')) << "cleared after the choice";
    }
  }
}

TEST(OneNationQuestion, NamesTheNavyInItsColour) {
  for (int side : {engine::kBlue, engine::kRed}) {
    BuilderHarness h;
    // With nothing pressed, composeNavy stops at its first question. RED is padded to four columns
    // so that the rest of the sentence starts at column 28 for both sides.
    EXPECT_TRUE(h.run([side](Game& g) { composeNavy(g, side); }));
    if (side == engine::kBlue) {
      EXPECT_TRUE(h.showsText(24, 8, "BLUE", screen::kTextCyan));
    } else {
      EXPECT_TRUE(h.showsText(24, 8, "RED ", screen::kTextMagenta));
    }
    EXPECT_TRUE(h.showsText(28, 8, " NAVY はすべて同国籍 ?", screen::kTextYellow)) << side;
    EXPECT_EQ(h.game.screen.at(190, 214), screen::kDrawingWhite);
    EXPECT_EQ(h.game.screen.at(470, 268), screen::kDrawingWhite);
  }
}

TEST(NationGrid, ShowsThirteenNationsAndTheNavysQuestion) {
  for (int side : {engine::kBlue, engine::kRed}) {
    BuilderHarness h;
    h.press(kQuestionYes);
    EXPECT_TRUE(h.run([side](Game& g) { composeNavy(g, side); }));
    EXPECT_FALSE(h.game.builder.mixedNations[side]);
    // Odd nations fill the left column and even ones the right, with two text rows to a pair:
    // nation 5 stands in row 9 + 2 * 2 = 13 and nation 13 in row 9 + 6 * 2 = 21.
    EXPECT_TRUE(h.showsText(20, 9, "日本海軍", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(46, 9, "アメリカ海軍", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(20, 13, "フランス海軍", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(46, 13, "イタリア海軍", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(20, 21, "北欧海軍", screen::kTextYellow));
    EXPECT_EQ(h.game.screen.at(358, 154), screen::kDrawingWhite) << "box 1 of the right column";
    // The seventh row of boxes starts at y 154 + 6 * 36 = 370 and holds nation 13 alone, so the
    // place beside it must stay black.
    EXPECT_EQ(h.game.screen.at(358, 370), screen::kDrawingBlack) << "no box right of the last nation";
    if (side == engine::kBlue) {
      EXPECT_TRUE(h.showsText(30, 5, "BLUE NAVY の国籍は ?", screen::kTextCyan));
    } else {
      EXPECT_TRUE(h.showsText(30, 5, "RED  NAVY の国籍は ?", screen::kTextMagenta));
    }
  }
}

TEST(NationGrid, ClicksChooseTheNationOrAreIgnored) {
  // A row takes clicks from y 154 to 187 and ignores the next two lines, so row 2 starts at 190.
  // Across there is no dead strip: x 328 still chooses the left column and 329 the right, well
  // before the right box is drawn at 358.
  const ClickCase cases[] = {
      {150, 154, 1}, {149, 160, 0},  {298, 160, 1}, {328, 160, 1}, {329, 160, 2}, {506, 160, 2},
      {507, 160, 0}, {200, 153, 0},  {200, 187, 1}, {200, 188, 0}, {200, 189, 0}, {200, 190, 3},
      {400, 226, 6}, {200, 403, 13}, {400, 380, 0}, {200, 404, 0},
  };
  for (const ClickCase& c : cases) {
    BuilderHarness h;
    h.press(kQuestionYes);
    h.click(c.x, c.y);
    // run returns true for accepted and ignored clicks alike, since a chosen nation only leads to
    // the next waiting screen. The stored nation and that screen's question tell the two apart.
    EXPECT_TRUE(h.run([](Game& g) { composeNavy(g, engine::kBlue); }));
    EXPECT_EQ(h.game.battle.sides[0].sideNation, c.expected) << c.x << "," << c.y;
    // A chosen nation leads on to the count screen.
    EXPECT_EQ(h.showsText(29, 6, " NAVY の戦艦は何隻 ?", screen::kTextYellow), c.expected != 0) << c.x << "," << c.y;
  }
}

TEST(ShipCountScreen, OneNationShowsItsNameAndMixedShowsNone) {
  BuilderHarness h;
  h.press(kQuestionYes);
  h.press(testing::nationBox(3));
  EXPECT_TRUE(h.run([](Game& g) { composeNavy(g, engine::kRed); }));
  EXPECT_TRUE(h.showsText(30, 3, "イギリス海軍", screen::kTextWhite));
  EXPECT_TRUE(h.showsText(24, 6, "RED  ", screen::kTextMagenta));
  EXPECT_TRUE(h.showsText(29, 6, " NAVY の戦艦は何隻 ?", screen::kTextYellow));
  EXPECT_EQ(h.game.screen.at(98, 166), screen::kDrawingWhite);
  // Boxes stand ten to a row, 46 pixels apart both ways. Box 46 is the sixth in row five, so it
  // starts at (98 + 5 * 46, 166 + 4 * 46) = (328, 350) and its lower right corner is (372, 386).
  EXPECT_EQ(h.game.screen.at(372, 386), screen::kDrawingWhite) << "box 46";
  EXPECT_EQ(h.game.screen.at(420, 386), screen::kDrawingBlack) << "no box 47";
  EXPECT_GT(countPixels(h.game.screen, 98, 166, 142, 202, screen::kDrawingYellow), 0) << "label 1";

  BuilderHarness mixed;
  // A nation is set beforehand so that the check below can tell "left alone" from "reset to 0".
  mixed.game.battle.sides[0].sideNation = 4;
  mixed.press(kQuestionNo);
  EXPECT_TRUE(mixed.run([](Game& g) { composeNavy(g, engine::kBlue); }));
  EXPECT_TRUE(mixed.game.builder.mixedNations[0]);
  EXPECT_EQ(mixed.game.battle.sides[0].sideNation, 4) << "a mixed navy leaves the nation as it was";
  EXPECT_EQ(mixed.game.screen.textRow(3), std::string(80, ' '));
  EXPECT_TRUE(mixed.showsText(24, 6, "BLUE ", screen::kTextCyan));
  EXPECT_TRUE(mixed.showsText(29, 6, " NAVY の戦艦は何隻 ?", screen::kTextYellow));
}

TEST(ShipCountScreen, ClicksChooseTheCountOrAreIgnored) {
  // Sideways the border itself does not count, so x 98 and 142 miss while 99 and 141 hit.
  // Downwards the gap between rows is shared out: y 206 still belongs to row 1 and 207 to row 2.
  // The places after box 46 are ignored.
  const ClickCase cases[] = {
      {99, 170, 1},   {98, 170, 0},  {141, 170, 1},  {142, 170, 0}, {144, 170, 0}, {145, 170, 2},  {555, 170, 10},
      {556, 170, 0},  {120, 165, 0}, {120, 166, 1},  {120, 202, 1}, {120, 206, 1}, {120, 207, 11}, {120, 211, 11},
      {120, 386, 41}, {120, 387, 0}, {350, 380, 46}, {400, 380, 0}, {540, 380, 0},
  };
  for (const ClickCase& c : cases) {
    BuilderHarness h;
    h.press(kQuestionNo);
    h.click(c.x, c.y);
    bool waiting = h.run([](Game& g) { composeNavy(g, engine::kBlue); });
    EXPECT_EQ(waiting, c.expected == 0) << c.x << "," << c.y;
    EXPECT_EQ(h.game.battle.sides[0].scenarioShipCount, c.expected) << c.x << "," << c.y;
  }
}

TEST(ShipCountScreen, MarksTheShipsAndClearsTheEntriesAboveTheCount) {
  BuilderHarness h;
  engine::SideState& navy = h.game.battle.sides[engine::kRed];
  // A former battle's ship in every entry, every field set.
  using engine::Heading;
  const engine::ShipRecord former{7,    7, 7, 7,   7, 7,          7, Heading::B, 7,    7, 7,
                                  7,    7, 7, 7,   7, Heading::B, 7, 7,          true, 7, engine::MapState::Left,
                                  true, 7, 7, true};
  // Entry 0 is filled as well, so that the check at the end can show that the clearing leaves it
  // alone.
  for (int ship = 0; ship < engine::kShipEntries; ++ship) {
    navy.ships[ship] = former;
    navy.shipName[ship] = "OLD";
  }
  h.press(kQuestionNo);
  h.press(testing::countBox(3));
  EXPECT_FALSE(h.run([](Game& g) { composeNavy(g, engine::kRed); }));
  EXPECT_EQ(navy.scenarioShipCount, 3);
  for (int ship = 1; ship <= 3; ++ship) {
    EXPECT_EQ(navy.ships[ship].status, 1);
    EXPECT_EQ(navy.ships[ship].fleetCode, 7) << "the new scenario's ships are written by their groups";
  }
  // Entries 1 to 3 only had their status changed from 7 to 1; from entry 4 on, the whole record
  // and the name must be back at their defaults, so nothing of a former battle outlives a smaller
  // count.
  for (int ship = 4; ship < engine::kShipEntries; ++ship) {
    EXPECT_EQ(navy.ships[ship], engine::ShipRecord{}) << ship;
    EXPECT_EQ(navy.shipName[ship], "") << ship;
  }
  EXPECT_EQ(navy.ships[0].fleetCode, 7) << "entry 0 is not a ship";
  EXPECT_EQ(h.game.screen.textDump(), screen::Surface().textDump()) << "cleared after the choice";
}

TEST(CustomRatingsQuestion, TotalsLineThenTheAnswerAndTheQuestionErased) {
  for (bool yes : {true, false}) {
    for (int side : {engine::kBlue, engine::kRed}) {
      BuilderHarness h;
      testing::prepareNavy(h.game, side, 1, 12);
      // A counter left over from earlier must go back to 0, because the first fleet takes the
      // number after it and has to become fleet 1.
      h.game.builder.fleetCounter[side] = 5;
      h.game.builder.positionCounter[side] = 3;
      bool asked = false;
      h.snapshot([&](const screen::Surface&) {
        asked = (side == engine::kBlue ? h.showsText(10, 1, "BLUE NAVY      ", screen::kTextCyan)
                                       : h.showsText(10, 1, "RED  NAVY      ", screen::kTextRed)) &&
                h.showsText(25, 1, "総計 12 隻", screen::kTextYellow) &&
                h.showsText(20, 6, "各艦の能力は自分で決めますか ?", screen::kTextYellow);
      });
      h.press(yes ? kQuestionYes : kQuestionNo);
      EXPECT_FALSE(h.run([side](Game& g) { askCustomRatings(g, side); }));
      EXPECT_TRUE(asked);
      EXPECT_EQ(h.game.builder.customRatings[side], yes);
      EXPECT_EQ(h.game.builder.fleetCounter[side], 0);
      EXPECT_EQ(h.game.screen.textRow(6), std::string(80, ' '));
      // Both corners are included, so the area is (470 - 190 + 1) * (268 - 214 + 1) = 281 * 55
      // pixels, and every one of them must be black again.
      EXPECT_EQ(countPixels(h.game.screen, 190, 214, 470, 268, screen::kDrawingBlack), 281 * 55);
      EXPECT_TRUE(h.showsText(25, 1, "総計 12 隻", screen::kTextYellow)) << "the totals line stays";
    }
  }
}

}  // namespace
}  // namespace kestra::builder
