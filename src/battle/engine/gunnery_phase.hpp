#pragma once
// One side's pass of the gunnery phase and the selection for one firing ship.

namespace kestra {
struct Game;
}

namespace kestra::engine {

// Lists both sides, lets every ship of the side choose, lists the enemy again
// and, when the side fired, waits for the display time.
void runSideSelection(Game& game, int side);

// The firing ship lists the enemy ships in reach with their hit chances,
// chooses a target and shows the result in its row.
void selectTarget(Game& game, int side, int firer);

}  // namespace kestra::engine
