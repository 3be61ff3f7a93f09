/*
 * Builds the page for one battle as a single string. battleHtml writes the head, the outcome and
 * the scenario details, then appends the charts, the win chances, a ship table for each side and
 * the end list in the order they appear. The helpers read the log and return finished markup, so
 * their results are joined without further escaping. Names from the log are passed through
 * escapeHtml before they go into a cell or heading.
 */
#include "report/html_report.hpp"

#include "battle/engine/ship_table.hpp"
#include "report/battle_outcome.hpp"
#include "report/report_texts.hpp"
#include "report/ship_summary.hpp"
#include "report/svg_chart.hpp"
#include "report/win_chance_report.hpp"
#include "text/texts.hpp"

namespace kestra::report {

namespace {

constexpr const char* kBlueColour = "#0000ff";
constexpr const char* kRedColour = "#ff0000";

// The class names must match those the functions below write: "n" for numbers, "charts",
// "outcome", and the names statusClass returns. "intact" has no rule here, so such cells keep the
// plain look.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:2em;color:#111}table{border-collapse:collapse;margin:0.5em 0 1.5em}"
    "th,td{border:1px solid #bbb;padding:0.2em 0.6em;text-align:left}td.n{text-align:right}"
    ".charts{display:flex;flex-wrap:wrap;gap:1em}.chart{border:1px solid #ddd}"
    ".sunk,.left{color:#888}.damaged{color:#b60}.outcome{font-size:1.15em;font-weight:bold}";

// The content goes in as it is, so a caller with a text that may hold markup characters, such as a
// ship's name, must escape it first. Without a class the cell gets no class attribute.
std::string cell(const std::string& content, const char* cls = nullptr) {
  return cls ? "<td class=\"" + std::string(cls) + "\">" + content + "</td>" : "<td>" + content + "</td>";
}
std::string number(int n) { return cell(std::to_string(n), "n"); }
std::string header(std::string_view name) { return "<th>" + std::string(name) + "</th>"; }

const char* statusClass(FinalStatus status) {
  switch (status) {
    case FinalStatus::Sunk: return "sunk";
    case FinalStatus::LeftMap: return "left";
    case FinalStatus::Damaged: return "damaged";
    // Both fall through to the final return, so a ship that has not entered is styled like an
    // intact one; only the cell's text tells them apart.
    case FinalStatus::Intact:
    case FinalStatus::NotEntered: break;
  }
  return "intact";
}

// Makes one series a side for each of the two charts from the same turn points, so both charts
// cover the same turns.
std::string charts(const BattleLog& log) {
  std::vector<ChartSeries> afloat, firepower;
  for (int side : {engine::kBlue, engine::kRed}) {
    const char* colour = side == engine::kBlue ? kBlueColour : kRedColour;
    // guns is copied while ships has no values yet: it takes over the name and colour, and the
    // loop then fills the two separately.
    ChartSeries ships{.name = std::string(sideName(side)), .colour = colour}, guns = ships;
    for (const TurnPoint& p : log.turns) {
      ships.values.push_back(p.afloat[side]);
      guns.values.push_back(p.firepower[side]);
    }
    afloat.push_back(ships);
    firepower.push_back(guns);
  }
  // The values are added without their turn numbers, so the number of the first turn goes to the
  // chart beside them. With no turns recorded it is 1, since front() needs an entry.
  int first = log.turns.empty() ? 1 : log.turns.front().turn;
  ChartAxes afloatAxes{.title = std::string(text::get(log.reportLanguage, text::Id::afloatChart)),
                       .yTitle = std::string(text::get(log.reportLanguage, text::Id::afloatAxis)),
                       .xTitle = std::string(text::get(log.reportLanguage, text::Id::turnAxis))};
  ChartAxes firepowerAxes{.title = std::string(text::get(log.reportLanguage, text::Id::firepowerChart)),
                          .yTitle = std::string(text::get(log.reportLanguage, text::Id::firepowerAxis)),
                          .xTitle = std::string(text::get(log.reportLanguage, text::Id::turnAxis))};
  return "<div class=\"charts\">" + svgLineChart(afloatAxes, first, afloat) +
         svgLineChart(firepowerAxes, first, firepower) + "</div>";
}

std::string shipTable(const BattleLog& log, int side) {
  std::string out = "<h3>" +
                    escapeHtml(text::fill(log.reportLanguage, text::Id::navyHeading,
                                          {std::string(sideName(side)), log.nation[side]})) +
                    "</h3>";
  // The id differs by side because both tables stand on the same page, where an id must be unique.
  out += "<table class=\"ships\" id=\"ships-" + std::string(side == engine::kBlue ? "blue" : "red") + "\">";
  out += "<tr>" + header(text::get(log.reportLanguage, text::Id::shipColumn)) +
         header(text::get(log.reportLanguage, text::Id::nameColumn)) +
         header(text::get(log.reportLanguage, text::Id::salvosColumn)) +
         header(text::get(log.reportLanguage, text::Id::hitsColumn)) +
         header(text::get(log.reportLanguage, text::Id::hitsTakenColumn)) +
         header(text::get(log.reportLanguage, text::Id::statusColumn)) +
         header(text::get(log.reportLanguage, text::Id::sunkByColumn)) + "</tr>";
  // One row a ship, with its cells in the order of the header above; a column added to one must be
  // added to the other at the same place.
  for (const ShipSummary& s : summarise(log, side)) {
    out += "<tr>" + number(s.ship->index) + cell(escapeHtml(s.ship->name)) + number(s.salvosFired) + number(s.hits) +
           number(s.hitsTaken) +
           cell(std::string(finalStatusName(s.ship->status, log.reportLanguage)), statusClass(s.ship->status)) +
           cell(escapeHtml(s.sunkBy)) + "</tr>";
  }
  return out + "</table>";
}

std::string endList(const BattleLog& log) {
  // Without the end there is no list to show, and endTurn has no turn to give, so a sentence takes
  // the place of the heading and table.
  if (!log.ended) return "<p>" + std::string(text::get(log.reportLanguage, text::Id::sessionEndedFirst)) + "</p>";
  // Two languages meet here: the "battle over" words are taken in the session's language, as the
  // game showed them, while the heading's pattern and the columns follow the report's. With "{1}
  // TURN {2}" and end turn 12, the heading is those words followed by "TURN 12".
  std::string out = "<h2>" +
                    text::fill(log.reportLanguage, text::Id::endListHeading,
                               {std::string(kestra::text::get(log.language, kestra::text::Id::battleOver)),
                                std::to_string(log.endTurn)}) +
                    "</h2>";
  out += "<table class=\"end-list\"><tr>" + header(text::get(log.reportLanguage, text::Id::sideColumn)) +
         header(text::get(log.reportLanguage, text::Id::fleetColumn)) +
         header(text::get(log.reportLanguage, text::Id::nameColumn)) +
         header(text::get(log.reportLanguage, text::Id::endStatusColumn)) + "</tr>";
  for (int side : {engine::kBlue, engine::kRed})
    for (const ShipEntry& ship : log.ships[side])
      out += "<tr>" + cell(std::string(sideName(side))) + number(ship.fleetCode) + cell(escapeHtml(ship.name)) +
             cell(std::string(finalStatusName(ship.status, log.reportLanguage)), statusClass(ship.status)) + "</tr>";
  return out + "</table>";
}

}  // namespace

std::string scenarioName(const BattleLog& log) {
  return log.scenarioName.empty() ? std::string(text::get(log.reportLanguage, text::Id::scenarioOfTheSession))
                                  : log.scenarioName;
}

std::string battleHtml(const BattleLog& log, const std::vector<TurnChances>& chances) {
  // Kept unescaped, as the scenario's name may hold markup characters; it is escaped as a whole at
  // each of its two uses, the head's title and the h1.
  std::string title =
      text::fill(log.reportLanguage, text::Id::pageTitle, {std::to_string(log.number), scenarioName(log)});
  // The page's language picks the browser's fonts for its words.
  std::string out = "<!DOCTYPE html>\n<html lang=\"" + std::string(kestra::text::languageCode(log.reportLanguage)) +
                    "\"><head><meta charset=\"utf-8\"><title>" + escapeHtml(title) + "</title><style>" + kStyle +
                    "</style></head><body>";
  out += "<h1>" + escapeHtml(title) + "</h1>";
  out += "<p class=\"outcome\">" + escapeHtml(outcomeLine(log)) + "</p><dl class=\"scenario\">";
  // The six values fill {1} to {6} by position: scenario, era, then nation and ship count of side
  // 0 and of side 1. The text has BLUE at {3} and RED at {5}, so this order must hold. Escaping
  // comes after filling, so it covers the names too.
  out += "<dt>" + std::string(text::get(log.reportLanguage, text::Id::scenarioTerm)) + "</dt><dd>" +
         escapeHtml(text::fillText(text::get(log.reportLanguage, text::Id::scenarioSides),
                                   {scenarioName(log), log.eraLabel, log.nation[0], std::to_string(log.ships[0].size()),
                                    log.nation[1], std::to_string(log.ships[1].size())})) +
         "</dd>";
  out += "<dt>" + std::string(text::get(log.reportLanguage, text::Id::controlModeTerm)) + "</dt><dd>" +
         escapeHtml(controlModeText(log.controlMode, log.reportLanguage)) + "</dd>";
  out += "<dt>" + std::string(text::get(log.reportLanguage, text::Id::seedTerm)) + "</dt><dd>" +
         std::to_string(log.seed) + "</dd></dl>";
  out += charts(log);
  // Called even when chances is empty, which is the default; what then appears is up to
  // winChanceHtml.
  out += winChanceHtml(log, chances);
  out += "<h2>" + std::string(text::get(log.reportLanguage, text::Id::shipsHeading)) + "</h2>" +
         shipTable(log, engine::kBlue) + shipTable(log, engine::kRed);
  out += endList(log);
  return out + "</body></html>\n";
}

}  // namespace kestra::report
