#pragma once
// The win chances of a battle in its page and in battle-N-win-chance.csv:
// a chart of each side's chance of winning and of a draw at every turn start
// with 95 % intervals, the turning points marked on it and named below it.
#include <string>
#include <vector>

#include "report/win_chance.hpp"

namespace kestra::report {

std::string winChanceHtml(const BattleLog& log, const std::vector<TurnChances>& chances);
std::string winChanceCsv(const BattleLog& log, const std::vector<TurnChances>& chances);

}  // namespace kestra::report
