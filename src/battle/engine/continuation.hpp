#pragma once
// A battle continued from a turn start: the whole battle state as it stood
// before a turn began, played on from a copy with a seed of its own, the
// computer moving and firing for both sides, never shown. Continuations read
// only their own copy, so any number of them can run side by side on threads
// of their own, each with its own workspace, from one shared state.
#include <cstdint>
#include <memory>

#include "battle/engine/battle.hpp"
#include "battle/engine/ship_table.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

// Everything the next turns of a battle read: ships, fleets, gunnery state,
// rule parameters, control mode, the turn counter of the last turn played.
// A plain value: copy it, change it for a what-if, continue from it.
struct TurnStartState {
  BattleState battle;  // with no listener
};

// The battle as it stands before its next turn start. Taken between turns:
// in BattleListener::turnBeginning, or after startBattle or endOfTurnTest.
TurnStartState turnStartState(const Game& game);

// How a continuation ended: a side won when the other had no live ship at a
// turn start; Unfinished when the last turn allowed was played with both
// sides afloat.
enum class ContinuationEnd { BlueWins, RedWins, BothSunk, Unfinished };

struct ContinuationResult {
  ContinuationEnd end = ContinuationEnd::Unfinished;
  int endTurn = 0;  // the turn start that found the end, or the last turn played
  bool operator==(const ContinuationResult&) const = default;
};

// What one continuation plays on: a game never shown and a platform that
// never waits. Made once and used for continuation after continuation, so a
// study's memory does not grow with its number of battles. One per thread.
struct ContinuationWorkspace {
  ContinuationWorkspace();
  ~ContinuationWorkspace();
  ContinuationWorkspace(const ContinuationWorkspace&) = delete;
  ContinuationWorkspace& operator=(const ContinuationWorkspace&) = delete;

  // The battle as the last continuation left it, before any ship is put
  // back: for per-ship figures.
  const BattleState& battle() const;

  struct Parts;
  std::unique_ptr<Parts> parts;
};

// Plays the battle on from the state with the seed, the computer moving and
// firing for both sides, until a turn start finds a side without live ships
// or `lastTurn` has been played. The state is not touched; the result depends
// on the state and the seed alone.
ContinuationResult continueBattle(ContinuationWorkspace& workspace, const TurnStartState& from, std::uint32_t seed,
                                  int lastTurn = kLastTurn);

}  // namespace kestra::engine
