#pragma once
// Whether a sister group starts a fleet, the fleet's entry turn and the
// ships' fleet codes.
#include <optional>

#include "builder/sister_group.hpp"

namespace kestra::builder {

// The entry turn a click on the turn grid chooses.
std::optional<int> entryTurnAt(int x, int y);

// The flagship question (not for ship 1, which always leads fleet 1), then
// the entry turn of a new fleet; writes fleetCode and entryTurn of the group.
void assignFleet(Game& game, const SisterGroup& group);

}  // namespace kestra::builder
