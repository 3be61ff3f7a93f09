// Battles of the built-in scenarios through the headless driver, as a player
// meets them: one that would never end, Escape while the computer plays, and
// the display-time dialog opened by F1 in the middle of the player's orders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "storage/scratch_dir.hpp"
#include "support/headless_run.hpp"

namespace kestra::test {
namespace {

namespace fs = std::filesystem;

// Slot B, both fleet lists, control mode 0; then the display time (a press
// on its button) and kill chances YES.
std::string slotBSetup(const std::string& displayTimePress) {
  return "click 300 190\nclick 190 230\nclick 320 200\nclick 320 200\n"
         "click 320 207\n" +
         displayTimePress + "\nclick 254 361\n";
}

// Default hit values for both sides; BLUE's rule parameters 射撃集中修正 1,
// 最高制限速度 2, 最接近距離 11, 射撃回数 30, 射撃集中度 8, RED's 1, 4, 9, 60, 8.
const std::string kSlotBRules =
    "click 354 106\n"
    "click 515 189\nclick 470 195\nclick 515 243\nclick 460 249\nclick 515 297\nclick 414 350\n"
    "click 515 351\nclick 514 327\nclick 515 405\nclick 514 415\nclick 330 61\n"
    "click 354 106\n"
    "click 515 189\nclick 470 195\nclick 515 243\nclick 560 249\nclick 515 297\nclick 564 320\n"
    "click 515 351\nclick 414 357\nclick 515 405\nclick 514 415\nclick 330 61\n";
const std::string kDisplayTime4 = "click 274 128";
const std::string kDisplayTime0 = "click 58 128";
const std::string kReplayYes = "click 470 8\n";

struct BuiltInData : ScratchDir {
  BuiltInData() {
    for (const auto& entry : fs::directory_iterator(KESTRA_BUILT_SCENARIOS))
      fs::copy_file(entry.path(), path / entry.path().filename());
  }
  // The first row of a `text` dump.
  std::string topRow(const std::string& name) const {
    std::string text = read(name);
    return text.substr(0, text.find('\n'));
  }
};

void expectBattleEnd(const std::string& row, const std::string& turnShown) {
  EXPECT_NE(row.find("全戦闘終了"), std::string::npos) << row;
  EXPECT_NE(row.find("TURN  " + turnShown), std::string::npos) << row;
  EXPECT_NE(row.find("REPLAY ?"), std::string::npos) << row;
}

TEST(BuiltInBattles, AReplayWhoseFleetsKeepApartEndsDrawnAtTheLastTurn) {
  BuiltInData data;
  std::string script = slotBSetup(kDisplayTime4) + kSlotBRules + "text first.txt\n" + kReplayYes + "text replay.txt\n";
  // The watchdog turns a battle that never ends into a failure.
  ASSERT_EQ(runHeadless(data.path, script, "--dir . --max-turns 5000"), 0) << data.read("err.log");
  expectBattleEnd(data.topRow("first.txt"), " 91 ");
  expectBattleEnd(data.topRow("replay.txt"), " 999 ");
}

TEST(BuiltInBattles, TheWatchdogStopsARunWhoseBattlesPlayMoreTurnsThanItsLimit) {
  BuiltInData data;
  std::string script = slotBSetup(kDisplayTime4) + kSlotBRules + "text first.txt\n";
  EXPECT_EQ(runHeadless(data.path, script, "--dir . --max-turns 90"), 4) << "the battle ends at turn 91";
  EXPECT_NE(data.read("err.log").find("watchdog"), std::string::npos) << data.read("err.log");
  EXPECT_EQ(runHeadless(data.path, script, "--dir . --max-turns 91"), 0) << data.read("err.log");
}

TEST(BuiltInBattles, EscapeEndsABattleTheComputerPlaysAtTheEndOfTheTurn) {
  BuiltInData data;
  std::string script = slotBSetup(kDisplayTime0) + kSlotBRules + "key Escape\ntext end.txt\n";
  ASSERT_EQ(runHeadless(data.path, script, "--dir ."), 0) << data.read("err.log");
  expectBattleEnd(data.topRow("end.txt"), " 1 ");
}

// Slot N with BLUE's movement and fire by hand (control mode 3), display time
// 4, no kill chances, every default; then turn 1's six BLUE orders "前進"
// and "砲撃せず" for BLUE 3, which leaves the game at BLUE 4's target question.
const std::string kSlotNFirstOrder =
    "click 300 190\nclick 334 276\nclick 320 200\nclick 320 200\n"
    "click 320 315\nclick 274 128\nclick 406 361\n"
    "click 354 106\nclick 330 61\nclick 354 106\nclick 330 61\n";
const std::string kSixForwards =
    "click 540 330\nclick 540 330\nclick 540 330\nclick 540 330\nclick 540 330\nclick 540 330\n";
// F1, then a press on display time 6 that also lies on RED 6 of the target list.
const std::string kF1ToSix = "key F1\nclick 400 113\n";

TEST(BuiltInBattles, ThePressThatClosesTheTimeDialogIsNotATarget) {
  BuiltInData data;
  std::string script = kSlotNFirstOrder + kSixForwards + "click 420 8\ntext question.txt\n" + kF1ToSix +
                       "text after.txt\nkey F1\ntext dialog.txt\n";
  ASSERT_EQ(runHeadless(data.path, script, "--dir . --seconds 2"), 0) << data.read("err.log");
  ASSERT_NE(data.topRow("question.txt").find(" 4 番艦の目標は ?"), std::string::npos);
  EXPECT_EQ(data.read("after.txt"), data.read("question.txt")) << "BLUE 4 still waits for its target";
  EXPECT_NE(data.read("dialog.txt").find("現在  6 "), std::string::npos) << "the press chose display time 6";
}

TEST(BuiltInBattles, TheTimeDialogGivesBackWhatItCovered) {
  struct Case {
    const char* where;
    std::string script;
  };
  const Case cases[] = {
      {"BLUE 1's first order", kSlotNFirstOrder},
      {"BLUE 4's target question", kSlotNFirstOrder + kSixForwards + "click 420 8\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    BuiltInData data;
    std::string script =
        c.script + "shot before.png\ntext before.txt\n" + kF1ToSix + "shot after.png\ntext after.txt\n";
    ASSERT_EQ(runHeadless(data.path, script, "--dir . --seconds 2"), 0) << data.read("err.log");
    EXPECT_EQ(data.read("after.txt"), data.read("before.txt"));
    EXPECT_TRUE(data.read("after.png") == data.read("before.png")) << "the pixels differ";
  }
}

}  // namespace
}  // namespace kestra::test
