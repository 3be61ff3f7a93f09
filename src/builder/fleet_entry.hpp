#pragma once
// Whether a sister group starts a fleet, the fleet's entry turn and the
// ships' fleet codes.
#include <optional>

#include "shell/prompts.hpp"

#include "builder/sister_group.hpp"

namespace kestra::builder {

// The box of entry turn 1..20: seven a column.
constexpr shell::Rect entryTurnBox(int turn) {
  const int column = (turn - 1) / 7, row = (turn - 1) % 7;
  return {220 + 48 * column, 116 + 46 * row, 264 + 48 * column, 152 + 46 * row};
}

// The entry turn a click on the turn grid chooses.
std::optional<int> entryTurnAt(int x, int y);

// The flagship question (not for ship 1, which always leads fleet 1), then
// the entry turn of a new fleet; writes fleetCode and entryTurn of the group.
void assignFleet(Game& game, const SisterGroup& group);

}  // namespace kestra::builder
