#include "builder/completion.hpp"

#include <gtest/gtest.h>

#include "shell/control.hpp"
#include "shipdb/tables.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/test_scenarios.hpp"
#include "support/harness.hpp"

namespace kestra::builder {
namespace {

using shell::ContinueAt;
using shell::Place;
using test::Harness;
using test::ScratchDir;

constexpr int kYesX = 250, kNoX = 400, kYesNoY = 240;

struct CompletionHarness : Harness {
  ScratchDir dir;
  CompletionHarness() {
    shipdb::fillNationNames(game);
    game.workingDirectory = dir.path;
  }
  void yes() { click(kYesX, kYesNoY); }
  void no() { click(kNoX, kYesNoY); }
  void slot(int s) { click(48 * (s % 9) + 142, 46 * (s / 9) + 184); }
  void back() { click(530, 320); }
  // Checks what the screen shows when the routine waits for the next press.
  void expectShown(int column, int row, const char* text, int colour) {
    snapshot([this, column, row, text, colour](const screen::Surface&) {
      EXPECT_TRUE(showsText(column, row, text, colour)) << text;
    });
  }
  void expectSaveQuestion() { expectShown(12, 8, "ＤＡＴＡをＳＡＶＥしますか ?", 6); }
  void expectMenuQuestion() { expectShown(20, 8, "ＭＥＮＵに戻りますか ?", 6); }
  void expectSavePicker() { expectShown(18, 3, "シナリオデータをディスクに書き込みます", 6); }
  void expectLoadPicker() { expectShown(24, 3, "シナリオデータを読み込みます", 6); }
  // Battle setup opens with the control-mode question.
  void expectBattleSetup() { expectShown(28, 2, "操作はどれにしますか ?", 7); }
  // Loads the file of slot 19 past both fleet lists; battle setup then opens
  // with BLUE's fire record cleared.
  void loadSlot19IntoBattleSetup() {
    slot(19);
    click(0, 0);
    click(0, 0);
    expectBattleSetup();
    snapshot([this](const screen::Surface&) { EXPECT_EQ(game.battle.sides[0].sideFires, 0); });
  }

  struct Outcome {
    bool exhausted;
    std::optional<Place> place;
  };
  Outcome runIt(void (*routine)(Game&)) {
    Outcome out{false, std::nullopt};
    out.exhausted = run([&](Game& g) {
      try {
        routine(g);
      } catch (const ContinueAt& c) {
        out.place = c.place;
      }
    });
    EXPECT_EQ(platform.pendingSteps(), 0u) << "every press and look was taken";
    return out;
  }
};

TEST(BuilderCompletion, NoSaveAndBackToTheMenu) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.expectSaveQuestion();
  h.click(330, 240);  // between the boxes: ignored
  h.no();
  h.expectMenuQuestion();
  h.yes();
  auto out = h.runIt(builderCompletion);
  EXPECT_FALSE(out.exhausted);
  EXPECT_FALSE(out.place.has_value());
  EXPECT_EQ(test::countPixels(h.game.screen, 0, 0, 639, 431, 0), 640 * 432) << "screen cleared";
  EXPECT_TRUE(h.dir.names().empty());
  EXPECT_GT(h.game.battle.sides[1].ships[1].firepower, 0) << "the scenario stays in memory";
}

TEST(BuilderCompletion, SavingWritesTheSlotThenAsksForTheMenu) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.yes();
  h.expectSavePicker();
  h.slot(10);
  h.expectMenuQuestion();
  h.yes();
  EXPECT_FALSE(h.runIt(builderCompletion).exhausted);
  EXPECT_EQ(h.dir.names(), std::vector<std::string>{"B-KESTRA.DAT"});
}

