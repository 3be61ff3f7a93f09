#include "battle/engine/continuation.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/gunnery.hpp"
#include "gunnery_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::GunneryBattle;

constexpr int kTurnsPlayed = 5;
constexpr int kShips = 4;

// Four ships a side in one column each, far apart, BLUE heading east and RED
// west, steered and fired by the computer: they close, fire and sink each
// other within some dozens of turns.
struct ComputerBattle : GunneryBattle {
  ComputerBattle() : GunneryBattle(kShips, kShips) {
    for (int i = 1; i <= kShips; ++i) {
      place(kBlue, i, 18 - 2 * i, 11, headingNumber(Heading::D));
      place(kRed, i, 60 + 2 * i, 21, headingNumber(Heading::A));
    }
    for (auto& rules : game.battle.rules) {
      rules.maxSpeed = 3;
      rules.closestRange = 8;
      rules.salvoLimit = 100;
    }
    for (SideState& side : game.battle.sides) side.scenarioShipCount = side.shipCount;
    takeStartSnapshot(game);
    startBattle(game);
    game.battle.turn = 0;  // before the first turn, as a battle from setup stands
  }
  // Turns as the lab plays them, to a turn start that finds a side without
  // live ships or to the end of the last turn allowed.
  void playOn(int lastTurn = kLastTurn) {
    while (game.battle.turn < lastTurn && playTurn(game)) endOfTurnTest(game);
  }
};

bool sameShips(const BattleState& a, const BattleState& b) {
  for (int side : {kBlue, kRed}) {
    if (a.sides[side].ships != b.sides[side].ships) return false;
    for (int i = 1; i <= kMaxShips; ++i)
      if (a.sides[side].gunState[i].salvosFired != b.sides[side].gunState[i].salvosFired) return false;
  }
  return a.turn == b.turn;
}

ContinuationEnd endOf(const BattleState& b) {
  bool blue = b.sides[kBlue].liveCount > 0, red = b.sides[kRed].liveCount > 0;
  return blue && red ? ContinuationEnd::Unfinished
         : blue      ? ContinuationEnd::BlueWins
         : red       ? ContinuationEnd::RedWins
                     : ContinuationEnd::BothSunk;
}

TEST(Continuation, FromAnyTurnStartPlaysWhatTheBattleItselfWouldWithTheSameSeed) {
  for (int turnsBefore : {0, kTurnsPlayed}) {
    SCOPED_TRACE(turnsBefore);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      ComputerBattle original;
      original.game.random.seed(seed + 100);
      original.playOn(turnsBefore);
      TurnStartState state = turnStartState(original.game);
      ContinuationWorkspace workspace;
      ContinuationResult result = continueBattle(workspace, state, seed);
      // The battle itself, shown on its screen, goes on with the seed.
      original.game.random.seed(seed);
      original.playOn();
      EXPECT_EQ(result, (ContinuationResult{endOf(original.game.battle), original.game.battle.turn}));
      EXPECT_GT(result.endTurn, kTurnsPlayed + 1) << "a battle fought out, not one decided at once";
      EXPECT_TRUE(sameShips(workspace.battle(), original.game.battle));
    }
  }
}

TEST(Continuation, LeavesTheStateItStartsFromAsItWas) {
  ComputerBattle b;
  b.playOn(kTurnsPlayed);
  const TurnStartState state = turnStartState(b.game);
  TurnStartState copy = state;
  ContinuationWorkspace workspace;
  continueBattle(workspace, state, 9);
  EXPECT_TRUE(sameShips(state.battle, copy.battle));
  EXPECT_TRUE(sameShips(state.battle, b.game.battle));
  EXPECT_EQ(b.game.battle.turn, kTurnsPlayed);
}

