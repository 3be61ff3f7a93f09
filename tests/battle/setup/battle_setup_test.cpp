#include "battle/setup/battle_setup.hpp"

#include <gtest/gtest.h>

#include "setup_test_support.hpp"

namespace kestra::setup {
namespace {

using kestra::test::Harness;
using test::fillScenario;

// Presses that answer every screen of one side's hit table and parameters.
constexpr int kYesX = 300, kNoX = 500, kYesNoY = 100;
constexpr int kEndX = 330, kEndY = 60;

TEST(BattleSetup, TheFirstBattleGoesThroughEverySettingInOrder) {
  Harness h;
  Game& g = h.game;
  fillScenario(g, 3, {1, 1}, {2});
  g.battle.sides[engine::kBlue].shipCount = 0;  // set from the scenario by the snapshot
  g.battle.sides[engine::kBlue].ships[2].x = 33;
  h.click(300, 225);  // control mode 1
  h.snapshot([&](const screen::Surface& s) {
    // No "条件は同じですか ?": straight to the display time.
    EXPECT_EQ(s.textRow(10), std::string(80, ' '));
    EXPECT_TRUE(h.showsText(30, 11, "現在  4 ", screen::kTextYellow));
  });
  h.click(28 + 60 * 2 + 10, 120);  // display time 2
  h.click(250, 360);               // show kill chances
  h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(h.showsText(10, 2, "BLUE", screen::kTextBlue));
    EXPECT_TRUE(h.showsText(30, 2, "基本命中値 は  6  です", screen::kTextWhite));
  });
  h.click(kYesX, kYesNoY);
  h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(h.showsText(10, 1, "BLUE", screen::kTextBlue));
    EXPECT_TRUE(h.showsText(20, 10, "射撃集中修正 は  2  です", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(20, 16, "最接近距離 は  6  です", screen::kTextYellow));
  });
  h.click(kEndX, kEndY);
  h.snapshot([&](const screen::Surface&) { EXPECT_TRUE(h.showsText(10, 2, "RED ", screen::kTextRed)); });
  h.click(kNoX, kYesNoY);
  h.click(200, 100);  // base hit value 5 for all of RED
  h.snapshot([&](const screen::Surface&) { EXPECT_TRUE(h.showsText(10, 1, "RED", screen::kTextRed)); });
  // The script ends on RED's parameter screen, before the battle starts.
  EXPECT_TRUE(h.run(battleSetup));
  EXPECT_FALSE(g.shell.functionKeyEnabled);
  EXPECT_EQ(g.battle.controlMode, 1);
  EXPECT_EQ(g.shell.displayTime, 2);
  EXPECT_TRUE(g.battle.showKillChance);
  const engine::SideState& blue = g.battle.sides[engine::kBlue];
  EXPECT_EQ(blue.shipCount, 2);
  EXPECT_EQ(blue.ships[2].startX, 33);
  EXPECT_EQ(blue.gunState[1].baseHitValue, 6);
  EXPECT_EQ(blue.gunState[2].baseHitValue, 6);
  EXPECT_EQ(g.battle.sides[engine::kRed].gunState[1].baseHitValue, 5);
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::RuleParameters& r = g.battle.rules[side];
    EXPECT_EQ(r.concentrationMod, 2);
    EXPECT_EQ(r.maxSpeed, 5);
    EXPECT_EQ(r.closestRange, 6);
    EXPECT_EQ(r.salvoLimit, 100);
    EXPECT_EQ(r.concentration, 1);
  }
}

TEST(BattleSetup, ParametersStartFromTheDefaultsEveryTime) {
  Harness h;
  Game& g = h.game;
  fillScenario(g, 4, {1}, {2});
  g.battle.rules[engine::kBlue] = {0, 1, 20, 200, 10};  // an earlier setup; BLUE did not fire since
  h.click(300, 200);
  h.click(100, 120);
  h.click(400, 360);
  h.click(kYesX, kYesNoY);
  EXPECT_TRUE(h.run(battleSetup));
  const engine::RuleParameters& r = g.battle.rules[engine::kBlue];
  EXPECT_EQ(r.concentrationMod, 1);
  EXPECT_EQ(r.maxSpeed, 5);
  EXPECT_EQ(r.closestRange, 8);
  EXPECT_EQ(r.salvoLimit, 100);
  EXPECT_EQ(r.concentration, 1);
  EXPECT_TRUE(h.showsText(20, 19, "射撃回数 は  100  です", screen::kTextYellow));
}

// What an earlier battle in which BLUE fired has left.
void earlierBattle(Game& g) {
  g.battle.sides[engine::kBlue].sideFires = true;
  g.battle.rules[engine::kBlue] = {3, 3, 4, 30, 2};
  g.battle.rules[engine::kRed] = {0, 2, 9, 5, 7};
  g.battle.showKillChance = true;
  g.shell.displayTime = 7;
  for (int side : {engine::kBlue, engine::kRed}) {
    g.battle.sideBaseHitValue[side] = 11;  // NO, then the box "11"
    g.battle.sides[side].gunState[1].baseHitValue = 11;
  }
}

