/*
 * Plays a battle on from a copied turn start, the computer on both sides, in a private Game. A
 * workspace can be reused, since each run overwrites the battle state and reseeds the random
 * numbers.
 */
#include "battle/engine/continuation.hpp"

#include "battle/engine/battle_events.hpp"
#include "battle/engine/gunnery.hpp"
#include "game.hpp"
#include "screen/scripted_platform.hpp"

namespace kestra::engine {

struct ContinuationWorkspace::Parts {
  // A computer battle at display time 0 never waits for input: the platform
  // only answers the looks for events, with none.
  screen::ScriptedPlatform platform;
  // Must stay below platform, which it is constructed with.
  Game game{platform};
};

ContinuationWorkspace::ContinuationWorkspace() : parts(std::make_unique<Parts>()) {
  parts->game.screen.setNeverShown();
  parts->game.shell.displayTime = 0;
}

ContinuationWorkspace::~ContinuationWorkspace() = default;

const BattleState& ContinuationWorkspace::battle() const { return parts->game.battle; }

TurnStartState turnStartState(const Game& game) {
  TurnStartState state{game.battle};
  // Otherwise the continuation's turns would be told to the live battle's listener.
  state.battle.listener = nullptr;
  return state;
}

namespace {

// Holds only once a side has no live ships, as blue is tested first: 0 blue and 3 red give
// RedWins.
ContinuationEnd decided(const BattleState& b) {
  bool blueAfloat = b.sides[kBlue].liveCount > 0, redAfloat = b.sides[kRed].liveCount > 0;
  if (blueAfloat) return ContinuationEnd::BlueWins;
  return redAfloat ? ContinuationEnd::RedWins : ContinuationEnd::BothSunk;
}

}  // namespace

ContinuationResult continueBattle(ContinuationWorkspace& workspace, const TurnStartState& from, std::uint32_t seed,
                                  int lastTurn) {
  Game& game = workspace.parts->game;
  BattleState& b = game.battle;
  b = from.battle;
  b.listener = nullptr;
  b.controlMode = kComputerPlaysBoth;
  b.endRequested = false;
  game.random.seed(seed);
  while (b.turn < lastTurn) {
    if (!playTurn(game)) return {decided(b), b.turn};
    // The answer is ignored: only playTurn or lastTurn ends the run.
    endOfTurnTest(game);
  }
  return {ContinuationEnd::Unfinished, b.turn};
}

}  // namespace kestra::engine
