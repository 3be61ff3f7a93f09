#pragma once
// The computer's orders for the leaders of a side whose movement is automatic.
#include "battle/engine/hex_map.hpp"
#include "battle/engine/movement.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

// Chooses the leader's order and carries it out; after "S" the leader does
// nothing in this step and its fleet is taken again in the next one.
void autoLeaderAction(Game& game, int side, int fleet);

// "L" or "R" to turn a leader away from the map edge it is heading for, else "F".
MoveOrder edgeAvoidance(Cell cell, Heading heading);

// The heading the leader wants: towards the first live enemy, parallel to it
// at the side's closest range, or away from it.
Heading chooseAutoHeading(const Game& game, int side, int leader);

// "F" when no live ship stands on the cell ahead of the leader; "S" for one
// of its own side in steps 0 and 1; otherwise "E".
MoveOrder cellAheadCheck(const Game& game, int side, int leader);

}  // namespace kestra::engine