TEST(BattleSetup, KeepingTheConditionsStartsTheBattleWithEverySetting) {
  Harness h;
  Game& g = h.game;
  fillScenario(g, 4, {1}, {2});
  earlierBattle(g);
  h.click(300, 240);  // control mode 1: BLUE's movement by hand
  h.snapshot(
      [&](const screen::Surface&) { EXPECT_TRUE(h.showsText(28, 10, "条件は同じですか ?", screen::kTextWhite)); });
  h.click(250, 240);  // YES
  h.run(battleSetup);
  EXPECT_TRUE(g.shell.functionKeyEnabled);  // the battle has started
  EXPECT_EQ(g.battle.controlMode, 1);
  EXPECT_EQ(g.shell.displayTime, 7);
  EXPECT_TRUE(g.battle.showKillChance);
  EXPECT_EQ(g.battle.rules[engine::kBlue].salvoLimit, 30);
  EXPECT_EQ(g.battle.rules[engine::kRed].concentration, 7);
  EXPECT_EQ(g.battle.sides[engine::kBlue].gunState[1].baseHitValue, 11);
  EXPECT_EQ(g.battle.sides[engine::kRed].gunState[1].baseHitValue, 11);
}

TEST(BattleSetup, KeptConditionsGiveTheOneValueASideChoseToEveryShipOfTheNewScenario) {
  Harness h;
  Game& g = h.game;
  fillScenario(g, 4, {1, 1, 1}, {2, 7});  // more ships than the last battle had
  earlierBattle(g);
  h.click(300, 240);
  h.click(250, 240);  // YES: keep the conditions
  h.run(battleSetup);
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& navy = g.battle.sides[side];
    for (int i = 1; i <= navy.shipCount; ++i) EXPECT_EQ(navy.gunState[i].baseHitValue, 11) << side << " " << i;
  }
}

TEST(BattleSetup, KeptConditionsGiveEachShipOfTheNewScenarioItsNationsDefaultWhenTheSideKeptTheDefaults) {
  Harness h;
  Game& g = h.game;
  // The last battle: Japan against Russia in 1900 - 1910, both sides with the defaults (4 and 3).
  g.battle.sides[engine::kBlue].sideFires = 1;
  g.battle.rules[engine::kBlue] = {2, 5, 2, 100, 1};
  g.battle.sides[engine::kBlue].gunState[1].baseHitValue = 4;
  g.battle.sides[engine::kRed].gunState[1].baseHitValue = 3;
  // The new build: three US ships against two Japanese in 1931 - 1942.
  fillScenario(g, 5, {2, 2, 2}, {1, 1});
  h.click(300, 240);
  h.click(250, 240);  // YES: keep the conditions
  h.run(battleSetup);
  const auto& blue = g.battle.sides[engine::kBlue].gunState;
  const auto& red = g.battle.sides[engine::kRed].gunState;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(blue[i].baseHitValue, 7) << "アメリカ in 1931 - 1942, ship " << i;
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(red[i].baseHitValue, 9) << "日本 in 1931 - 1942, ship " << i;
}

TEST(BattleSetup, TheChoiceMadeOnTheHitTableScreenIsTheOneKept) {
  Harness h;
  Game& g = h.game;
  fillScenario(g, 1, {1}, {7});
  h.click(300, 200);  // control mode 0
  h.click(100, 120);
  h.click(400, 360);
  h.click(kYesX, kYesNoY);  // BLUE: the defaults
  h.click(kEndX, kEndY);
  h.click(kNoX, kYesNoY);
  h.click(200, 100);  // RED: 5 for every ship
  h.click(kEndX, kEndY);
  h.run(battleSetup);  // the battle starts; the script ends in its first wait or at its end
  g.battle.sides[engine::kBlue].sideFires = 1;
  fillScenario(g, 5, {2, 2}, {1, 1, 1});
  h.click(300, 200);
  h.click(250, 240);  // YES: keep the conditions
  h.run(battleSetup);
  const auto& blue = g.battle.sides[engine::kBlue].gunState;
  const auto& red = g.battle.sides[engine::kRed].gunState;
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(blue[i].baseHitValue, 7) << "アメリカ in 1931 - 1942, ship " << i;
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(red[i].baseHitValue, 5) << "RED's one value, ship " << i;
}

TEST(BattleSetup, NotKeepingThemGoesThroughEverySetting) {
  Harness h;
  Game& g = h.game;
  fillScenario(g, 4, {1}, {2});
  earlierBattle(g);
  h.click(300, 240);
  h.click(400, 240);  // NO
  EXPECT_TRUE(h.run(battleSetup));
  EXPECT_TRUE(h.showsText(30, 11, "現在  7 ", screen::kTextYellow));  // the display time is asked
  EXPECT_EQ(g.battle.rules[engine::kBlue].salvoLimit, 30);            // not yet replaced
}

}  // namespace
}  // namespace kestra::setup
