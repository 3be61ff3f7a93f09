/*
 * At each turn start, hashes the screen's text and the ships' numbers into one digest and gives it
 * to the network platform's check, and only then runs afterCheck.
 */
#include "net/turn_check.hpp"

#include "game.hpp"

namespace kestra::net {

Digest turnPicture(const Game& game) {
  std::string picture = game.screen.textDump();
  for (const engine::SideState& side : game.battle.sides)
    for (int i = 1; i <= side.shipCount; ++i) {
      const engine::ShipRecord& ship = side.ships[i];
      // The space after each value keeps 1, 23 and 12, 3 from hashing alike.
      for (int value : {ship.status, ship.x, ship.y, static_cast<int>(ship.heading), ship.firepower, ship.movement})
        picture += std::to_string(value) + ' ';
    }
  return sha256(picture);
}

void TurnCheck::turnStarted(const Game& game) {
  net_.checkTurnStart(game.battle.turn, turnPicture(game));
  if (afterCheck) afterCheck(game.battle.turn);
}

}  // namespace kestra::net
