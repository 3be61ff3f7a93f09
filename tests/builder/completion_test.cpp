/*
 * Queues presses and screen looks on a CompletionHarness before builderCompletion starts, then
 * lets runIt play them in that order. The outcome tells whether the routine was still waiting when
 * the script ran out (exhausted), or whether it returned or left for another place. runIt also
 * expects no step to be left over, so a question too few or too many fails the test. What was
 * saved is judged by the files in the scratch directory.
 */
#include "builder/completion.hpp"

#include <gtest/gtest.h>

#include "builder/completion_harness.hpp"
#include "storage/test_scenarios.hpp"

namespace kestra::builder {
namespace {

using shell::Place;
using test::CompletionHarness;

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
  EXPECT_EQ(test::countPixels(h.game.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432) << "screen cleared";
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
  // Slot 10 is the file B-KESTRA.DAT, written above before the run.
  h.slot(10);  // occupied: the picker again
  h.expectSavePicker();
  h.back();
  h.expectSaveQuestion();
  h.no();
  h.expectMenuQuestion();
  h.yes();
  EXPECT_FALSE(h.runIt(builderCompletion).exhausted);
  EXPECT_EQ(h.dir.names(), std::vector<std::string>{"B-KESTRA.DAT"});
  // The name alone would also match an overwritten file, so the old contents are compared too.
  EXPECT_EQ(h.dir.read("B-KESTRA.DAT"), "an earlier scenario");
}

TEST(BuilderCompletion, ADirectoryThatCannotBeUsedShowsItsMessageAndAsksAgain) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.game.workingDirectory = h.dir.file("gone");
  h.game.shell.displayTime = 9;
  h.yes();
  h.expectShown(24, 23, "ＤＩＳＫがセットされてません", screen::kTextYellow);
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
  // Exhausted is the success here: battle setup waits at its first question with nothing left to
  // press.
  EXPECT_TRUE(h.runIt(builderCompletion).exhausted);
}

}  // namespace
}  // namespace kestra::builder
