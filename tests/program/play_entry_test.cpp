// The main menu's "シナリオをプレイする": the scenario in memory fought again,
// or one loaded from a slot, then battle setup.
#include "shell/program_play_entry.hpp"

#include <gtest/gtest.h>

#include <string>

#include "builder/completion_harness.hpp"
#include "storage/test_scenarios.hpp"

namespace kestra::shell {
namespace {

using test::CompletionHarness;

// Steps and expectations are queued on the harness first and play out inside runIt, so their order
// is the order in which playEntry must meet them.
TEST(PlayEntry, WithNoScenarioInMemoryTheLoadPickerComesAtOnce) {
  CompletionHarness h;
  // A marker set by hand: backing out of the picker must leave it true.
  h.game.battle.sides[0].sideFires = true;
  h.game.screen.printAt(0, 0, screen::kTextYellow, "menu");
  h.expectLoadPicker();
  h.back();
  auto out = h.runIt(playEntry);
  EXPECT_EQ(out.place, Place::MainMenu);
  EXPECT_TRUE(h.game.battle.sides[0].sideFires) << "nothing loaded, nothing changed";
}

TEST(PlayEntry, ALoadedScenarioClearsTheFireRecordAndGoesToBattleSetup) {
  CompletionHarness h;
  h.dir.write("K-KESTRA.DAT", test::fixtureFile());
  h.game.battle.sides[0].sideFires = true;
  h.loadSlot19IntoBattleSetup();
  // Exhausted, not a place: the script runs out while battle setup still waits for input, so
  // playEntry has not come back to the menu.
  EXPECT_TRUE(h.runIt(playEntry).exhausted);
  test::expectFixtureValues(storage::scenarioInMemory(h.game));
}

TEST(PlayEntry, TheScenarioInMemoryCanBeFoughtAgain) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.game.battle.sides[0].sideFires = true;
  h.game.screen.setTextColour(screen::kTextYellow);  // as the menu leaves it
  h.expectShown(20, 8, "同じシナリオでもう一度しますか ?", screen::kTextYellow);
  h.click(330, 240);  // between the boxes: ignored
  // Like the click before it, this one gives no answer, so the question still stands when yes()
  // comes.
  h.click(100, 100);
  h.yes();
  h.expectBattleSetup();
  // Checked in the middle of the script, at battle setup: nothing was loaded on this path, so the
  // flag set above still holds.
  h.snapshot([&](const screen::Surface&) { EXPECT_TRUE(h.game.battle.sides[0].sideFires); });
  EXPECT_TRUE(h.runIt(playEntry).exhausted);
}

TEST(PlayEntry, AnotherScenarioIsLoadedOnNo) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.dir.write("K-KESTRA.DAT", test::fixtureFile());
  h.game.battle.sides[0].sideFires = true;
  h.game.screen.setTextColour(screen::kTextYellow);
  h.no();
  h.expectLoadPicker();
  h.loadSlot19IntoBattleSetup();
  EXPECT_TRUE(h.runIt(playEntry).exhausted);
  test::expectFixtureValues(storage::scenarioInMemory(h.game));
}

TEST(PlayEntry, LeavingTheLoadPickerKeepsTheScenarioForAnotherTry) {
  CompletionHarness h;
  test::fillScenario(h.game);
  h.game.screen.setTextColour(screen::kTextYellow);
  // Comparing the encoded forms before and after catches a change in whatever the encoding covers,
  // without naming each field.
  std::string before = storage::encodeScenario(storage::scenarioInMemory(h.game));
  h.no();
  h.back();
  EXPECT_EQ(h.runIt(playEntry).place, Place::MainMenu);
  EXPECT_EQ(storage::encodeScenario(storage::scenarioInMemory(h.game)), before);
  EXPECT_EQ(h.game.battle.sides[0].shipCount, 5);
  EXPECT_EQ(h.game.battle.sides[1].shipCount, 46);
}

}  // namespace
}  // namespace kestra::shell
