#include <gtest/gtest.h>

#include "battle/setup/setup_screens.hpp"
#include "setup_test_support.hpp"

namespace kestra::setup {
namespace {

using kestra::test::Harness;
using test::buttonAt;
using test::fillScenario;
using test::scaledTextAt;

struct Earlier {
  bool blueFires;
  int blueMaxSpeed;
};

TEST(SameConditions, NotAskedUnlessBlueFiredAndAnEarlierSetupExists) {
  // The first battle (nothing set yet), a freshly loaded scenario (sideFires
  // cleared) and a battle in which BLUE had no enemy in reach.
  const Earlier cases[] = {{false, 0}, {true, 0}, {false, 5}};
  for (const Earlier& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blueFires << "," << c.blueMaxSpeed);
    Harness h;
    fillScenario(h.game, 3, {1}, {2});
    h.game.battle.sides[engine::kBlue].sideFires = c.blueFires;
    h.game.battle.rules[engine::kBlue].maxSpeed = c.blueMaxSpeed;
    h.game.battle.sides[engine::kRed].sideFires = true;  // RED's flag plays no part
    h.game.battle.rules[engine::kRed].maxSpeed = 5;
    h.game.screen.printAt(0, 0, screen::kTextWhite, "old");
    bool kept = true;
    EXPECT_FALSE(h.run([&](Game& g) { kept = keepPreviousConditions(g); }));  // no wait for a press
    EXPECT_FALSE(kept);
    EXPECT_EQ(h.game.screen.textRow(0), std::string(80, ' '));  // the screen was cleared
  }
}

TEST(SameConditions, AskedAfterABattleInWhichBlueFired) {
  Harness h;
  fillScenario(h.game, 3, {1}, {2});
  h.game.battle.sides[engine::kBlue].sideFires = true;
  h.game.battle.rules[engine::kBlue].maxSpeed = 3;
  ASSERT_TRUE(h.run([](Game& g) { keepPreviousConditions(g); }));
  EXPECT_TRUE(h.showsText(28, 10, "条件は同じですか ?", screen::kTextWhite));
  EXPECT_TRUE(buttonAt(h.game.screen, 190, 214, 318, 268));
  EXPECT_TRUE(buttonAt(h.game.screen, 342, 214, 470, 268));

  for (auto [x, answer] : {std::pair{250, true}, std::pair{400, false}}) {
    Harness again;
    again.game.battle.sides[engine::kBlue].sideFires = true;
    again.game.battle.rules[engine::kBlue].maxSpeed = 3;
    again.click(x, 240);
    bool kept = !answer;
    EXPECT_FALSE(again.run([&](Game& g) { kept = keepPreviousConditions(g); }));
    EXPECT_EQ(kept, answer);
  }
}

TEST(DisplayOptions, AskTheDisplayTimeThenTheKillChance) {
  Harness h;
  h.click(28 + 60 * 3 + 10, 120);  // display time 3
  ASSERT_TRUE(h.run(chooseDisplayOptions));
  EXPECT_EQ(h.game.shell.displayTime, 3);
  const screen::Surface& s = h.game.screen;
  // The chosen time stays on the screen above the question.
  EXPECT_TRUE(buttonAt(s, 60 * 3 + 34, 104, 60 * 3 + 82, 152));
  EXPECT_TRUE(h.showsText(19, 14, "攻撃目標選択画面に撃破可能性も表示しますか ?", screen::kTextWhite));
  EXPECT_TRUE(h.showsText(35, 15, "（撃沈または損傷となる確率）", screen::kTextYellow));
  EXPECT_TRUE(buttonAt(s, 190, 334, 318, 388));
  EXPECT_TRUE(buttonAt(s, 342, 334, 470, 388));
  EXPECT_TRUE(scaledTextAt(s, 206, 343, "ＹＥＳ", 2, 2, 13));
  EXPECT_TRUE(scaledTextAt(s, 374, 343, "ＮＯ", 2, 2, 13));
}

// Display time 1, then the press on the kill-chance question: the setting it
// chose, or nothing when the routine still waits with the setting untouched,
// whichever setting it had before.
std::optional<int> killChanceAfterPress(int x, int y) {
  std::optional<int> chosen;
  for (bool before : {false, true}) {
    Harness h;
    h.game.battle.showKillChance = before;
    h.click(100, 120);
    h.click(x, y);
    if (!h.run(chooseDisplayOptions)) {
      chosen = h.game.battle.showKillChance;
      continue;
    }
    EXPECT_EQ(h.game.battle.showKillChance, before) << "an ignored press changes nothing";
  }
  return chosen;
}

TEST(DisplayOptions, KillChancePresses) {
  const test::Press<int> cases[] = {
      {190, 334, 1},
      {318, 388, 1},
      {250, 360, 1},
      {342, 334, 0},
      {470, 388, 0},
      {400, 360, 0},
      {189, 360, std::nullopt},
      {319, 360, std::nullopt},
      {341, 360, std::nullopt},
      {471, 360, std::nullopt},
      {250, 333, std::nullopt},
      {400, 389, std::nullopt},
  };
  test::expectPresses(cases, killChanceAfterPress);
}

}  // namespace
}  // namespace kestra::setup
