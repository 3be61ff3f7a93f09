#pragma once
// Values the scenario builder keeps while it composes a scenario.
#include <array>

namespace kestra::builder {

struct BuilderState {
  std::array<bool, 2> mixedNations{};   // by side: the navy mixes nations
  std::array<bool, 2> customRatings{};  // by side: ratings are set by hand
  std::array<int, 2> fleetCounter{};
  std::array<int, 2> positionCounter{};
};

}  // namespace kestra::builder
