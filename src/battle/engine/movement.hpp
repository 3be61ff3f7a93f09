#pragma once
// Fleet movement in line ahead: the three movement primitives, carrying out a
// leader's order, the player's order panel and its two questions, and the
// rules by which every other ship follows the ship ahead of it.
#include "battle/engine/hex_map.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

// A leader's order: "F" forward, "L" / "R" turn one heading step, "E" stop for
// the rest of the turn, "S" wait for a later step (the computer's leaders only).
enum class MoveOrder { Forward, TurnLeft, TurnRight, Stop, Wait };

// A follower's decision, with the game's codes.
enum class FollowAction { Stay = 0, TurnLeft = 1, TurnRight = 2, Forward = 3 };

// One cell along the heading, no test of the edge or of other ships.
void stepForward(Game& game, int side, int ship);
// One heading step on the spot.
void turnLeft(Game& game, int side, int ship);
void turnRight(Game& game, int side, int ship);

// Carries out the order for the fleet's leader ("S" does nothing) and redraws it.
void carryOutOrder(Game& game, int side, int fleet, MoveOrder order);

// The player's leader: highlight, prompt and order panel until an order is
// given and, for a turn or a stop, confirmed.
void playerLeaderAction(Game& game, int side, int fleet);
// YES without asking unless the successor would end up two steps off course.
bool confirmTurn(Game& game, int side, int leader, MoveOrder turn);
// YES without asking unless a ship of the fleet might be left without a move.
bool confirmStop(Game& game, int side, int leader);

// Whether a live ship of the ship's fleet comes after it in index order:
// a sunk ship with one is a wreck that still sails in the column.
bool hasLiveShipBehind(const Game& game, int side, int ship);

// The follower rule for a ship at `self` on `heading` whose predecessor is at
// `predecessor` and whose successor has `successorHeading`.
FollowAction followPredecessor(Cell self, Heading heading, Cell predecessor, Heading successorHeading);
FollowAction followPredecessor(const Game& game, int side, int ship);

// What a ship of the acting fleet behind its leader does in one step.
void followerAction(Game& game, int side, int ship);

}  // namespace kestra::engine
