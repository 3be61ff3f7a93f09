#pragma once
// Battle start, the turn loop and replay.

namespace kestra {
struct Game;
}

namespace kestra::engine {

// The last turn a battle plays: the turn counter of the gunnery phase's
// header has three positions. A battle still going then ends drawn.
inline constexpr int kLastTurn = 999;

// Copies the ratings, headings and positions of all 46 entries of both sides
// into their start copies and sets shipCount from the scenario.
void takeStartSnapshot(Game& game);

// Enables the function key, links the columns, marks every ship intact and
// draws the map frame.
void startBattle(Game& game);

// Puts every ship back to its scenario start for a replay.
void restoreStartState(Game& game);

// One turn: its start, the movement phase and its end, the gunnery phase.
// False when the turn start found a side without live ships; the rest of
// the turn is then not played.
bool playTurn(Game& game);

// Runs turns until the battle is over and the player leaves for the main
// menu (a replay goes on inside).
void runBattle(Game& game);

}  // namespace kestra::engine
