/*
 * Checks the screen on which a side adjusts its rule parameters. defaultRules derives starting
 * values from the era and the nation of the side's first ship, and parameterPressAt turns a press
 * into either the end of selection or the item to change. chooseRuleParameters shows the values in
 * battle.rules[side], lets one item at a time be changed through its choice boxes, draws the
 * screen again and returns when the end button is pressed.
 */
#include <gtest/gtest.h>

#include "battle/setup/setup_screens.hpp"
#include "setup_test_support.hpp"
#include "support/setup_printers.hpp"

namespace kestra::setup {
namespace {

using kestra::test::Harness;
using test::buttonAt;
using test::fillScenario;
using test::scaledTextAt;

struct DefaultCase {
  int nation, era;
  int concentrationMod, closestRange;
};

// In these cases closestRange is twice the era, such as 8 in era 4, and concentrationMod is 1 only
// for nation 1 from era 4 on. The other three values stay the same.
TEST(RuleDefaults, ByTheNationOfShip1AndTheEra) {
  const DefaultCase cases[] = {
      {1, 3, 2, 6}, {1, 4, 1, 8}, {1, 6, 1, 12}, {1, 1, 2, 2}, {2, 4, 2, 8}, {4, 5, 2, 10},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "nation " << c.nation << " era " << c.era);
    Harness h;
    // BLUE's second ship is of nation 1, which would turn the expected 2 of nation 2 in era 4 into
    // 1 if it had a say.
    fillScenario(h.game, c.era, {c.nation, 1}, {c.nation});
    for (int side : {engine::kBlue, engine::kRed}) {
      RuleParameters r = defaultRules(h.game, side);
      EXPECT_EQ(r.concentrationMod, c.concentrationMod);
      EXPECT_EQ(r.maxSpeed, 5);
      EXPECT_EQ(r.closestRange, c.closestRange);
      EXPECT_EQ(r.salvoLimit, 100);
      EXPECT_EQ(r.concentration, 1);
    }
  }
}

// Both navies hold the same two nations in opposite order, so a mix-up of sides or of ships would
// swap the results.
TEST(RuleDefaults, EachSideByItsOwnShip1) {
  Harness h;
  fillScenario(h.game, 4, {2, 1}, {1, 2});
  EXPECT_EQ(defaultRules(h.game, engine::kBlue).concentrationMod, 2);
  EXPECT_EQ(defaultRules(h.game, engine::kRed).concentrationMod, 1);
}

// The base hit value is not part of RuleParameters; the screen shows the one of ship 1, so setting
// that single entry is enough.
void setRules(Game& game, int side, RuleParameters r, int baseHitValue) {
  game.battle.rules[side] = r;
  game.battle.sides[side].gunState[1].baseHitValue = baseHitValue;
}

TEST(ParameterScreen, ShowsEveryValueAndTheButtons) {
  Harness h;
  fillScenario(h.game, 4, {1}, {2});
  // The order is concentrationMod, maxSpeed, closestRange, salvoLimit, concentration. The six
  // numbers all differ, so a value printed on the wrong line would be noticed.
  setRules(h.game, engine::kBlue, {3, 4, 17, 100, 10}, 7);
  ASSERT_TRUE(h.run([](Game& g) { chooseRuleParameters(g, engine::kBlue); }));
  EXPECT_TRUE(h.showsText(10, 1, "BLUE", screen::kTextBlue));
  EXPECT_TRUE(h.showsText(20, 7, "基本命中値 は  7  です", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(20, 10, "射撃集中修正 は  3  です", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(20, 13, "最高制限速度 は  4  です", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(20, 16, "最接近距離 は  17  です", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(30, 17, "( 17 X 2000 m )", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(20, 19, "射撃回数 は  100  です", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(20, 22, "射撃集中度 は  10  です", screen::kTextYellow));
  const screen::Surface& s = h.game.screen;
  // A step of 54 pixels equals the three text rows between values, which keeps each button beside
  // its line: i = 2 spans y 278 to 316, next to row 16.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(buttonAt(s, 470, 170 + 54 * i, 560, 208 + 54 * i));
    EXPECT_TRUE(scaledTextAt(s, 495, 180 + 54 * i, "変 更", 1, 1, 13));
  }
  EXPECT_TRUE(buttonAt(s, 250, 32, 410, 90));
  EXPECT_TRUE(scaledTextAt(s, 298, 52, "選択終了", 1, 1, 13));
}

TEST(ParameterScreen, RedIsNamedInRed) {
  Harness h;
  fillScenario(h.game, 4, {1}, {2});
  setRules(h.game, engine::kRed, {2, 5, 8, 100, 1}, 7);
  ASSERT_TRUE(h.run([](Game& g) { chooseRuleParameters(g, engine::kRed); }));
  EXPECT_TRUE(h.showsText(10, 1, "RED", screen::kTextRed));
  // Reading four cells also checks that a blank follows the name.
  EXPECT_EQ(h.textAt(10, 1, 4), "RED ");
}

// Edges belong to the buttons, and the 15 lines between two of them choose nothing: y 208 is the
// first item, 209 to 223 are ignored and 224 is the second.
TEST(ParameterScreen, Presses) {
  const ParameterPress end{true};
  auto item = [](RuleItem i) { return ParameterPress{false, i}; };
  const test::Press<ParameterPress> cases[] = {
      {250, 32, end},
      {410, 90, end},
      {249, 60, std::nullopt},
      {411, 60, std::nullopt},
      {330, 31, std::nullopt},
      {330, 91, std::nullopt},
      {470, 170, item(RuleItem::ConcentrationMod)},
      {560, 208, item(RuleItem::ConcentrationMod)},
      {515, 224, item(RuleItem::MaxSpeed)},
      {515, 262, item(RuleItem::MaxSpeed)},
      {515, 278, item(RuleItem::ClosestRange)},
      {515, 316, item(RuleItem::ClosestRange)},
      {515, 332, item(RuleItem::SalvoLimit)},
      {515, 370, item(RuleItem::SalvoLimit)},
      {515, 386, item(RuleItem::Concentration)},
      {515, 424, item(RuleItem::Concentration)},
      {515, 169, std::nullopt},
      {515, 209, std::nullopt},  // between two buttons
      {515, 223, std::nullopt},
      {515, 371, std::nullopt},
      {515, 385, std::nullopt},
      {515, 425, std::nullopt},
      {469, 190, std::nullopt},
      {561, 190, std::nullopt},
  };
  test::expectPresses(cases, parameterPressAt);
}

// Clicks and snapshots take effect in the order they are queued, so the first snapshot sees the
// open choice and the second the screen drawn again after it.
TEST(ParameterScreen, AChangeIsStoredAndTheScreenDrawnAgain) {
  Harness h;
  fillScenario(h.game, 4, {1}, {2});
  RuleParameters start{1, 5, 8, 100, 1};
  setRules(h.game, engine::kBlue, start, 8);
  h.click(515, 350);  // 変 更 of 射撃回数
  h.snapshot([](const screen::Surface& s) {
    // The button column gives way to the choice boxes.
    EXPECT_EQ(kestra::test::countPixels(s, 470, 170, 560, 251, screen::kDrawingBlack), 91 * 82);
  });
  h.click(395, 300);  // the outer part of a box: ignored
  h.click(410, 313);  // second row: 10
  h.snapshot([](const screen::Surface& s) {
    EXPECT_TRUE(buttonAt(s, 470, 332, 560, 370));
    // Row 14 held the question, so it must be blank once the parameter screen is back.
    EXPECT_EQ(s.textRow(14), std::string(80, ' '));
  });
  // The end button is not pressed, so run returns true; the new value is nevertheless in
  // battle.rules, which shows that it is stored at the choice and not on leaving.
  ASSERT_TRUE(h.run([](Game& g) { chooseRuleParameters(g, engine::kBlue); }));
  EXPECT_TRUE(h.showsText(20, 19, "射撃回数 は  10  です", screen::kTextYellow));
  EXPECT_EQ(h.game.battle.rules[engine::kBlue].salvoLimit, 10);
  EXPECT_EQ(h.game.battle.rules[engine::kBlue].concentrationMod, 1);
  EXPECT_EQ(h.game.battle.rules[engine::kBlue].closestRange, 8);
  // RED's rules were not filled in by this test, so 0 means the change reached BLUE alone.
  EXPECT_EQ(h.game.battle.rules[engine::kRed].salvoLimit, 0);
}

TEST(ParameterScreen, EndOfSelectionReturns) {
  Harness h;
  fillScenario(h.game, 4, {1}, {2});
  setRules(h.game, engine::kRed, {2, 5, 8, 100, 1}, 8);
  h.click(515, 242);  // 変 更 of 最高制限速度
  // The third box starts at 390 + 2 * 50 = 490, and for this item its left edge reacts.
  h.click(490, 250);  // 3
  h.click(330, 60);   // 選択終了
  // The last click ends the selection, so run returns false here, unlike in the test above.
  EXPECT_FALSE(h.run([](Game& g) { chooseRuleParameters(g, engine::kRed); }));
  EXPECT_EQ(h.game.battle.rules[engine::kRed].maxSpeed, 3);
}

}  // namespace
}  // namespace kestra::setup
