/*
 * Gathers played battles into one summary builder a case, and names the ways a battle can end. add
 * finds the case from the battle's number, and result leaves out cases without battles. The result
 * points into the study's cases, so the study must outlive both the collector and its results.
 */
#include "results.hpp"

#include <array>

#include "lab_texts.hpp"

namespace kestra::lab {

StudyCollector::StudyCollector(const Study& study) : study_(study), cases_(study.cases.size()) {}

void StudyCollector::add(std::size_t battle, const BattleRecord& record) {
  cases_[caseOfBattle(study_, battle)].add(record);
  if (record.end != BattleEnd::Halted) return;
  // Every halt is counted, but after the hundredth the seed and reason are dropped, so haltCount_
  // can exceed halted_.size().
  if (haltCount_++ < kHaltsKept) halted_.push_back({record.seed, record.failure});
}

StudyResult StudyCollector::result(const RunResult& run) const {
  StudyResult result;
  for (std::size_t c = 0; c < cases_.size(); ++c)
    if (cases_[c].battles() > 0)
      result.cases.push_back({&study_.cases[c], static_cast<std::size_t>(cases_[c].battles()), cases_[c].summary()});
  result.run = run;
  result.halted = halted_;
  result.haltCount = haltCount_;
  return result;
}

std::string endName(BattleEnd end) {
  static const std::array<std::string, kBattleEnds> kNames = {"BLUE wins", "RED wins", "both sunk", "unfinished",
                                                              "halted"};
  return kNames[static_cast<int>(end)];
}

std::string_view endLabel(BattleEnd end) {
  static constexpr std::array<labtext::Id, kBattleEnds> kLabels = {
      labtext::Id::blueWon, labtext::Id::redWon, labtext::Id::bothSunk, labtext::Id::unfinished, labtext::Id::halted};
  return labtext::get(kLabels[static_cast<int>(end)]);
}

}  // namespace kestra::lab
