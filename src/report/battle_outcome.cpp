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
    sunk += (sunkCount++ ? std::string(text::kListSeparator) : "") + ship.name;
  }
  std::string name(sideName(side)), ships = std::to_string(log.ships[side].size());
  std::string line = sunkCount ? text::fillText(text::kSideLost, {name, std::to_string(sunkCount), ships}) +
                                     text::fillText(text::kLostNames, {sunk})
                               : text::fillText(text::kSideLostNothing, {name, ships});
  if (leftMap) line += text::fillText(text::kSideLeftMap, {std::to_string(leftMap)});
  return line;
}

}  // namespace

Outcome battleOutcome(const BattleLog& log) {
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
  switch (battleOutcome(log)) {
    case Outcome::BlueWon: line = text::fillText(text::kBlueWon, {turn}); break;
    case Outcome::RedWon: line = text::fillText(text::kRedWon, {turn}); break;
    case Outcome::BothLost: line = text::fillText(text::kBothLost, {turn}); break;
    case Outcome::Stopped: line = text::fillText(text::kStopped, {turn}); break;
    case Outcome::CutShort: line = text::fillText(text::kCutShort, {turn}); break;
  }
  return line + " " + sideLosses(log, engine::kBlue) + std::string(text::kSentenceSeparator) +
         sideLosses(log, engine::kRed) + std::string(text::kSentenceEnd);
}

}  // namespace kestra::report
