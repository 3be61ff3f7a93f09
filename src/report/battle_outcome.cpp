/*
 * Turns a BattleLog into one line in the report's language. battleOutcome judges the result from
 * the end flag and the counts at the last turn start, outcomeLine words it with the turn from
 * lastTurn, and sideLosses adds each side's losses. The losses come from the ships' final
 * statuses, not from the turn counts.
 */
#include "report/battle_outcome.hpp"

#include "battle/engine/ship_table.hpp"
#include "report/report_texts.hpp"

namespace kestra::report {

namespace {

std::string sideLosses(const BattleLog& log, int side) {
  std::string sunk;
  int sunkCount = 0, leftMap = 0;
  for (const ShipEntry& ship : log.ships[side]) {
    if (ship.status == FinalStatus::LeftMap) ++leftMap;
    if (ship.status != FinalStatus::Sunk) continue;
    // The count is still 0 at the first name, so no separator goes before it: sunk ships A and B
    // give "A, B" with the English table.
    sunk += (sunkCount++ ? std::string(text::get(log.reportLanguage, text::Id::listSeparator)) : "") + ship.name;
  }
  std::string name(sideName(side)), ships = std::to_string(log.ships[side].size());
  std::string line = sunkCount
                         ? text::fill(log.reportLanguage, text::Id::sideLost, {name, std::to_string(sunkCount), ships}) +
                               text::fill(log.reportLanguage, text::Id::lostNames, {sunk})
                         : text::fill(log.reportLanguage, text::Id::sideLostNothing, {name, ships});
  // Ships that left the map are told apart from the lost ones and don't add to the sunk count.
  if (leftMap) line += text::fill(log.reportLanguage, text::Id::sideLeftMap, {std::to_string(leftMap)});
  return line;
}

}  // namespace

Outcome battleOutcome(const BattleLog& log) {
  // Tested before the counts, so a battle whose end was not reached is cut short whatever its last
  // turn start shows.
  if (!log.ended) return Outcome::CutShort;
  if (log.turns.empty()) return Outcome::Stopped;
  const TurnPoint& last = log.turns.back();
  bool blue = last.afloat[engine::kBlue] > 0, red = last.afloat[engine::kRed] > 0;
  if (blue && red) return Outcome::Stopped;
  return blue ? Outcome::BlueWon : red ? Outcome::RedWon : Outcome::BothLost;
}

std::string outcomeLine(const BattleLog& log) {
  std::string turn = std::to_string(lastTurn(log));
  std::string line;
  // There is no default: a new Outcome needs its own case, or the line would start without a
  // result.
  switch (battleOutcome(log)) {
    case Outcome::BlueWon: line = text::fill(log.reportLanguage, text::Id::blueWon, {turn}); break;
    case Outcome::RedWon: line = text::fill(log.reportLanguage, text::Id::redWon, {turn}); break;
    case Outcome::BothLost: line = text::fill(log.reportLanguage, text::Id::bothLost, {turn}); break;
    case Outcome::Stopped: line = text::fill(log.reportLanguage, text::Id::stopped, {turn}); break;
    case Outcome::CutShort: line = text::fill(log.reportLanguage, text::Id::cutShort, {turn}); break;
  }
  return line + " " + sideLosses(log, engine::kBlue) +
         std::string(text::get(log.reportLanguage, text::Id::sentenceSeparator)) + sideLosses(log, engine::kRed) +
         std::string(text::get(log.reportLanguage, text::Id::sentenceEnd));
}

}  // namespace kestra::report
