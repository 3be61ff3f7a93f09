// Win chances worked out in slices of the player's waits: the press still
// comes, the chance reaches the status line, only the latest turn start's
// chance is shown, and a switched-off watch leaves every wait as it was.
#include "battle/engine/win_chance_slices.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gunnery_fixture.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::GunneryBattle;

// In front of the script: the first `quietWaits` timed waits find nothing, as
// a player who has not pressed yet; every wait's time limit is kept.
class QuietPlayer : public screen::PlatformWrapper {
 public:
  QuietPlayer(screen::Platform& inner, int quietWaits) : PlatformWrapper(inner), quiet_(quietWaits) {}
  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override {
    limits.push_back(timeoutMs);
    if (timeoutMs && quiet_ > 0) {
      --quiet_;
      return std::nullopt;
    }
    return PlatformWrapper::waitEvent(surface, timeoutMs);
  }
  std::vector<std::optional<int>> limits;

 private:
  int quiet_;
};

constexpr int kShips = 2;
constexpr int kQuietWaits = 3;

// A battle one side has lost already: every continuation ends at once.
void sinkEveryShip(GunneryBattle& b, int side) {
  for (int i = 1; i <= kShips; ++i) b.ship(side, i).status = kStatusSunk;
}

TEST(WinChanceSlices, AWaitWorksTheChanceOutBetweenLooksAndStillGivesThePress) {
  struct Case {
    const char* what;
    int loser;
    const char* shown;
  };
  const Case cases[] = {{"RED without ships afloat", kRed, "BLUE 100 %  RED 0 %"},
                        {"BLUE without ships afloat", kBlue, "BLUE 0 %  RED 100 %"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GunneryBattle b(kShips, kShips);
    sinkEveryShip(b, c.loser);
    WinChanceSlices slices([] { return true; });
    QuietPlayer player(b.platform, kQuietWaits);
    SlicedWaitPlatform sliced(player, slices);
    slices.turnBeginning(b.game);
    b.click(100, 100);
    auto event = sliced.waitEvent(b.game.screen, std::nullopt);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->x, 100);
    EXPECT_NE(b.platform.status().find(c.shown), std::string::npos) << b.platform.status();
    EXPECT_FALSE(slices.working());
    // Short looks while the chance was worked out, the game's own wait once it was shown.
    ASSERT_FALSE(player.limits.empty());
    EXPECT_EQ(player.limits.front(), kBetweenSlicesMs);
    EXPECT_EQ(player.limits.back(), std::nullopt);
  }
}

TEST(WinChanceSlices, OnlyTheLatestTurnStartIsWorkedOutAndTheBattlesEndTakesTheLineAway) {
  GunneryBattle blueWon(kShips, kShips), redWon(kShips, kShips);
  sinkEveryShip(blueWon, kRed);
  sinkEveryShip(redWon, kBlue);
  WinChanceSlices slices([] { return true; });
  slices.turnBeginning(blueWon.game);
  slices.turnBeginning(redWon.game);  // the turn moved on before any work
  slices.workFor(kSliceUs);
  while (slices.working()) slices.workFor(kSliceUs);
  auto line = slices.takeLine();
  ASSERT_TRUE(line);
  EXPECT_NE(line->find("RED 100 %"), std::string::npos) << *line;
  EXPECT_FALSE(slices.takeLine()) << "each line once";

  slices.turnBeginning(blueWon.game);
  slices.battleEnded(blueWon.game);
  EXPECT_FALSE(slices.working());
  EXPECT_EQ(slices.takeLine(), std::string());
}

TEST(WinChanceSlices, SwitchedOffTheWaitsAreTheGamesOwnAndNothingIsShown) {
  GunneryBattle b(kShips, kShips);
  sinkEveryShip(b, kRed);
  bool wanted = false;
  WinChanceSlices slices([&] { return wanted; });
  QuietPlayer player(b.platform, 1);
  SlicedWaitPlatform sliced(player, slices);
  slices.turnBeginning(b.game);
  constexpr int kBlinkMs = 500;
  EXPECT_FALSE(sliced.waitEvent(b.game.screen, kBlinkMs));
  EXPECT_EQ(player.limits, (std::vector<std::optional<int>>{kBlinkMs}));
  EXPECT_EQ(b.platform.status(), "");

  // Switched on and off again before the work was done: it is dropped.
  wanted = true;
  slices.turnBeginning(b.game);
  wanted = false;
  EXPECT_FALSE(slices.working());
}

}  // namespace
}  // namespace kestra::engine
