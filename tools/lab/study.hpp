#pragma once
// What kestra-lab plays: the scenarios read and made ready, the conditions of
// each case (one a scenario, or one a scenario and sweep value), the battles.
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "battle_run.hpp"
#include "options.hpp"
#include "runner.hpp"

namespace kestra::lab {

// Every battle's ships are kept until the study is summed up: this many
// battles take about a gigabyte.
inline constexpr std::size_t kMostBattles = 1000000;

struct LabScenario {
  std::string label;                     // the slot letter, or the file's path
  std::string title;                     // the catalogue's year and battle for the built-in ones, else the file's name
  std::array<std::string, 2> navyNames;  // the sides' nations as the game names them
  PreparedGame prepared;
};

struct StudyCase {
  std::size_t scenario = 0;
  std::optional<int> sweepValue;
  BattleConditions conditions;
};

struct Study {
  std::vector<LabScenario> scenarios;
  std::vector<StudyCase> cases;
  int runs = 0;
  unsigned firstSeed = 0;
  const Parameter* swept = nullptr;
};

// Every scenario read and checked; a message when one is missing or damaged.
std::variant<Study, std::string> buildStudy(const LabOptions& options);
// The battles of every case in order, `runs` seeds each.
std::vector<BattleTask> battleTasks(const Study& study);
// Which case a battle of the task list belongs to.
inline std::size_t caseOfBattle(const Study& study, std::size_t battle) {
  return battle / static_cast<std::size_t>(study.runs);
}

}  // namespace kestra::lab
