#pragma once
// Each ship's part in a battle, counted from its log: salvos fired, hits
// scored and taken, and who sank it.
#include <string>
#include <vector>

#include "report/battle_log.hpp"

namespace kestra::report {

struct ShipSummary {
  const ShipEntry* ship = nullptr;
  int salvosFired = 0;
  int hits = 0;
  int hitsTaken = 0;
  std::string sunkBy;  // the firer's name, "collision", or empty
};

// The summaries of one side's ships, in index order.
std::vector<ShipSummary> summarise(const BattleLog& log, int side);

}  // namespace kestra::report
