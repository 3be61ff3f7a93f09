/*
 * Writes the salvos and status changes of one battle as CSV lines. battleCsv puts the header
 * first, then goes through log.rows in stored order and hands each variant to salvoLine or
 * statusLine. Both kinds share the header's 14 columns, so a line needs 13 separating commas, with
 * fields left empty where a column doesn't apply.
 */
#include "report/csv_report.hpp"

#include <variant>

#include "report/csv_cell.hpp"
#include "report/report_texts.hpp"

namespace kestra::report {

namespace {

std::string_view effectName(engine::SalvoEffect effect) {
  switch (effect) {
    case engine::SalvoEffect::None: return "none";
    case engine::SalvoEffect::Damage: return "damage";
    case engine::SalvoEffect::Sink: return "sink";
  }
  return "";
}

std::string_view changeName(engine::StatusChange change) {
  switch (change) {
    case engine::StatusChange::Damaged: return "damaged";
    case engine::StatusChange::Sunk: return "sunk";
    case engine::StatusChange::LeftMap: return "left the map";
  }
  return "";
}

std::string salvoLine(const BattleLog& log, const SalvoRow& row) {
  const engine::Salvo& s = row.salvo;
  std::string line = std::to_string(row.turn) + ",salvo," + std::string(sideName(s.side)) + "," +
                     std::to_string(s.firer) + "," + csvCell(log.ship(s.side, s.firer).name) + "," +
                     std::to_string(s.target) + "," + csvCell(log.ship(1 - s.side, s.target).name) + "," +
                     std::to_string(s.hitValue) + "," + std::to_string(s.hitRoll) + "," + (s.hit ? "yes" : "no") + ",";
  // A miss has no armour roll or effect to show: one comma leaves both fields empty, and the
  // commas after it do the same for by_ship and by_name.
  if (s.hit) line += std::to_string(s.armourRoll) + "," + std::string(effectName(s.effect));
  else line += ",";
  return line + ",,\n";
}

std::string statusLine(const BattleLog& log, const StatusRow& row) {
  const engine::ShipStatusChange& c = row.change;
  // The eight commas lead from name, column 5, to by_ship, column 13, over the seven salvo
  // columns.
  std::string line = std::to_string(row.turn) + "," + csvCell(std::string(changeName(c.change))) + "," +
                     std::string(sideName(c.side)) + "," + std::to_string(c.ship) + "," +
                     csvCell(log.ship(c.side, c.ship).name) + ",,,,,,,,";
  // Ship numbers start at 1, so 0 stands for no firing ship and must not reach log.ship, which
  // would look up entry -1.
  if (c.firer) line += std::to_string(c.firer) + "," + csvCell(log.ship(1 - c.side, c.firer).name);
  else line += ",";
  return line + "\n";
}

}  // namespace

std::string battleCsv(const BattleLog& log) {
  std::string out = std::string(text::get(log.reportLanguage, text::Id::eventsCsvHeader)) + "\n";
  for (const auto& row : log.rows) {
    if (const auto* salvo = std::get_if<SalvoRow>(&row)) out += salvoLine(log, *salvo);
    else out += statusLine(log, std::get<StatusRow>(row));
  }
  return out;
}

}  // namespace kestra::report