TEST(BuilderCompletion, ThePickersBackButtonAndFailuresComeBackToTheSaveQuestion) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.dir.write("B-KESTRA.DAT", "an earlier scenario");
  h.yes();
  h.back();
  h.expectSaveQuestion();
  h.yes();
  h.slot(10);  // occupied: the picker again
  h.expectSavePicker();
  h.back();
  h.expectSaveQuestion();
  h.no();
  h.expectMenuQuestion();
  h.yes();
  EXPECT_FALSE(h.runIt(builderCompletion).exhausted);
  EXPECT_EQ(h.dir.names(), std::vector<std::string>{"B-KESTRA.DAT"});
  EXPECT_EQ(h.dir.read("B-KESTRA.DAT"), "an earlier scenario");
}

TEST(BuilderCompletion, ADirectoryThatCannotBeUsedShowsItsMessageAndAsksAgain) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.game.workingDirectory = h.dir.file("gone");
  h.game.shell.displayTime = 9;
  h.yes();
  h.expectShown(24, 23, "ＤＩＳＫがセットされてません", 6);
  h.key();
  h.expectSaveQuestion();
  h.no();
  h.yes();
  EXPECT_FALSE(h.runIt(builderCompletion).exhausted);
}

TEST(BuilderCompletion, NotBackToTheMenuSetsUpTheBattle) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.no();
  h.no();
  h.expectBattleSetup();
  EXPECT_TRUE(h.runIt(builderCompletion).exhausted);
}

TEST(PlayEntry, WithNoScenarioInMemoryTheLoadPickerComesAtOnce) {
  CompletionHarness h;
  h.game.battle.sides[0].sideFires = 3;
  h.game.screen.printAt(0, 0, 6, "menu");
  h.expectLoadPicker();
  h.back();
  auto out = h.runIt(playEntry);
  EXPECT_EQ(out.place, Place::MainMenu);
  EXPECT_EQ(h.game.battle.sides[0].sideFires, 3) << "nothing loaded, nothing changed";
}

TEST(PlayEntry, ALoadedScenarioClearsTheFireRecordAndGoesToBattleSetup) {
  CompletionHarness h;
  h.dir.write("K-KESTRA.DAT", test::fixtureFile());
  h.game.battle.sides[0].sideFires = 3;
  h.loadSlot19IntoBattleSetup();
  EXPECT_TRUE(h.runIt(playEntry).exhausted);
  test::expectFixtureValues(storage::scenarioInMemory(h.game));
}

TEST(PlayEntry, TheScenarioInMemoryCanBeFoughtAgain) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.game.battle.sides[0].sideFires = 3;
  h.game.screen.setTextColour(6);  // as the menu leaves it
  h.expectShown(20, 8, "同じシナリオでもう一度しますか ?", 6);
  h.click(330, 240);  // between the boxes: ignored
  h.click(100, 100);
  h.yes();
  h.expectBattleSetup();
  h.snapshot([&](const screen::Surface&) { EXPECT_EQ(h.game.battle.sides[0].sideFires, 3); });
  EXPECT_TRUE(h.runIt(playEntry).exhausted);
}

TEST(PlayEntry, AnotherScenarioIsLoadedOnNo) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.dir.write("K-KESTRA.DAT", test::fixtureFile());
  h.game.battle.sides[0].sideFires = 3;
  h.game.screen.setTextColour(6);
  h.no();
  h.expectLoadPicker();
  h.loadSlot19IntoBattleSetup();
  EXPECT_TRUE(h.runIt(playEntry).exhausted);
  test::expectFixtureValues(storage::scenarioInMemory(h.game));
}

TEST(PlayEntry, LeavingTheLoadPickerKeepsTheScenarioForAnotherTry) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.game.screen.setTextColour(6);
  std::string before = storage::encodeScenario(storage::scenarioInMemory(h.game));
  h.no();
  h.back();
  EXPECT_EQ(h.runIt(playEntry).place, Place::MainMenu);
  EXPECT_EQ(storage::encodeScenario(storage::scenarioInMemory(h.game)), before);
  EXPECT_EQ(h.game.battle.sides[0].shipCount, 5);
  EXPECT_EQ(h.game.battle.sides[1].shipCount, 46);
}

}  // namespace
}  // namespace kestra::builder
