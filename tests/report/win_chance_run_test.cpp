// Win chances played a slice at a time, with no thread (as the page plays
// them): the same figures as on threads, and the battle's last turn start,
// which found a side without ships, decided.
#include "report/win_chance_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "recorded_session.hpp"

namespace kestra::test {
namespace {

constexpr std::uint32_t kSeed = 11;
constexpr int kContinuations = 8;
constexpr int kThreads = 4;
constexpr std::int64_t kShortSliceUs = 1;  // a continuation or two a slice

TEST(WinChanceRun, SlicesGiveTheFiguresOfThreadsAndTheLastTurnIsDecided) {
  ScratchDir data, out;
  screen::ScriptedPlatform player;
  for (auto [x, y] : clicksIntoBattle('J')) player.pushClick(x, y);
  player.pushClick(540, 8);  // REPLAY ? NO
  report::BattleLogger logger(kSeed);
  ASSERT_EQ(recordAndReport(player, kSeed, data, out, [&](Game& game) { game.battle.listener = &logger; }), 0);
  logger.recordEnded();
  ASSERT_EQ(logger.battles().size(), 1u);
  const report::BattleLog& log = logger.battles().front();
  ASSERT_TRUE(log.ended);

  report::WinChanceRun run(log.turnStarts, log.turnStartTurns, kContinuations);
  EXPECT_EQ(run.total(), log.turnStarts.size() * kContinuations);
  int slices = 0;
  while (run.playFor(kShortSliceUs)) ++slices;
  EXPECT_EQ(run.played(), run.total());
  EXPECT_GT(slices, 1) << "played in many slices";
  std::vector<report::TurnChances> sliced = run.chances();
  std::vector<report::TurnChances> threaded =
      report::winChances(log.turnStarts, log.turnStartTurns, kContinuations, kThreads);
  ASSERT_EQ(sliced.size(), threaded.size());
  for (std::size_t t = 0; t < sliced.size(); ++t) {
    EXPECT_EQ(sliced[t].turn, threaded[t].turn);
    for (int o = 0; o < report::kChanceOutcomes; ++o)
      EXPECT_EQ(sliced[t].chances[o].count, threaded[t].chances[o].count);
  }

  const report::TurnChances& last = sliced.back();
  EXPECT_EQ(last.turn, log.endTurn);
  // Won by one side: certain for it, and nothing for the other side or a draw.
  const double blue = last.chances[report::kBlueWinsChance].share, red = last.chances[report::kRedWinsChance].share;
  EXPECT_EQ(std::max(blue, red), 1.0);
  EXPECT_EQ(std::min(blue, red), 0.0);
  EXPECT_EQ(last.chances[report::kDrawChance].share, 0.0);
}

}  // namespace
}  // namespace kestra::test
