#include "storage/scenario_file.hpp"

#include "game.hpp"

namespace kestra::storage {

Scenario scenarioInMemory(const Game& game) {
  Scenario scenario;
  scenario.era = game.battle.era;
  for (int side = 0; side < 2; ++side) {
    const engine::SideState& s = game.battle.sides[side];
    scenario.shipCount[side] = s.scenarioShipCount;
    scenario.sideNation[side] = s.sideNation;
    for (int i = 1; i <= engine::kMaxShips; ++i) scenario.ships[side][i] = {s.shipName[i], s.ships[i]};
  }
  return scenario;
}

void putInMemory(Game& game, const Scenario& scenario) {
  game.battle.era = scenario.era;
  for (int side = 0; side < 2; ++side) {
    engine::SideState& s = game.battle.sides[side];
    s.scenarioShipCount = scenario.shipCount[side];
    s.shipCount = scenario.shipCount[side];
    s.sideNation = scenario.sideNation[side];
    for (int i = 1; i <= engine::kMaxShips; ++i) {
      const ScenarioShip& ship = scenario.ships[side][i];
      s.shipName[i] = ship.name;
      // The fields the file does not carry start from 0, so that no rule that
      // looks past the side's last ship meets a former battle's state there.
      s.ships[i] = {};
      for (const StoredField& field : kStoredFields) field.write(s.ships[i], field.read(ship.record));
    }
  }
}

}  // namespace kestra::storage
