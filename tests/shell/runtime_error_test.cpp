/*
 * Checks how onRuntimeError turns an error code and the file stage it came up in into an outcome.
 * The handler does not return a result: it shows its message, waits, and then throws ContinueAt
 * with a place or ProgramEnd with an exit status. The helpers catch that inside h.run and hand it
 * back as a plain value, after which the same harness is inspected for text, clock and flags.
 * marksSlotWithoutFile is a separate yes/no rule, tested directly.
 */
#include <gtest/gtest.h>

#include "screen/number_text.hpp"
#include "shell/control.hpp"
#include "shell/runtime_error.hpp"
#include "support/harness.hpp"

namespace kestra::shell {
namespace {

using test::Harness;

// The table rows fill these members by position: 24, 23, 6 is column 24, row 23, colour 6.
// Reordering the three ints would still compile and silently change what is checked.
struct ErrorCase {
  int code;
  FileStage stage;
  int column, row, colour;
  const char* message;
  Place place;
};

// Runs the handler; what it threw of the kind, or nothing when it threw none.
template <typename Thrown>
std::optional<Thrown> thrownBy(Harness& h, int code, FileStage stage) {
  std::optional<Thrown> thrown;
  h.run([&](Game& g) {
    // Only the requested kind is caught here; another exception leaves the lambda into h.run. The
    // result also stays empty if the script runs out while the handler is still waiting.
    try {
      onRuntimeError(g, code, stage);
    } catch (const Thrown& t) {
      thrown = t;
    }
  });
  return thrown;
}

// The place the handler continues at, or nothing when it did not.
std::optional<Place> runHandler(Harness& h, int code, FileStage stage) {
  std::optional<ContinueAt> c = thrownBy<ContinueAt>(h, code, stage);
  return c ? std::optional<Place>(c->place) : std::nullopt;
}

// The exit status the handler ends the program with, -1 when it did not end it.
int haltStatus(Harness& h, int code, FileStage stage) {
  std::optional<ProgramEnd> end = thrownBy<ProgramEnd>(h, code, stage);
  // -1 stands for no ProgramEnd, so a handler that really ended with -1 could not be told apart.
  return end ? end->status : -1;
}

TEST(OnRuntimeError, EachCaseShowsItsMessageAndContinuesAtItsPlace) {
  const ErrorCase cases[] = {
      {60, FileStage::ReadingChosenFile, 24, 23, 6, "ＤＩＳＫがセットされてません", Place::SaveQuestion},
      {60, FileStage::Saving, 24, 23, 6, "ＤＩＳＫがセットされてません", Place::SaveQuestion},
      {72, FileStage::ReadingChosenFile, 24, 23, 6, "ＤＩＳＫがセットされてません", Place::SaveQuestion},
      {67, FileStage::Saving, 24, 23, 6, "ＤＩＳＫにスペースがないです", Place::SaveQuestion},
      {63, FileStage::ReadingChosenFile, 24, 6, 3, "その名のシナリオはありません", Place::LoadPickerQuestion},
      {73, FileStage::Saving, 24, 23, 6, "ＤＩＳＫが書き込み禁止です　", Place::SaveQuestion},
      {64, FileStage::Saving, 20, 6, 6, "その名のシナリオはすでに存在しています", Place::SavePickerStart},
      {kDamagedScenario, FileStage::ReadingChosenFile, 24, 6, 3, "シナリオデータが壊れています",
       Place::LoadPickerQuestion},
  };
  for (const ErrorCase& c : cases) {
    Harness h;
    // Time 1 makes displayWait last 60 << 1 = 120 ms, the figure checked below. It also shows that
    // the handler paused exactly once.
    h.game.shell.displayTime = 1;
    auto place = runHandler(h, c.code, c.stage);
    // Must be an ASSERT, since the next line dereferences the optional and that is undefined when
    // it is empty.
    ASSERT_TRUE(place.has_value()) << c.code;
    EXPECT_EQ(*place, c.place) << c.code;
    EXPECT_TRUE(h.showsText(c.column, c.row, c.message, c.colour)) << c.code;
    EXPECT_EQ(h.platform.clockMs(), 120) << "displayWait ran: " << c.code;
  }
}

TEST(OnRuntimeError, DriveNotReadyWhileProbingGoesToTheMenuWithTheScreenCleared) {
  Harness h;
  h.game.screen.printAt(0, 0, screen::kTextWhite, "picker");
  EXPECT_EQ(runHandler(h, 72, FileStage::ProbingLoadSlots), Place::MainMenu);
  EXPECT_EQ(h.textAt(0, 0, 6), "      ");
  // Both layers have to be wiped: the text cells above and every one of the 640 by 432 pixels
  // here.
  EXPECT_EQ(test::countPixels(h.game.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432);
}

TEST(OnRuntimeError, OnlyAMissingFileWhileAPickerProbesOrSavesMarksTheSlotAndGoesOn) {
  // The answer depends on code and stage together: the same missing file marks a slot while
  // probing or saving, but not once a chosen file is being read.
  EXPECT_TRUE(marksSlotWithoutFile(kFileNotFound, FileStage::ProbingLoadSlots));
  EXPECT_TRUE(marksSlotWithoutFile(kFileNotFound, FileStage::Saving));
  EXPECT_FALSE(marksSlotWithoutFile(kFileNotFound, FileStage::ReadingChosenFile));
  for (int code : {60, 64, 67, 72, 73, 57})
    for (FileStage stage : {FileStage::ProbingLoadSlots, FileStage::Saving})
      EXPECT_FALSE(marksSlotWithoutFile(code, stage));
}

TEST(OnRuntimeError, AnyOtherErrorHaltsAfterAKey) {
  const int codes[] = {9, 51, 57, 72};  // 72 while saving has no case of its own
  for (int code : codes) {
    Harness h;
    h.game.shell.functionKeyEnabled = true;
    bool shown = false;
    // Queued before the inputs because the handler clears the screen on its way out. Full-width
    // characters take two cells, so the six of the message on row 23 are read back as 12.
    h.snapshot([&](const screen::Surface&) {
      shown = h.showsText(30, 22, screen::numberText(code), screen::kTextYellow) &&
              h.textAt(24, 23, 12) == "中断しました" &&
              h.game.screen.textRow(23).find("任意のキーを押してください") != std::string::npos;
    });
    h.click(10, 10);  // a press is not a key
    h.key(screen::Key::Character);
    int status = haltStatus(h, code, FileStage::Saving);
    EXPECT_TRUE(shown) << code;
    EXPECT_EQ(status, kHaltExitStatus) << code;
    // The handler switches the flag off itself. That is what lets F1 end the halt in the next test
    // instead of opening the display-time dialog.
    EXPECT_FALSE(h.game.shell.functionKeyEnabled);
    EXPECT_EQ(h.game.screen.textColour(), screen::kTextWhite);
    EXPECT_EQ(h.game.screen.textRow(22), std::string(80, ' ')) << "the screen is cleared";
  }
}

TEST(OnRuntimeError, TheFunctionKeyEndsAHaltDuringABattleLikeAnyKey) {
  Harness h;
  h.game.shell.functionKeyEnabled = true;
  h.key(screen::Key::F1);
  EXPECT_EQ(haltStatus(h, kInternalError, FileStage::Saving), kHaltExitStatus);
  EXPECT_EQ(h.game.shell.displayTime, 4) << "no display-time dialog";
}

}  // namespace
}  // namespace kestra::shell
