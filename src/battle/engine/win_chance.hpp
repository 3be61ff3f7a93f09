#pragma once
// Each side's chance of winning from a turn start: continuations of the
// battle counted by how they ended, and the line that tells the player.
#include <array>
#include <cstdint>
#include <string>

#include "battle/engine/continuation.hpp"
#include "text/language.hpp"

namespace kestra::engine {

// Continuations a turn start's chance is counted from: enough for a chance
// within about 7 points either way, and a few tenths of a second of one core
// for the largest battles.
inline constexpr int kContinuationsPerTurn = 200;

struct WinChance {
  int turn = 0;  // the turn about to start
  int battles = 0;
  int blueWins = 0;
  int redWins = 0;
  int draws = 0;  // both sides sunk, or still going at the last turn
  void add(ContinuationEnd end);
};

// `count` continuations from the state, with the seeds firstSeed,
// firstSeed + 1, ..., added to the tally.
void addContinuations(WinChance& tally, ContinuationWorkspace& workspace, const TurnStartState& from,
                      std::uint32_t firstSeed, int count);

// BLUE's wins, RED's wins and the draws in whole percent that add up to 100
// (none without battles): each share rounded down, then the points left over
// to the largest remainders, BLUE before RED before the draws when equal.
std::array<int, 3> sharesInPercent(const WinChance& chance);

// "勝率 TURN 5: BLUE 62 %  RED 30 %  引き分け 8 %  (200 戦)".
std::string winChanceLine(text::Language language, const WinChance& chance);

}  // namespace kestra::engine
