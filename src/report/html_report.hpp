#pragma once
// battle-N.html: a page of its own, no scripts and nothing fetched: the
// scenario, who won, control mode and seed, a chart of each side's ships
// afloat and total firepower by turn, the win chances when there are any, a
// table a side of every ship's part, and the end-of-battle list.
#include <string>

#include "report/battle_log.hpp"
#include "report/win_chance.hpp"

namespace kestra::report {

std::string battleHtml(const BattleLog& log, const std::vector<TurnChances>& chances = {});

}  // namespace kestra::report
