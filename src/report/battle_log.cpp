#include "report/battle_log.hpp"

#include "game.hpp"
#include "shipdb/tables.hpp"

namespace kestra::report {

namespace {

FinalStatus finalStatus(const engine::ShipRecord& ship, int turn) {
  if (ship.mapState == engine::MapState::Left) return FinalStatus::LeftMap;
  if (turn < ship.entryTurn) return FinalStatus::NotEntered;
  if (!engine::isAlive(ship)) return FinalStatus::Sunk;
  return ship.status == engine::kStatusDamaged ? FinalStatus::Damaged : FinalStatus::Intact;
}

}  // namespace

void BattleLogger::battleStarted(const Game& game) {
  BattleLog log;
  log.number = static_cast<int>(battles_.size()) + 1;
  log.seed = seed_;
  log.era = game.battle.era;
  log.eraLabel = std::string(shipdb::eraLabel(game.battle.era));
  log.controlMode = game.battle.controlMode;
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& s = game.battle.sides[side];
    log.nation[side] = shipdb::nationName(game, s.ships[1].nation);
    for (int i = 1; i <= s.shipCount; ++i) log.ships[side].push_back({side, i, s.ships[i].fleetCode, s.shipName[i]});
  }
  battles_.push_back(std::move(log));
}

void BattleLogger::turnStarted(const Game& game) {
  TurnPoint point;
  point.turn = game.battle.turn;
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& s = game.battle.sides[side];
    point.afloat[side] = s.liveCount;
    for (int i = 1; i <= s.shipCount; ++i)
      if (engine::isAlive(s.ships[i])) point.firepower[side] += s.ships[i].firepower + 1;
  }
  battles_.back().turns.push_back(point);
}

void BattleLogger::salvoFired(const Game& game, const engine::Salvo& salvo) {
  battles_.back().rows.push_back(SalvoRow{game.battle.turn, salvo});
}

void BattleLogger::statusChanged(const Game& game, const engine::ShipStatusChange& change) {
  battles_.back().rows.push_back(StatusRow{game.battle.turn, change});
}

void BattleLogger::battleEnded(const Game& game) {
  BattleLog& log = battles_.back();
  log.ended = true;
  log.endTurn = game.battle.turn;
  for (int side : {engine::kBlue, engine::kRed})
    for (ShipEntry& entry : log.ships[side])
      entry.status = finalStatus(game.battle.sides[side].ships[entry.index], game.battle.turn);
}

std::string_view finalStatusName(FinalStatus status) {
  switch (status) {
    case FinalStatus::Intact: return "intact";
    case FinalStatus::Damaged: return "damaged";
    case FinalStatus::Sunk: return "sunk";
    case FinalStatus::LeftMap: return "left the map";
    case FinalStatus::NotEntered: return "not entered";
  }
  return "";
}

std::string_view sideName(int side) { return side == engine::kBlue ? "BLUE" : "RED"; }

std::string controlModeText(int mode) {
  engine::SideControl blue = engine::sideControl(mode, engine::kBlue), red = engine::sideControl(mode, engine::kRed);
  auto who = [](bool player) { return player ? "player" : "computer"; };
  return "mode " + std::to_string(mode) + ": BLUE movement " + who(blue.movesByHand) + ", fire " +
         who(blue.firesByHand) + "; RED movement " + who(red.movesByHand) + ", fire " + who(red.firesByHand);
}

}  // namespace kestra::report
