// Win chances from a turn start: the tally and its line, the background watch
// (bounded, cancelled when the turn moves on, never holding the game up) and
// the platform that shows its line beside the picture.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "analysis/win_chance_platform.hpp"
#include "analysis/win_chance_watch.hpp"
#include "battle/engine/battle.hpp"
#include "battle/engine/win_chance.hpp"
#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_picker.hpp"
#include "support/harness.hpp"

namespace kestra::analysis {
namespace {

// A bounded watchdog for work on another thread: long enough for a loaded
// machine, short enough that a watch that never stops fails the test.
constexpr std::chrono::seconds kWatchdog{30};
// More continuations than could ever finish: only a cancel ends the work.
constexpr int kEndless = 1000000000;

TEST(WinChanceLine, NamesTheTurnEachSidesShareAndTheBattlesPlayed) {
  engine::WinChance chance{5, 200, 124, 60, 16};
  EXPECT_EQ(engine::winChanceLine(text::Language::Japanese, chance),
            "勝率 TURN 5: BLUE 62 %  RED 30 %  引き分け 8 %  (200戦)");
}

TEST(WinChanceLine, SharesAreWholePercentsThatAddUpToAHundred) {
  struct Case {
    int blue, red, draws;
    std::array<int, 3> shares;
  };
  const Case cases[] = {
      {124, 60, 16, {62, 30, 8}},  // exact
      {1, 1, 1, {34, 33, 33}},     // equal remainders: BLUE first
      {191, 9, 0, {96, 4, 0}},     // 95.5 and 4.5: the point left over goes to BLUE
      {2, 197, 1, {1, 99, 0}},     // 98.5 and 0.5: equal remainders, RED before the draws
      {0, 0, 0, {0, 0, 0}},        // no battles
      {7, 0, 0, {100, 0, 0}},
  };
  for (const Case& c : cases) {
    engine::WinChance chance{1, c.blue + c.red + c.draws, c.blue, c.red, c.draws};
    EXPECT_EQ(engine::sharesInPercent(chance), c.shares) << c.blue << " " << c.red << " " << c.draws;
  }
}

// A battle of two ships a side on the scripted platform, set up as battle
// setup leaves it, before its first turn; RED may be left without ships afloat.
struct SmallBattle {
  screen::ScriptedPlatform platform;
  Game game{platform};
  explicit SmallBattle(bool redSunk = false) {
    game.screen.setNeverShown();
    game.shell.displayTime = 0;
    for (int side : {engine::kBlue, engine::kRed}) {
      engine::SideState& navy = game.battle.sides[side];
      navy.scenarioShipCount = 2;
      game.battle.rules[side] = {2, 3, 8, 100, 1};
      for (int i = 1; i <= 2; ++i) {
        engine::ShipRecord& s = navy.ships[i];
        s.fleetCode = 100 + i;
        s.firepower = 4;
        s.penetration = 2;
        s.durability = 4;
        s.movement = 3;
        s.heading = side == engine::kBlue ? engine::Heading::D : engine::Heading::A;
        s.x = side == engine::kBlue ? 20 - 2 * i : 58 + 2 * i;
        s.y = 15;
        s.entryTurn = 1;
        navy.gunState[i].baseHitValue = 7;
      }
    }
    engine::takeStartSnapshot(game);
    engine::startBattle(game);
    if (redSunk)
      for (int i = 1; i <= 2; ++i) game.battle.sides[engine::kRed].ships[i].status = engine::kStatusSunk;
  }
};

TEST(WinChanceWatch, ADecidedBattleIsACertainWinShownOnce) {
  SmallBattle decided(true);
  WinChanceWatch watch(20);
  watch.turnBeginning(decided.game);
  ASSERT_TRUE(watch.waitUntilIdle(kWatchdog));
  EXPECT_EQ(watch.takeLine(), "勝率 TURN 1: BLUE 100 %  RED 0 %  引き分け 0 %  (20戦)");
  EXPECT_EQ(watch.takeLine(), std::nullopt) << "each estimate once";
}

TEST(WinChanceWatch, EndlessWorkStopsWhenTheBattleEndsAndTheLineGoes) {
  SmallBattle battle;
  WinChanceWatch watch(kEndless);
  watch.turnBeginning(battle.game);
  EXPECT_TRUE(watch.working());
  watch.battleEnded(battle.game);
  ASSERT_TRUE(watch.waitUntilIdle(kWatchdog)) << "the work was not cancelled";
  EXPECT_EQ(watch.takeLine(), "") << "an empty line: the title without a chance";
  EXPECT_EQ(watch.takeLine(), std::nullopt);
}

TEST(WinChanceWatch, TheLineIsTheLatestTurnStarts) {
  SmallBattle earlier, later(true);
  later.game.battle.turn = 6;
  WinChanceWatch watch(20);
  watch.turnBeginning(earlier.game);
  watch.turnBeginning(later.game);
  ASSERT_TRUE(watch.waitUntilIdle(kWatchdog));
  EXPECT_EQ(watch.takeLine(), "勝率 TURN 7: BLUE 100 %  RED 0 %  引き分け 0 %  (20戦)");
}

// The scripted platform, telling how long each wait was asked to be: the
// first waits time out, then a press comes.
struct TimedWaits : screen::ScriptedPlatform {
  std::vector<std::optional<int>> asked;
  int timeoutsFirst = 0;
  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override {
    asked.push_back(timeoutMs);
    if (static_cast<int>(asked.size()) <= timeoutsFirst) return std::nullopt;
    return ScriptedPlatform::waitEvent(surface, timeoutMs);
  }
};

TEST(WinChancePlatform, WaitsLookAgainOnlyWhileAnEstimateIsWorkedOn) {
  SmallBattle battle;
  WinChanceWatch watch(kEndless);
  TimedWaits inner;
  WinChancePlatform shown(inner, watch);
  screen::Surface surface;
  inner.timeoutsFirst = 2;
  inner.pushClick(1, 2);
  watch.turnBeginning(battle.game);
  EXPECT_TRUE(shown.waitEvent(surface, std::nullopt).has_value());
  EXPECT_EQ(inner.asked, (std::vector<std::optional<int>>{kLookEveryMs, kLookEveryMs, kLookEveryMs}));
  watch.battleEnded(battle.game);
  ASSERT_TRUE(watch.waitUntilIdle(kWatchdog));
  inner.asked.clear();
  inner.timeoutsFirst = 0;
  inner.pushClick(1, 2);
  EXPECT_TRUE(shown.waitEvent(surface, std::nullopt).has_value());
  EXPECT_EQ(inner.asked, (std::vector<std::optional<int>>{std::nullopt})) << "the game's own wait, unsliced";
}

TEST(WinChancePlatform, AFinishedEstimateGoesToTheStatusLineAtTheNextLookForEvents) {
  SmallBattle decided(true);
  WinChanceWatch watch(20);
  screen::ScriptedPlatform inner;
  WinChancePlatform shown(inner, watch);
  watch.turnBeginning(decided.game);
  ASSERT_TRUE(watch.waitUntilIdle(kWatchdog));
  EXPECT_EQ(inner.status(), "");
  shown.pollEvent();
  EXPECT_EQ(inner.status(), "勝率 TURN 1: BLUE 100 %  RED 0 %  引き分け 0 %  (20戦)");
}

// Scenario J from the main menu, everything left to the computer, display
// time 1 (every ship drawn pauses) for three turns; with or without the watch.
struct Played {
  std::string text;
  std::size_t pixels = 0;
  std::vector<engine::ShipRecord> ships;
  int presents = 0, pauses = 0;
};

struct SessionOver {};

Played playJ(const test::ScratchDir& data, bool watched) {
  constexpr int kTurns = 3;
  screen::ScriptedPlatform window;
  WinChanceWatch watch(5);
  WinChancePlatform shown(window, watch);
  Game game(watched ? static_cast<screen::Platform&>(shown) : window);
  if (watched) game.battle.listener = &watch;
  game.workingDirectory = data.path.string();
  auto click = [&](shell::Point at) { window.pushClick(at.x, at.y); };
  click(shell::menuButton(1).centre());
  click(storage::slotButton(storage::slotOfChar('J')).centre());
  for (shell::Point at : {shell::Point{320, 200},
                          {320, 200},
                          {320, 207},
                          {112, 128},
                          {406, 361},
                          {354, 106},
                          {330, 61},
                          {354, 106},
                          {330, 61}})
    click(at);
  window.onPause = [&](const screen::Surface&, int) {
    if (game.battle.turn > kTurns) throw SessionOver{};
  };
  EXPECT_THROW(shell::startProgram(game), SessionOver);
  Played played{game.screen.textDump(),
                std::hash<std::string_view>{}(std::string_view(
                    reinterpret_cast<const char*>(game.screen.pixels().data()), game.screen.pixels().size())),
                {},
                window.presentCount(),
                window.pauseCount()};
  for (const engine::SideState& side : game.battle.sides)
    played.ships.insert(played.ships.end(), side.ships.begin(), side.ships.end());
  game.battle.listener = nullptr;
  return played;
}

TEST(WinChancePlatform, TheGameIsPlayedAndShownAsWithoutIt) {
  test::ScratchDir data;
  ASSERT_EQ(storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", data.path.string()).added, 8);
  Played plain = playJ(data, false), watched = playJ(data, true);
  EXPECT_EQ(watched.text, plain.text);
  EXPECT_EQ(watched.pixels, plain.pixels);
  EXPECT_TRUE(watched.ships == plain.ships);
  EXPECT_EQ(watched.presents, plain.presents);
  EXPECT_EQ(watched.pauses, plain.pauses);
}

}  // namespace
}  // namespace kestra::analysis
