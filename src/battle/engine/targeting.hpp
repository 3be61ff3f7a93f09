#pragma once
// Target selection: the reach of the guns, the hit value against one enemy
// ship, and the two ways a target is chosen.
#include "battle/engine/ship_table.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

// Track distance at most 4·penetration + 20 and row distance at most
// 2·penetration + 10 (penetration as stored).
bool gunReach(const ShipRecord& firer, const ShipRecord& target);

// The base hit value less the penalties: concentration when an earlier ship
// of the side chose the target, +1 at long range, -1 at short range; never
// below 0, no upper bound.
int hitValueAgainst(const Game& game, int side, int firer, int target);

// Which enemy ships the firer may choose (their inReach), and the firer's hit
// value against each of them (hitValueFor); true when there is one.
bool markCandidates(Game& game, int side, int firer);

// The hit chance the lists show for a hit value. The table ends at 12; above
// it the hit is as certain as at 12.
int shownHitPercent(const Game& game, int hitValue);

// The player clicks an enemy ship in reach, or "砲撃せず" for 0.
int chooseTargetByClick(Game& game, int side, int firer);

// The computer's choice over three stages of growing allowance; 0 when no
// ship in reach is accepted.
int chooseTargetAutomatically(const Game& game, int side);

}  // namespace kestra::engine
