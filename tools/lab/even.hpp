#pragma once
// Even contests: the setup choices a player can make without editing the
// scenario (each side's base hit value, then the rule parameters) that bring
// the weaker side closest to winning half its battles, confirmed by a fresh
// study on other seeds.
#include <atomic>
#include <string>

#include "conditions.hpp"
#include "statistics.hpp"
#include "study.hpp"

namespace kestra::lab {

struct EvenSettings {
  BattleConditions conditions;
  Proportion weakerWins;  // from `runs` battles on the search's seeds
};

struct EvenResult {
  int weaker = 0;            // the side that wins less often as the scenario stands
  EvenSettings before;       // the conditions held, nothing searched
  EvenSettings found;        // the closest to half
  Proportion confirmed;      // the weaker side's wins with `found` on other seeds
  unsigned confirmSeed = 0;  // the first of those seeds
  int runs = 0;
  bool complete = true;  // false when interrupted
};

// Searches from the held conditions with `runs` battles a candidate (fewer
// for the first look at many), `jobs` threads, seeds from `firstSeed`.
EvenResult findEvenContest(const LabScenario& scenario, const BattleConditions& held, int runs, unsigned firstSeed,
                           int jobs, const std::atomic<bool>& stop);

// The findings: the rates with their intervals, the kestra-lab options that
// reproduce them and the choices to make on the setup screens.
std::string evenText(const LabScenario& scenario, const EvenResult& result);

}  // namespace kestra::lab
