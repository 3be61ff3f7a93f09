// Each built-in scenario as a player meets it: a fresh data directory
// given the eight files, "シナリオをプレイする", the scenario's letter in the
// load picker, its two fleet lists, then a battle with everything left to the
// computer, played to "全戦闘終了" without a halt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scenarios/sheet.hpp"
#include "screen/number_text.hpp"
#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"
#include "support/harness.hpp"

namespace kestra::test {
namespace {

// A battle still going after this many turns is taken for one that never ends.
constexpr int kTurnCap = 300;
struct RunawayBattle {};

// What a fleet list screen must show: its header, and every ship's fleet
// number in its fleet's colour and its name, ships 24..46 in the right half.
void expectFleetList(const screen::Surface& s, const SheetScenario& scenario, int side) {
  SCOPED_TRACE(side ? "RED fleet list" : "BLUE fleet list");
  EXPECT_TRUE(cellsMatch(s, 0, 0, "所属艦隊 艦名 砲撃 貫通 耐久 舷側 甲板 移動 登場ターン", screen::kTextYellow));
  int i = 0;
  for (const SheetGroup& g : scenario.groups) {
    if (g.side != side) continue;
    int fleet = g.fleetCode / 100;
    for (const char* name : g.names) {
      ++i;
      int base = i <= 23 ? 0 : 40, row = i <= 23 ? i : i - 23;
      EXPECT_TRUE(cellsMatch(s, base, row, screen::numberText(fleet), 7 - (fleet - 1) % 7)) << "ship " << i;
      EXPECT_TRUE(cellsMatch(s, base + 3, row, name, screen::kTextYellow)) << "ship " << i << " " << name;
    }
  }
}

class BuiltInScenarioPlay : public testing::TestWithParam<SheetScenario> {};

TEST_P(BuiltInScenarioPlay, LoadsShowsItsFleetsAndPlaysToTheEnd) {
  const SheetScenario& scenario = GetParam();
  ScratchDir data;
  ASSERT_EQ(storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", data.path.string()).added, 8);

  Harness h;
  h.game.workingDirectory = data.path.string();
  h.click(shell::menuButton(1).centre());  // シナリオをプレイする
  h.click(storage::slotButton(storage::slotOfChar(scenario.slot)).centre());
  h.snapshot([&](const screen::Surface& s) { expectFleetList(s, scenario, 0); });
  h.click(320, 200);
  h.snapshot([&](const screen::Surface& s) { expectFleetList(s, scenario, 1); });
  h.click(320, 200);
  h.click(320, 207);  // control mode 0: everything automatic
  // Display time 1 rather than 0: the same battle, but its pauses let the
  // test stop a battle that would never end.
  h.click(112, 128);
  h.click(406, 361);  // no kill chances
  for (int side = 0; side < 2; ++side) {
    h.click(354, 106);  // the default base hit values
    h.click(330, 61);   // 選択終了 with the default rule parameters
  }
  bool ended = false;
  h.snapshot([&](const screen::Surface& s) {
    ended =
        cellsMatch(s, 11, 0, "全戦闘終了", screen::kTextGreen) && cellsMatch(s, 45, 0, "REPLAY ?", screen::kTextWhite);
  });
  h.platform.onPause = [&](const screen::Surface&, int) {
    if (h.game.battle.turn > kTurnCap) throw RunawayBattle{};
  };
  try {
    EXPECT_TRUE(h.run([](Game& g) { shell::startProgram(g); }));
  } catch (const RunawayBattle&) {
    FAIL() << "the battle was still going at turn " << kTurnCap;
  }
  EXPECT_FALSE(h.game.shell.halted);
  EXPECT_TRUE(ended) << "no 全戦闘終了 and REPLAY ? when the battle ended";
}

INSTANTIATE_TEST_SUITE_P(Sheet, BuiltInScenarioPlay, testing::ValuesIn(sheetScenarios()), slotLetter);

}  // namespace
}  // namespace kestra::test
