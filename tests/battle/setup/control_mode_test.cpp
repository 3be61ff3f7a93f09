/*
 * Checks the control-mode choice in two ways: chooseControlMode runs in a harness with scripted
 * clicks, and controlModeAt is called directly with press coordinates. h.run gives true while the
 * routine still waits for a press and false once it has returned. The drawing test therefore
 * queues no click and asserts true, while the click test expects false and then reads
 * battle.controlMode.
 */
#include <gtest/gtest.h>

#include "battle/setup/setup_screens.hpp"
#include "setup_test_support.hpp"

namespace kestra::setup {
namespace {

using kestra::test::Harness;
using test::buttonAt;
using test::fillScenario;
using test::scaledTextAt;

TEST(ControlModeScreen, ShowsTheQuestionBothNaviesAndTheFiveModes) {
  Harness h;
  fillScenario(h.game, 4, {1, 4}, {2});
  ASSERT_TRUE(h.run(chooseControlMode));
  EXPECT_TRUE(h.showsText(28, 2, "操作はどれにしますか ?", screen::kTextWhite));
  EXPECT_TRUE(h.showsText(26, 5, "BLUE NAVY          RED NAVY", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(27, 7, "日本", screen::kTextYellow));  // BLUE's ship 1
  EXPECT_TRUE(h.showsText(46, 7, "アメリカ", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(24, 9, "移動　　射撃       移動 　 射撃", screen::kTextYellow));
  const char* labels[] = {
      "自動　　自動　   　自動　　自動", "手動　　自動　 　　自動　　自動", "手動　　自動　 　　手動　　自動",
      "手動　　手動   　　自動　　自動", "手動　　手動     　手動　　手動",
  };
  const screen::Surface& s = h.game.screen;
  for (int k = 0; k < 5; ++k) {
    // Labels go down two text rows and boxes 36 pixels per mode, which keeps them level: mode 2
    // has its label on row 15 and its box from y 264 to 294.
    SCOPED_TRACE(k);
    EXPECT_TRUE(h.showsText(24, 11 + 2 * k, labels[k], screen::kTextYellow));
    EXPECT_TRUE(buttonAt(s, 160, 192 + 36 * k, 480, 222 + 36 * k));
  }
  EXPECT_TRUE(scaledTextAt(s, 256, 400, "Click Left Button", 1, 1, 13));
}

// The gaps between boxes react too. Box 0 ends at y 222 and box 1 starts at 228, but presses down
// to 224 give 0 and from 225 on give 1.
TEST(ControlModeScreen, PressesChooseByTheThresholdsBelowEachBox) {
  const test::Press<int> cases[] = {
      {160, 192, 0},
      {480, 192, 0},
      {320, 224, 0},
      {320, 225, 1},
      {320, 260, 1},
      {320, 261, 2},
      {320, 296, 2},
      {320, 297, 3},
      {320, 332, 3},
      {320, 333, 4},
      {320, 366, 4},
      {159, 200, std::nullopt},
      {481, 200, std::nullopt},
      {320, 191, std::nullopt},
      {320, 367, std::nullopt},
  };
  test::expectPresses(cases, controlModeAt);
}

TEST(ControlModeScreen, AClickAtY225SelectsMode1AfterAMissIsIgnored) {
  Harness h;
  fillScenario(h.game, 2, {3}, {4});
  // The starting mode differs from the expected 1, so the final check can only pass if the second
  // click stored its choice.
  h.game.battle.controlMode = 4;
  h.click(481, 300);  // right of the boxes
  h.click(300, 225);
  EXPECT_FALSE(h.run(chooseControlMode));
  EXPECT_EQ(h.game.battle.controlMode, 1);
}

}  // namespace
}  // namespace kestra::setup
