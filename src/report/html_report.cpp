#include "report/html_report.hpp"

#include "battle/engine/ship_table.hpp"
#include "report/ship_summary.hpp"
#include "report/svg_chart.hpp"

namespace kestra::report {

namespace {

constexpr const char* kBlueColour = "#0000ff";
constexpr const char* kRedColour = "#ff0000";

constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:2em;color:#111}table{border-collapse:collapse;margin:0.5em 0 1.5em}"
    "th,td{border:1px solid #bbb;padding:0.2em 0.6em;text-align:left}td.n{text-align:right}"
    ".charts{display:flex;flex-wrap:wrap;gap:1em}.chart{border:1px solid #ddd}"
    ".sunk,.left{color:#888}.damaged{color:#b60}";

std::string cell(const std::string& content, const char* cls = nullptr) {
  return cls ? "<td class=\"" + std::string(cls) + "\">" + content + "</td>" : "<td>" + content + "</td>";
}
std::string number(int n) { return cell(std::to_string(n), "n"); }

const char* statusClass(FinalStatus status) {
  switch (status) {
    case FinalStatus::Sunk: return "sunk";
    case FinalStatus::LeftMap: return "left";
    case FinalStatus::Damaged: return "damaged";
    case FinalStatus::Intact:
    case FinalStatus::NotEntered: break;
  }
  return "intact";
}

std::string charts(const BattleLog& log) {
  std::vector<ChartSeries> afloat, firepower;
  for (int side : {engine::kBlue, engine::kRed}) {
    const char* colour = side == engine::kBlue ? kBlueColour : kRedColour;
    ChartSeries ships{std::string(sideName(side)), colour, {}}, guns{std::string(sideName(side)), colour, {}};
    for (const TurnPoint& p : log.turns) {
      ships.values.push_back(p.afloat[side]);
      guns.values.push_back(p.firepower[side]);
    }
    afloat.push_back(ships);
    firepower.push_back(guns);
  }
  int first = log.turns.empty() ? 1 : log.turns.front().turn;
  return "<div class=\"charts\">" + svgLineChart("Ships afloat at the start of each turn", first, afloat) +
         svgLineChart("Total firepower at the start of each turn", first, firepower) + "</div>";
}

std::string shipTable(const BattleLog& log, int side) {
  std::string out = "<h3>" + std::string(sideName(side)) + " NAVY: " + escapeHtml(log.nation[side]) + "</h3>";
  out += "<table class=\"ships\" id=\"ships-" + std::string(side == engine::kBlue ? "blue" : "red") + "\">";
  out +=
      "<tr><th>ship</th><th>name</th><th>salvos fired</th><th>hits</th><th>hits taken</th>"
      "<th>final status</th><th>sunk by</th></tr>";
  for (const ShipSummary& s : summarise(log, side)) {
    out += "<tr>" + number(s.ship->index) + cell(escapeHtml(s.ship->name)) + number(s.salvosFired) + number(s.hits) +
           number(s.hitsTaken) + cell(std::string(finalStatusName(s.ship->status)), statusClass(s.ship->status)) +
           cell(escapeHtml(s.sunkBy)) + "</tr>";
  }
  return out + "</table>";
}

std::string endList(const BattleLog& log) {
  if (!log.ended) return "<p>The session ended before this battle did.</p>";
  std::string out = "<h2>全戦闘終了 TURN " + std::to_string(log.endTurn) + "</h2>";
  out += "<table class=\"end-list\"><tr><th>side</th><th>fleet</th><th>name</th><th>status</th></tr>";
  for (int side : {engine::kBlue, engine::kRed})
    for (const ShipEntry& ship : log.ships[side])
      out += "<tr>" + cell(std::string(sideName(side))) + number(ship.fleetCode) + cell(escapeHtml(ship.name)) +
             cell(std::string(finalStatusName(ship.status)), statusClass(ship.status)) + "</tr>";
  return out + "</table>";
}

}  // namespace

std::string battleHtml(const BattleLog& log) {
  std::string title = "KESTRA battle " + std::to_string(log.number);
  std::string out = "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\"><title>" + title +
                    "</title><style>" + kStyle + "</style></head><body>";
  out += "<h1>" + title + "</h1><dl class=\"scenario\">";
  out += "<dt>scenario</dt><dd>" + escapeHtml(log.eraLabel) + ": BLUE " + escapeHtml(log.nation[0]) + " (" +
         std::to_string(log.ships[0].size()) + " ships) against RED " + escapeHtml(log.nation[1]) + " (" +
         std::to_string(log.ships[1].size()) + " ships)</dd>";
  out += "<dt>control mode</dt><dd>" + escapeHtml(controlModeText(log.controlMode)) + "</dd>";
  out += "<dt>seed</dt><dd>" + std::to_string(log.seed) + "</dd></dl>";
  out += charts(log);
  out += "<h2>Ships</h2>" + shipTable(log, engine::kBlue) + shipTable(log, engine::kRed);
  out += endList(log);
  return out + "</body></html>\n";
}

}  // namespace kestra::report
