#pragma once
// The command line of kestra-lab.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "conditions.hpp"
#include "sweep.hpp"
#include "text/language.hpp"

namespace kestra::lab {

inline constexpr int kDefaultRuns = 100;
// An even contest's candidates are told apart by this many battles each unless --runs says otherwise.
inline constexpr int kEvenRuns = 1000;

struct LabOptions {
  std::vector<std::string> scenarios;  // slot letters ("KNJ") or scenario file paths
  std::string directory;               // where slot letters are looked for
  int runs = kDefaultRuns;
  bool runsGiven = false;
  std::string evenScenario;  // --even: the one scenario searched
  // --from RECORD --turn T [--battle B]: battle B of a recorded session played on from the start of its turn T.
  std::string fromRecord;
  int fromTurn = 0;
  int fromBattle = 1;
  unsigned firstSeed = 0;
  int jobs = 1;
  BattleConditions conditions;
  std::optional<Sweep> sweep;
  std::string csvPath, jsonPath, plotPath;
  bool balanceTable = false;
  bool showProgress = true;
  bool help = false;
  text::Language language = text::Language::Japanese;  // --language en|ja
};

// The options, or what is wrong with them.
std::variant<LabOptions, std::string> parseOptions(int argc, char** argv, const std::string& defaultDirectory);
std::string usageText();

}  // namespace kestra::lab
