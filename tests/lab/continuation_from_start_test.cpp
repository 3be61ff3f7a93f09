// A battle continued from the start of its first turn (engine::continueBattle,
// through the lab's continuation of a record's turn) is the laboratory's
// battle for the same seed: the same end, the same end turn and every ship
// ending alike, for every built-in scenario.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "battle/engine/continuation.hpp"
#include "lab/battle_run.hpp"

namespace kestra::lab {
namespace {

TEST(ContinuationFromTurnOne, IsTheLabsBattleForTheSameSeed) {
  const BattleConditions conditions;
  for (char slot : std::string("KNJBAOMR")) {
    std::ifstream in(std::filesystem::path(KESTRA_BUILT_SCENARIOS) / (std::string(1, slot) + "-KESTRA.DAT"),
                     std::ios::binary);
    std::optional<storage::Scenario> scenario =
        storage::decodeScenario(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(scenario.has_value()) << slot;
    PreparedGame prepared = prepareGame(*scenario);
    // The battle as the lab sets it up, before its first turn.
    Game start = *prepared.game;
    configureBattle(start, conditions);
    engine::startBattle(start);
    const engine::TurnStartState state = engine::turnStartState(start);
    for (unsigned seed : {3u, 11u}) {
      SCOPED_TRACE(testing::Message() << slot << " seed " << seed);
      BattleRecord lab = playBattle(prepared, conditions, seed);
      BattleRecord continued = continueBattle(state, conditions, seed);
      EXPECT_EQ(continued.end, lab.end);
      EXPECT_EQ(continued.endTurn, lab.endTurn);
      EXPECT_TRUE(continued.ships == lab.ships) << "every ship ends alike";
      EXPECT_GT(countSunk(lab.ships[engine::kBlue]) + countSunk(lab.ships[engine::kRed]), 0) << "a battle fought";
    }
  }
}

}  // namespace
}  // namespace kestra::lab
