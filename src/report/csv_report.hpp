#pragma once
// battle-N.csv: one row per salvo and per status change, in the order they
// happened, under a header row; names in UTF-8.
#include <string>

#include "report/battle_log.hpp"

namespace kestra::report {

std::string battleCsv(const BattleLog& log);

}  // namespace kestra::report
