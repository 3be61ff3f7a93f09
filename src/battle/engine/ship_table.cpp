/*
 * Turns a field number into a field of a ship record through one table of member pointers, which
 * the writing and the reading accessor share, so both agree on the numbering and on the range
 * check.
 */
#include "battle/engine/ship_table.hpp"

#include <stdexcept>

namespace kestra::engine {

namespace {
// The record's fields in table order, so the scenario file and the snapshot
// can walk them by index.
constexpr int ShipRecord::* kFields[kShipFieldCount] = {
    &ShipRecord::fleetCode,      &ShipRecord::firepower,      &ShipRecord::penetration, &ShipRecord::durability,
    &ShipRecord::beltArmour,     &ShipRecord::deckArmour,     &ShipRecord::movement,    &ShipRecord::heading,
    &ShipRecord::x,              &ShipRecord::y,              &ShipRecord::entryTurn,   &ShipRecord::status,
    &ShipRecord::movesLeft,      &ShipRecord::turnsMade,      &ShipRecord::startFirepower, &ShipRecord::startMovement,
    &ShipRecord::startHeading,   &ShipRecord::startX,         &ShipRecord::startY,      &ShipRecord::inReach,
    &ShipRecord::nation,         &ShipRecord::mapState,       &ShipRecord::dropped,     &ShipRecord::prevShip,
    &ShipRecord::nextShip,       &ShipRecord::movedThisTurn,
};
}  // namespace

// The reference points into the caller's record, so assigning through it changes the ship: index
// 11 reaches status.
int& shipField(ShipRecord& ship, int index) {
  // A member pointer read from outside the table would be undefined behaviour, so a bad index
  // throws instead.
  if (index < 0 || index >= kShipFieldCount) throw std::out_of_range("ship field");
  return ship.*kFields[index];
}

// The cast picks the overload above; without it this function would call itself endlessly. Nothing
// is written, and the result is a copy.
int shipField(const ShipRecord& ship, int index) { return shipField(const_cast<ShipRecord&>(ship), index); }

}  // namespace kestra::engine
