/*
 * Checks how a rule value is picked from a grid of numbered boxes, five to a row. ruleValueAt
 * turns a press into a value or nothing and is tested through expectChoices; chooseRuleValue draws
 * the question and the grid and is run with no click queued, so that it is still waiting when the
 * screen is examined. The two single-row items react over whole boxes, while the three items with
 * several rows react only in the middle columns of a box.
 */
#include <gtest/gtest.h>

#include <span>

#include "battle/setup/setup_screens.hpp"
#include "setup_test_support.hpp"

namespace kestra::setup {
namespace {

using kestra::test::Harness;
using test::buttonAt;
using test::scaledTextAt;

using ChoiceCase = test::Press<int>;

// expectPresses calls its function with x and y alone, so the lambda supplies the item.
void expectChoices(RuleItem item, std::span<const ChoiceCase> cases) {
  test::expectPresses(cases, [item](int x, int y) { return ruleValueAt(item, x, y); });
}

// An empty optional is needed for an ignored press because 0 is a real choice of ConcentrationMod.
constexpr std::optional<int> kIgnored;

// Boxes start every 50 pixels from x 400 and reach 48 further, so column 449 between two boxes is
// dead. Values count from 0 here: x 500 is the third box and gives 2.
TEST(RuleChoices, ConcentrationModReactsOverWholeBoxes) {
  const ChoiceCase cases[] = {
      {400, 180, 0},        {448, 210, 0},        {450, 195, 1},        {500, 195, 2},
      {598, 195, 3},        {449, 195, kIgnored}, {549, 195, kIgnored}, {399, 195, kIgnored},
      {599, 195, kIgnored}, {420, 179, kIgnored}, {420, 211, kIgnored},
  };
  expectChoices(RuleItem::ConcentrationMod, cases);
}

// Same spacing as above but from x 390, and values count from 1: x 590 is the fifth box and gives
// 5.
TEST(RuleChoices, MaxSpeedReactsOverWholeBoxes) {
  const ChoiceCase cases[] = {
      {390, 234, 1},        {438, 264, 1},        {440, 250, 2},        {590, 250, 5},
      {638, 250, 5},        {439, 250, kIgnored}, {589, 250, kIgnored}, {389, 250, kIgnored},
      {639, 250, kIgnored}, {400, 233, kIgnored}, {400, 265, kIgnored},
  };
  expectChoices(RuleItem::MaxSpeed, cases);
}

// Only offsets 10 to 38 from a box's left edge react: 400 to 428 gives 1, then nothing until 450.
// Vertically there are no dead lines, as the rows change at y 309, 339 and 369. Each row adds 5,
// so (460, 320), second column of the second row, gives 5 + 2 = 7.
TEST(RuleChoices, ClosestRangeReactsOnlyInTheMiddleOfEachBox) {
  const ChoiceCase cases[] = {
      {400, 290, 1},        {428, 290, 1},        {450, 290, 2},        {478, 290, 2},        {600, 290, 5},
      {628, 290, 5},        {390, 290, kIgnored}, {399, 290, kIgnored}, {429, 290, kIgnored}, {438, 290, kIgnored},
      {449, 290, kIgnored}, {629, 290, kIgnored}, {638, 290, kIgnored}, {410, 280, 1},        {410, 308, 1},
      {410, 309, 6},        {410, 338, 6},        {410, 339, 11},       {410, 368, 11},       {410, 369, 16},
      {410, 396, 16},       {610, 396, 20},       {460, 320, 7},        {410, 279, kIgnored}, {410, 397, kIgnored},
  };
  expectChoices(RuleItem::ClosestRange, cases);
}

// With boxes numbered from 0, the first five give 1 to 5 and box i after them gives 10 * (i - 4):
// (610, 342) is box 9 and gives 50, the last box 24 gives 200.
TEST(RuleChoices, SalvoLimitFirstRowCountsOnesThenTens) {
  const ChoiceCase cases[] = {
      {410, 284, 1},        {410, 312, 1},        {610, 300, 5},        {410, 313, 10},       {460, 313, 20},
      {610, 342, 50},       {410, 343, 60},       {620, 350, 100},      {410, 373, 110},      {410, 402, 110},
      {410, 403, 160},      {610, 430, 200},      {395, 300, kIgnored}, {430, 300, kIgnored}, {440, 330, kIgnored},
      {410, 283, kIgnored}, {410, 431, kIgnored},
  };
  expectChoices(RuleItem::SalvoLimit, cases);
}

// The first row of boxes ends at y 400 and the second starts at 404; the gap is split, 402 still
// giving 1 and 403 already 6.
TEST(RuleChoices, ConcentrationReactsOnlyInTheMiddleOfEachBox) {
  const ChoiceCase cases[] = {
      {410, 374, 1},        {410, 402, 1},        {610, 374, 5},        {410, 403, 6},        {610, 430, 10},
      {395, 380, kIgnored}, {435, 380, kIgnored}, {410, 373, kIgnored}, {410, 431, kIgnored},
  };
  expectChoices(RuleItem::Concentration, cases);
}

// x is the left edge of the leading blank, not of the digits.
struct Label {
  int x, y;
  const char* text;
};

// boxHeight is the distance from top to bottom edge, and count boxes are filled row by row from
// (left, top).
struct ScreenCase {
  RuleItem item;
  int questionRow;
  int count, left, top, boxHeight;
  std::vector<Label> labels;  // a sample, first, a two-digit one, last
};

// Label offsets differ by item: a two-digit text starts 6 pixels left of its box for ClosestRange
// and Concentration but 8 for SalvoLimit, so the samples give absolute positions.
TEST(RuleChoices, EachScreenDrawsItsQuestionBoxesAndLabels) {
  const ScreenCase cases[] = {
      {RuleItem::ConcentrationMod, 8, 4, 400, 180, 30, {{400, 186, " 0"}, {550, 186, " 3"}}},
      {RuleItem::MaxSpeed, 11, 5, 390, 234, 30, {{390, 240, " 1"}, {590, 240, " 5"}}},
      {RuleItem::ClosestRange,
       14,
       20,
       390,
       280,
       26,
       {{392, 284, " 1"}, {542, 314, " 9"}, {584, 314, " 10"}, {584, 374, " 20"}}},
      {RuleItem::SalvoLimit,
       14,
       25,
       390,
       284,
       26,
       {{392, 288, " 1"},
        {592, 288, " 5"},
        {382, 318, " 10"},
        {532, 348, " 90"},
        {574, 348, " 100"},
        {574, 408, " 200"}}},
      {RuleItem::Concentration, 19, 10, 390, 374, 26, {{392, 378, " 1"}, {542, 408, " 9"}, {584, 408, " 10"}}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    Harness h;
    // Drawn beforehand so that the black corner checked below shows an erased button and not a
    // surface that was black from the start.
    h.game.screen.button(470, 170, 560, 208);  // a button of the parameter screen
    ASSERT_TRUE(h.run([&](Game& g) { chooseRuleValue(g, c.item); }));
    const screen::Surface& s = h.game.screen;
    EXPECT_TRUE(h.showsText(50, c.questionRow, "いくつにしますか ?        ", screen::kTextWhite));
    EXPECT_EQ(s.at(470, 170), screen::kDrawingBlack);  // the button is gone
    for (int i = 0; i < c.count; ++i) {
      // For ClosestRange, box 7 is in column 2 of row 1, at x 490 and y 310.
      int x = c.left + 50 * (i % 5), y = c.top + 30 * (i / 5);
      EXPECT_TRUE(buttonAt(s, x, y, x + 48, y + c.boxHeight)) << i;
    }
    for (const Label& l : c.labels) EXPECT_TRUE(scaledTextAt(s, l.x, l.y, l.text, 2, 1, 13)) << l.text;
  }
}

TEST(RuleChoices, TheButtonColumnIsClearedFirst) {
  Harness h;
  h.game.screen.button(470, 386, 560, 424);
  ASSERT_TRUE(h.run([](Game& g) { chooseRuleValue(g, RuleItem::MaxSpeed); }));
  // Both edges count, so 91 * 160 is the full area and no pixel may differ from black. The area
  // starts at y 265 because the MaxSpeed boxes, which cross these columns, end at 264.
  EXPECT_EQ(kestra::test::countPixels(h.game.screen, 470, 265, 560, 424, screen::kDrawingBlack), 91 * 160);
}

}  // namespace
}  // namespace kestra::setup
