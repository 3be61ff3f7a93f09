#pragma once
// Values the scenario builder keeps while it composes a scenario.
#include <array>

namespace kestra::builder {

struct BuilderState {
  std::array<int, 2> mixedNations{};
  std::array<int, 2> customRatings{};
  std::array<int, 2> fleetCounter{};
  std::array<int, 2> positionCounter{};
};

}  // namespace kestra::builder
