#pragma once
// Hit and damage resolution: every chosen target takes one salvo, all at
// once, then damage settles into the ships' ratings.
#include "battle/engine/ship_table.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

// -1 at long range, +1 at short range, -1 more when the target lies in the
// fore-and-aft arc of the firer's axis: -2..+1.
int gunneryModifier(const ShipRecord& firer, const ShipRecord& target);

// Every ship of BLUE, then RED, with a target fires one salvo; then
// updateAfterSalvos. Neither the firer's nor the target's state is looked at,
// so fire is simultaneous.
void resolveSalvos(Game& game);

// One salvo of the ship at its target: salvo count, hit roll, armour struck,
// armour roll, damage value, critical hit. Leaves the target's status as the
// salvo made it (below -1 after several sinkings).
void fireSalvo(Game& game, int side, int firer);

// Damaged ships lose one firepower and one movement from their start values;
// ships sunk in this resolution become status 0 with their start values.
void updateAfterSalvos(Game& game);

// The chance in percent that a hit of the firer sinks or damages the target,
// without the chance to hit.
int effectChance(const Game& game, const ShipRecord& firer, const ShipRecord& target);

}  // namespace kestra::engine
