// The page's record list keeps only what each battle's outcome line needs:
// the line it makes is the report's, for a battle played to its end and for
// one cut short, and it keeps no salvo rows and no battle states.
#include "report/battle_log.hpp"

#include <gtest/gtest.h>

#include "recorded_session.hpp"
#include "report/battle_outcome.hpp"

namespace kestra::test {
namespace {

constexpr std::uint32_t kSeed = 7;
constexpr int kNoQuit = 1000;

TEST(BattleLogger, AnOutcomeLogMakesTheOutcomeLineOfAWholeOne) {
  struct Case {
    const char* what;
    char slot;
    int quitTurn;
  };
  const Case cases[] = {{"played to its end", 'J', kNoQuit}, {"cut short in turn 4", 'N', 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir data, out;
    QuitsAtTurn player(c.quitTurn);
    for (auto [x, y] : clicksIntoBattle(c.slot)) player.pushClick(x, y);
    player.pushClick(540, 8);  // REPLAY ? NO
    report::BattleLogger whole(kSeed), outcome(kSeed, report::LogDetail::Outcome);
    engine::BattleListenerPair both(whole, outcome);
    ASSERT_EQ(recordAndReport(player, kSeed, data, out,
                              [&](Game& game) {
                                player.game = &game;
                                game.battle.listener = &both;
                              }),
              0);
    whole.recordEnded();
    outcome.recordEnded();
    ASSERT_EQ(whole.battles().size(), 1u);
    ASSERT_EQ(outcome.battles().size(), 1u);
    const report::BattleLog& full = whole.battles().front();
    const report::BattleLog& kept = outcome.battles().front();
    EXPECT_EQ(kept.ended, c.quitTurn == kNoQuit);
    EXPECT_FALSE(full.rows.empty());
    EXPECT_FALSE(full.turnStarts.empty());
    EXPECT_EQ(report::outcomeLine(kept), report::outcomeLine(full));
    EXPECT_EQ(kept.scenarioBytes, full.scenarioBytes);
    for (int side = 0; side < 2; ++side)
      for (std::size_t i = 0; i < full.ships[side].size(); ++i)
        EXPECT_EQ(kept.ships[side][i].status, full.ships[side][i].status) << "side " << side << " ship " << i + 1;
    EXPECT_TRUE(kept.rows.empty());
    EXPECT_TRUE(kept.turnStarts.empty());
  }
}

}  // namespace
}  // namespace kestra::test
