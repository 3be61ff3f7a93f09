#pragma once
// Battle setup: control mode, options and each side's rule parameters.
#include <array>

namespace kestra::setup {

struct RuleParameters {
  int concentrationMod = 0;
  int maxSpeed = 0;
  int closestRange = 0;
  int salvoLimit = 0;
  int concentration = 0;
};

struct SetupState {
  int controlMode = 0;
  int showKillChance = 0;
  std::array<RuleParameters, 2> rules{};
  std::array<int, 13> hitPercent{};  // hit values 0..12, filled at start-up
};

}  // namespace kestra::setup
