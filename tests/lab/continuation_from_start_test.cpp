// A battle continued from the start of its first turn is the laboratory's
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

BattleEnd labEnd(engine::ContinuationEnd end) {
  switch (end) {
    case engine::ContinuationEnd::BlueWins: return BattleEnd::BlueWins;
    case engine::ContinuationEnd::RedWins: return BattleEnd::RedWins;
    case engine::ContinuationEnd::BothSunk: return BattleEnd::BothSunk;
    case engine::ContinuationEnd::Unfinished: break;
  }
  return BattleEnd::Unfinished;
}

TEST(ContinuationFromTurnOne, IsTheLabsBattleForTheSameSeed) {
  const BattleConditions conditions;
  engine::ContinuationWorkspace workspace;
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
      engine::ContinuationResult continued = engine::continueBattle(workspace, state, seed, conditions.turnCap);
      EXPECT_EQ(labEnd(continued.end), lab.end);
      EXPECT_EQ(continued.endTurn, lab.endTurn);
      for (int side : {engine::kBlue, engine::kRed}) {
        const engine::SideState& navy = workspace.battle().sides[side];
        ASSERT_EQ(static_cast<size_t>(navy.shipCount), lab.ships[side].size());
        for (int i = 1; i <= navy.shipCount; ++i) {
          const ShipOutcome& ship = lab.ships[side][i - 1];
          const engine::ShipRecord& s = navy.ships[i];
          EXPECT_EQ(engine::isAlive(s) ? s.status : engine::kStatusSunk, ship.status) << side << " " << i;
          EXPECT_EQ(s.firepower, ship.firepower) << side << " " << i;
          EXPECT_EQ(s.movement, ship.movement) << side << " " << i;
          EXPECT_EQ(!engine::isOnMap(s), ship.offMap) << side << " " << i;
          EXPECT_EQ(navy.hitsTaken[i], ship.hitsTaken) << side << " " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kestra::lab
