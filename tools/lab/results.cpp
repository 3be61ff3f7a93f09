#include "results.hpp"

#include <array>

namespace kestra::lab {

StudyResult summariseStudy(const Study& study, RunResult run) {
  StudyResult result;
  const std::size_t runs = static_cast<std::size_t>(study.runs);
  for (std::size_t c = 0; c < study.cases.size(); ++c) {
    std::size_t first = c * runs;
    if (first >= run.records.size()) break;
    std::size_t count = std::min(runs, run.records.size() - first);
    result.cases.push_back({&study.cases[c], first, count, summarise(run.records, first, count)});
  }
  result.run = std::move(run);
  return result;
}

std::string endName(BattleEnd end) {
  static const std::array<std::string, kBattleEnds> kNames = {"BLUE wins", "RED wins", "both sunk", "unfinished",
                                                              "halted"};
  return kNames[static_cast<int>(end)];
}

}  // namespace kestra::lab
