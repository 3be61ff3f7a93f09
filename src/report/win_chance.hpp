#pragma once
// Who was winning at each turn start of a battle: from the battle state as it
// stood before each turn began, the rest of the battle played many times,
// computer against computer, each time from another seed; and the turns in
// which the chances moved most.
#include <array>
#include <string>
#include <vector>

#include "battle/engine/continuation.hpp"
#include "report/battle_log.hpp"
#include "report/share_interval.hpp"

namespace kestra::report {

enum ChanceOutcome { kBlueWinsChance, kRedWinsChance, kDrawChance };
inline constexpr int kChanceOutcomes = 3;

struct Chance {
  long count = 0;
  double share = 0;
  Interval interval;  // 95 %
};

struct TurnChances {
  int turn = 0;  // the turn whose start it is
  long continuations = 0;
  std::array<Chance, kChanceOutcomes> chances{};  // by ChanceOutcome; a draw: both sunk, or the turn limit met
};

// For each state, continuations with seeds 0..continuations-1, on `jobs`
// threads (one: here, with no thread of its own); the figures depend on the
// states and the number alone.
std::vector<TurnChances> winChances(const std::vector<engine::TurnStartState>& states, const std::vector<int>& turns,
                                    int continuations, int jobs);

struct TurningPoint {
  int turn = 0;      // the turn whose events moved the chances
  double moved = 0;  // how far the chances moved from its start to the next turn's (0..1)
  TurnChances before, after;
  std::vector<std::string> events;  // ships sunk or out of the battle in it, and how many were damaged
};

// The turns in which the chances moved most, at least by a tenth, largest first.
std::vector<TurningPoint> turningPoints(const BattleLog& log, const std::vector<TurnChances>& chances);

}  // namespace kestra::report
