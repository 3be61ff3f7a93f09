/*
 * Builds one log per battle from the battle events, and turns a log's codes into words for the
 * report. battleStarted appends a log and the later events write to the last one, so it has to
 * come before them. Ship fates are tracked from the events as they arrive; battleEnded then
 * replaces them with what the game's own state says. A battle that never reaches its end keeps the
 * event-made fates, adjusted once when the next battle starts or the record ends.
 */
#include "report/battle_log.hpp"

#include "game.hpp"
#include "report/report_texts.hpp"
#include "shipdb/tables.hpp"
#include "storage/scenario_file.hpp"
#include "text/names.hpp"

namespace kestra::report {

namespace {

// The order of the tests decides: a ship due in turn 5 of a battle that ended in turn 3 is
// NotEntered, whatever isAlive would say of it.
FinalStatus finalStatus(const engine::ShipRecord& ship, int turn) {
  if (ship.mapState == engine::MapState::Left) return FinalStatus::LeftMap;
  if (turn < ship.entryTurn) return FinalStatus::NotEntered;
  if (!engine::isAlive(ship)) return FinalStatus::Sunk;
  return ship.status == engine::kStatusDamaged ? FinalStatus::Damaged : FinalStatus::Intact;
}

// A battle cut short: a ship that met no event is intact, or not yet entered.
void closeCutShort(BattleLog& log) {
  // An ended battle already has its fates from the game's state.
  if (log.ended) return;
  // If turn 3 was the last to start, an untouched ship due in turn 4 becomes NotEntered, and one
  // due in turn 3 stays Intact. With no turn started lastTurn is 0, so ships due in turn 1 count
  // as not entered too.
  for (auto& side : log.ships)
    for (ShipEntry& entry : side)
      if (entry.status == FinalStatus::Intact && entry.entryTurn > lastTurn(log))
        entry.status = FinalStatus::NotEntered;
}

}  // namespace

void BattleLogger::battleStarted(const Game& game) {
  if (!battles_.empty()) closeCutShort(battles_.back());
  BattleLog log;
  log.number = static_cast<int>(battles_.size()) + 1;
  log.seed = seed_;
  log.language = game.language;
  log.reportLanguage = game.language;
  log.era = game.battle.era;
  log.eraLabel = std::string(shipdb::eraLabel(game.battle.era));
  log.controlMode = game.battle.controlMode;
  log.scenarioBytes = storage::encodeScenario(storage::scenarioInMemory(game));
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& s = game.battle.sides[side];
    log.nation[side] = shipdb::nationName(game, s.ships[1].nation);
    // Ships are numbered from 1 and pushed in order, which puts ship i at entry i - 1, where
    // statusChanged looks for it.
    for (int i = 1; i <= s.shipCount; ++i)
      log.ships[side].push_back(
          {side, i, s.ships[i].fleetCode, kestra::text::shownName(game, s.shipName[i]), s.ships[i].entryTurn});
  }
  battles_.push_back(std::move(log));
}

void BattleLogger::turnBeginning(const Game& game) {
  if (detail_ == LogDetail::Outcome) return;
  BattleLog& log = battles_.back();
  // Pushed together with its turn number, so one index serves both lists.
  log.turnStarts.push_back(engine::turnStartState(game));
  log.turnStartTurns.push_back(game.battle.turn + 1);  // the counter moves on after this
}

void BattleLogger::turnStarted(const Game& game) {
  TurnPoint point;
  point.turn = game.battle.turn;
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& s = game.battle.sides[side];
    point.afloat[side] = s.liveCount;
    // Two living ships with stored ratings 4 and 0 add 5 + 1 = 6.
    for (int i = 1; i <= s.shipCount; ++i)
      if (engine::isAlive(s.ships[i])) point.firepower[side] += s.ships[i].firepower + 1;
  }
  battles_.back().turns.push_back(point);
}

void BattleLogger::salvoFired(const Game& game, const engine::Salvo& salvo) {
  if (detail_ == LogDetail::Outcome) return;
  battles_.back().rows.push_back(SalvoRow{game.battle.turn, salvo});
}

void BattleLogger::statusChanged(const Game& game, const engine::ShipStatusChange& change) {
  BattleLog& log = battles_.back();
  if (detail_ == LogDetail::Whole) log.rows.push_back(StatusRow{game.battle.turn, change});
  // Kept at either level of detail, since the outcome needs the fates even without rows.
  FinalStatus& status = log.ships[change.side][change.ship - 1].status;
  switch (change.change) {
    case engine::StatusChange::Damaged:
      // Only an intact ship becomes damaged, so a late damage event can't undo Sunk or LeftMap.
      if (status == FinalStatus::Intact) status = FinalStatus::Damaged;
      break;
    case engine::StatusChange::Sunk: status = FinalStatus::Sunk; break;
    case engine::StatusChange::LeftMap: status = FinalStatus::LeftMap; break;
  }
}

void BattleLogger::recordEnded() {
  if (!battles_.empty()) closeCutShort(battles_.back());
}

void BattleLogger::battleEnded(const Game& game) {
  BattleLog& log = battles_.back();
  log.ended = true;
  log.endTurn = game.battle.turn;
  for (int side : {engine::kBlue, engine::kRed})
    for (ShipEntry& entry : log.ships[side])
      entry.status = finalStatus(game.battle.sides[side].ships[entry.index], game.battle.turn);
}

std::string_view finalStatusName(FinalStatus status, kestra::text::Language language) {
  switch (status) {
    case FinalStatus::Intact: return text::get(language, text::Id::intact);
    case FinalStatus::Damaged: return text::get(language, text::Id::damaged);
    case FinalStatus::Sunk: return text::get(language, text::Id::sunk);
    case FinalStatus::LeftMap: return text::get(language, text::Id::leftMap);
    case FinalStatus::NotEntered: return text::get(language, text::Id::notEntered);
  }
  return "";
}

std::string_view sideName(int side) { return side == engine::kBlue ? "BLUE" : "RED"; }

std::string controlModeText(int mode, kestra::text::Language language) {
  engine::SideControl blue = engine::sideControl(mode, engine::kBlue), red = engine::sideControl(mode, engine::kRed);
  auto who = [language](bool player) {
    return std::string(text::get(language, player ? text::Id::byPlayer : text::Id::byComputer));
  };
  return text::fill(
      language, text::Id::controlMode,
      {std::to_string(mode), who(blue.movesByHand), who(blue.firesByHand), who(red.movesByHand), who(red.firesByHand)});
}

// 0 when the battle was cut short before its first turn started.
int lastTurn(const BattleLog& log) {
  if (log.ended) return log.endTurn;
  return log.turns.empty() ? 0 : log.turns.back().turn;
}

}  // namespace kestra::report
