#pragma once
// A study's battles summed up case by case, and the texts made from them:
// the readable table, the balance table, one CSV row a battle, the JSON summary.
#include <string>
#include <vector>

#include "runner.hpp"
#include "statistics.hpp"
#include "study.hpp"

namespace kestra::lab {

struct CaseResult {
  const StudyCase* studyCase = nullptr;
  std::size_t firstBattle = 0;
  std::size_t battles = 0;  // fewer than the study's runs when it was interrupted
  Summary summary;
};

struct StudyResult {
  std::vector<CaseResult> cases;  // only cases with at least one battle played
  RunResult run;
};

StudyResult summariseStudy(const Study& study, RunResult run);

// What a battle's end is called in tables and files.
std::string endName(BattleEnd end);

std::string tableText(const Study& study, const StudyResult& result);
std::string balanceText(const Study& study, const StudyResult& result);
std::string csvText(const Study& study, const StudyResult& result);
std::string jsonText(const Study& study, const StudyResult& result);

}  // namespace kestra::lab
