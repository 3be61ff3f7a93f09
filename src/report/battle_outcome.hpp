#pragma once
// How a battle came out, in one line: who won and at which turn, or why
// nobody did, and what each side lost.
#include <string>

#include "report/battle_log.hpp"

namespace kestra::report {

enum class Outcome { BlueWon, RedWon, BothLost, Stopped, CutShort };

// From the last turn start the log holds: the end test ends a battle when a
// side has no ship afloat then; a battle that ended with both afloat was
// stopped by the player.
Outcome battleOutcome(const BattleLog& log);

std::string outcomeLine(const BattleLog& log);

}  // namespace kestra::report
