#pragma once
// One battle of a scenario, computer against computer at display time 0, on
// a surface nobody sees, from a given seed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/continuation.hpp"
#include "conditions.hpp"
#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "storage/scenario_file.hpp"

namespace kestra::lab {

enum class BattleEnd { BlueWins, RedWins, BothSunk, Unfinished, Halted };
inline constexpr int kBattleEnds = 5;

// A ship as the battle left it, before the ships go back to their start.
// Small, as a study keeps one for every ship of every battle.
struct ShipOutcome {
  std::int8_t status = 0;  // 2 intact, 1 damaged, 0 sunk or out of the battle
  bool offMap = false;
  bool leftMap = false;  // sailed off the map during the battle
  bool entered = false;  // its entry turn had come
  std::int8_t firepower = 0;
  std::int8_t movement = 0;
  std::uint16_t hitsTaken = 0;
  std::uint16_t hitsScored = 0;
  bool operator==(const ShipOutcome&) const = default;
};

// Sunk by gunfire; a ship that sailed off the map is out of the battle but not sunk.
inline bool isSunk(const ShipOutcome& ship) { return ship.status == 0 && !ship.leftMap; }
inline int countSunk(const std::vector<ShipOutcome>& ships) {
  int n = 0;
  for (const ShipOutcome& ship : ships) n += isSunk(ship);
  return n;
}
inline int countLeftMap(const std::vector<ShipOutcome>& ships) {
  int n = 0;
  for (const ShipOutcome& ship : ships) n += ship.leftMap;
  return n;
}

struct BattleRecord {
  unsigned seed = 0;
  BattleEnd end = BattleEnd::Unfinished;
  int endTurn = 0;  // the turn counter "全戦闘終了" shows; the turn reached when stopped
  std::array<std::vector<ShipOutcome>, 2> ships;  // ships 1..shipCount at index 0..
  std::string failure;                            // why a halted battle halted
};

// A game at the main menu after start-up, the scenario in memory: each
// battle starts from a copy of it.
struct PreparedGame {
  std::unique_ptr<screen::ScriptedPlatform> platform;
  std::unique_ptr<Game> game;
};
PreparedGame prepareGame(const storage::Scenario& scenario);

BattleRecord playBattle(const PreparedGame& prepared, const BattleConditions& conditions, unsigned seed);

// The battle played on from a turn start, computer against computer: the
// conditions that are set replace the battle's own from that turn on, the
// rest stay as the battle had them; the turn cap is the last turn played.
BattleRecord continueBattle(const engine::TurnStartState& from, const BattleConditions& conditions, unsigned seed);

// Each ship as the battle left it, into the record.
void keepShips(BattleRecord& record, const engine::BattleState& battle);

}  // namespace kestra::lab
