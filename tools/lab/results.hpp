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
  std::size_t battles = 0;  // fewer than the study's runs when it was interrupted
  Summary summary;
};

// A battle that halted: its seed and why.
struct HaltedBattle {
  unsigned seed = 0;
  std::string failure;
};
inline constexpr std::size_t kHaltsKept = 100;

struct StudyResult {
  std::vector<CaseResult> cases;  // only cases with at least one battle played
  RunResult run;
  std::vector<HaltedBattle> halted;  // the first kHaltsKept
  std::size_t haltCount = 0;
};

// A study's figures gathered battle by battle, as they are handed over.
class StudyCollector {
 public:
  explicit StudyCollector(const Study& study);
  void add(std::size_t battle, const BattleRecord& record);
  StudyResult result(const RunResult& run) const;

 private:
  const Study& study_;
  std::vector<SummaryBuilder> cases_;
  std::vector<HaltedBattle> halted_;
  std::size_t haltCount_ = 0;
};

// What a battle's end is called in the CSV and JSON files: a data word, the
// same in every language.
std::string endName(BattleEnd end);
// What it is called in the readable table, in the laboratory's language.
std::string_view endLabel(BattleEnd end);

std::string tableText(const Study& study, const StudyResult& result);
std::string balanceText(const Study& study, const StudyResult& result);
// One CSV row a battle, under the header.
std::string csvHeader();
std::string csvRow(const Study& study, std::size_t battle, const BattleRecord& record);
std::string jsonText(const Study& study, const StudyResult& result);

}  // namespace kestra::lab
