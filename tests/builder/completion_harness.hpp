#pragma once
// The end of a build and the play entry as the player meets them: a harness
// with a scratch data directory, the YES/NO answers and slot presses, and a
// run that tells where the routine sent the program.
#include <optional>

#include "shell/control.hpp"
#include "shipdb/tables.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_picker.hpp"
#include "support/harness.hpp"

namespace kestra::test {

inline constexpr int kYesX = 250, kNoX = 400, kYesNoY = 240;

struct CompletionHarness : Harness {
  ScratchDir dir;
  CompletionHarness() {
    shipdb::fillNationNames(game);
    game.workingDirectory = dir.path;
  }
  void yes() { click(kYesX, kYesNoY); }
  void no() { click(kNoX, kYesNoY); }
  void slot(int s) { click(storage::slotButton(s).centre()); }
  void back() { click(530, 320); }
  // Checks what the screen shows when the routine waits for the next press.
  void expectShown(int column, int row, const char* text, int colour) {
    snapshot([this, column, row, text, colour](const screen::Surface&) {
      EXPECT_TRUE(showsText(column, row, text, colour)) << text;
    });
  }
  void expectSaveQuestion() { expectShown(12, 8, "ＤＡＴＡをＳＡＶＥしますか ?", screen::kTextYellow); }
  void expectMenuQuestion() { expectShown(20, 8, "ＭＥＮＵに戻りますか ?", screen::kTextYellow); }
  void expectSavePicker() { expectShown(18, 3, "シナリオデータをディスクに書き込みます", screen::kTextYellow); }
  void expectLoadPicker() { expectShown(24, 3, "シナリオデータを読み込みます", screen::kTextYellow); }
  // Battle setup opens with the control-mode question.
  void expectBattleSetup() { expectShown(28, 2, "操作はどれにしますか ?", screen::kTextWhite); }
  // Loads the file of slot 19 past both fleet lists; battle setup then opens
  // with BLUE's fire record cleared.
  void loadSlot19IntoBattleSetup() {
    slot(19);
    click(0, 0);
    click(0, 0);
    expectBattleSetup();
    snapshot([this](const screen::Surface&) { EXPECT_FALSE(game.battle.sides[0].sideFires); });
  }

  struct Outcome {
    bool exhausted;
    std::optional<shell::Place> place;
  };
  Outcome runIt(void (*routine)(Game&)) {
    Outcome out{false, std::nullopt};
    out.exhausted = run([&](Game& g) {
      try {
        routine(g);
      } catch (const shell::ContinueAt& c) {
        out.place = c.place;
      }
    });
    EXPECT_EQ(platform.pendingSteps(), 0u) << "every press and look was taken";
    return out;
  }
};

}  // namespace kestra::test
