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

// A study's memory does not grow with its battles; this many take weeks on a
// laptop's cores, more is surely a slip of the keyboard.
inline constexpr std::size_t kMostBattles = 1000000000;

struct LabScenario {
  std::string label;                     // the slot letter, or the file's path
  std::string title;                     // the catalogue's year and battle for the built-in ones, else the file's name
  std::array<std::string, 2> navyNames;  // the sides' nations as the game names them
  PreparedGame prepared;
  // A moment of a recorded battle: its battles are that battle played on from there.
  std::optional<engine::TurnStartState> from;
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
struct BattleTask {
  const LabScenario* scenario = nullptr;
  const BattleConditions* conditions = nullptr;
  unsigned seed = 0;
};
std::size_t battleCount(const Study& study);
BattleTask battleTask(const Study& study, std::size_t battle);
BattleRecord playTask(const BattleTask& task);
// Which case a battle of the task list belongs to.
inline std::size_t caseOfBattle(const Study& study, std::size_t battle) {
  return battle / static_cast<std::size_t>(study.runs);
}

}  // namespace kestra::lab
