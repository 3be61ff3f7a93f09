#pragma once
// One turn up to the gunnery phase: the turn start, the movement phase's
// scheduler and the work at the end of the movement phase.

namespace kestra {
struct Game;
}

namespace kestra::engine {

// Turn counter, sea map, first side, fleet leaders and allowances, the ships
// redrawn, then the end test; false when a side has no live ship (the rest of
// the turn start is not done).
bool turnStart(Game& game);

// Cycles of up to seven steps until a cycle passes in which nothing moved.
void runMovementPhase(Game& game);

// The fleet's ships of the side in index order: the leader takes its order,
// every later ship follows.
void fleetActs(Game& game, int side, int fleet);

// Collisions of player-moved ships, the screen cleared, ships entering and
// leaving the map.
void endOfMovementPhase(Game& game);

}  // namespace kestra::engine