TEST(Continuation, ABattleAlreadyDecidedEndsAtTheNextTurnStartWhateverTheSeed) {
  struct Case {
    const char* what;
    bool blueSunk, redSunk;
    ContinuationEnd end;
  };
  const Case cases[] = {{"RED without ships afloat", false, true, ContinuationEnd::BlueWins},
                        {"BLUE without ships afloat", true, false, ContinuationEnd::RedWins},
                        {"nobody afloat", true, true, ContinuationEnd::BothSunk}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComputerBattle b;
    b.playOn(kTurnsPlayed);
    for (int side : {kBlue, kRed})
      if (side == kBlue ? c.blueSunk : c.redSunk)
        for (int i = 1; i <= kShips; ++i) b.ship(side, i).status = kStatusSunk;
    TurnStartState state = turnStartState(b.game);
    ContinuationWorkspace workspace;
    for (std::uint32_t seed = 0; seed < 20; ++seed)
      EXPECT_EQ(continueBattle(workspace, state, seed), (ContinuationResult{c.end, kTurnsPlayed + 1})) << seed;
  }
}

TEST(Continuation, StopsAfterTheLastTurnAllowedWithBothSidesAfloat) {
  ComputerBattle b;
  ContinuationWorkspace workspace;
  EXPECT_EQ(continueBattle(workspace, turnStartState(b.game), 1, 2),
            (ContinuationResult{ContinuationEnd::Unfinished, 2}));
}

TEST(Continuation, TheComputerPlaysEverySideWhateverTheControlMode) {
  ComputerBattle byHand;
  byHand.game.battle.controlMode = 4;  // nothing is left for a player to click in a continuation
  ComputerBattle computer;
  ContinuationWorkspace workspace;
  ContinuationResult result = continueBattle(workspace, turnStartState(byHand.game), 5);
  EXPECT_EQ(result, continueBattle(workspace, turnStartState(computer.game), 5));
  EXPECT_NE(result.end, ContinuationEnd::Unfinished);
}

TEST(Continuation, ResultsDependOnTheSeedAloneNotOnTheOrderOrTheThread) {
  ComputerBattle b;
  b.playOn(kTurnsPlayed);
  const TurnStartState state = turnStartState(b.game);
  constexpr std::uint32_t kSeeds = 8;
  std::vector<ContinuationResult> inTurn;
  ContinuationWorkspace one;
  for (std::uint32_t seed = 0; seed < kSeeds; ++seed) inTurn.push_back(continueBattle(one, state, seed));
  std::vector<ContinuationResult> apart(kSeeds);
  std::vector<std::thread> threads;
  for (std::uint32_t seed = kSeeds; seed-- > 0;)
    threads.emplace_back([&, seed] {
      ContinuationWorkspace own;
      apart[seed] = continueBattle(own, state, seed);
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(apart, inTurn);
}

// Takes the state at every turn start of a battle as it is played.
struct TurnStartTaker : BattleListener {
  std::vector<TurnStartState> states;
  void turnBeginning(const Game& game) override { states.push_back(turnStartState(game)); }
};

TEST(Continuation, ABattleListenerTakesTheStateAtEveryTurnStart) {
  ComputerBattle b;
  TurnStartTaker taker;
  b.game.battle.listener = &taker;
  b.game.random.seed(4);
  b.playOn(kTurnsPlayed);
  ASSERT_EQ(taker.states.size(), static_cast<size_t>(kTurnsPlayed));
  for (int t = 0; t < kTurnsPlayed; ++t) {
    EXPECT_EQ(taker.states[t].battle.turn, t) << "taken before the turn counter moves on";
    EXPECT_EQ(taker.states[t].battle.listener, nullptr);
  }
  b.game.battle.listener = nullptr;
  EXPECT_TRUE(sameShips(turnStartState(b.game).battle, b.game.battle));
  // The state taken at the start of the last turn played is the battle as it stood then.
  ComputerBattle again;
  again.game.random.seed(4);
  again.playOn(kTurnsPlayed - 1);
  EXPECT_TRUE(sameShips(taker.states.back().battle, again.game.battle));
}

}  // namespace
}  // namespace kestra::engine
