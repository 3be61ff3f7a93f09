/*
 * Writes the win chances as an HTML section and as CSV. Both take the same TurnChances, work out
 * the turning points from them and share the wording of events. The page shows percentages in a
 * chart with a list below it, while the CSV keeps shares from 0 to 1 with one row for each turn
 * start.
 */
#include "report/win_chance_report.hpp"

#include <algorithm>
#include <cstdio>

#include "report/csv_cell.hpp"
#include "report/report_texts.hpp"
#include "report/svg_chart.hpp"

namespace kestra::report {

namespace {

constexpr double kPercent = 100;

struct OutcomeStyle {
  text::Id name;
  const char* colour;
};
// Indexed by ChanceOutcome, so the order must follow that enum.
constexpr std::array<OutcomeStyle, kChanceOutcomes> kOutcomes = {
    {{text::Id::blueWinsSeries, "#0000ff"}, {text::Id::redWinsSeries, "#ff0000"}, {text::Id::drawSeries, "#808080"}}};

std::string percentText(double share) {
  char buffer[16];
  // A share of 0.1234 becomes "12.3 %".
  std::snprintf(buffer, sizeof buffer, "%.1f %%", kPercent * share);
  return buffer;
}

std::string shareText(double share) {
  char buffer[16];
  // Four decimals keep a hundredth of a percent: 0.12345678 becomes 0.1235.
  std::snprintf(buffer, sizeof buffer, "%.4f", share);
  return buffer;
}

std::string eventsText(const TurningPoint& p, kestra::text::Language language) {
  std::string events;
  for (const std::string& e : p.events)
    events += (events.empty() ? "" : std::string(text::get(language, text::Id::listSeparator))) + e;
  return events.empty() ? std::string(text::get(language, text::Id::nothingSunk)) : events;
}

std::string pointLine(const TurningPoint& p, kestra::text::Language language) {
  std::string events = eventsText(p, language);
  // The patterns number these values from 1: the turn, blue before and after, red before and
  // after, then the events. Changing the order here means changing the pattern in every language.
  return text::fill(
      language, text::Id::turningPoint,
      {std::to_string(p.turn), percentText(p.before.chances[kBlueWinsChance].share),
       percentText(p.after.chances[kBlueWinsChance].share), percentText(p.before.chances[kRedWinsChance].share),
       percentText(p.after.chances[kRedWinsChance].share), events});
}

}  // namespace

std::string winChanceHtml(const BattleLog& log, const std::vector<TurnChances>& chances) {
  // Without turn starts there is no section at all, and front() below needs at least one.
  if (chances.empty()) return "";
  std::vector<TurningPoint> points = turningPoints(log, chances);
  // The first turn's number stands for all, as a WinChanceRun plays equally many from each state.
  std::string count = std::to_string(chances.front().continuations);
  ChartAxes axes{.title = text::fill(log.reportLanguage, text::Id::chanceChart, {count}),
                 .yTitle = std::string(text::get(log.reportLanguage, text::Id::chanceAxis)),
                 .xTitle = std::string(text::get(log.reportLanguage, text::Id::turnAxis)),
                 .top = kPercent,
                 .tickSuffix = " %"};
  // The marks follow the size of the move, not the turn; the chart takes them in any order.
  for (const TurningPoint& p : points) axes.marks.push_back(p.turn);
  std::vector<ChartSeries> series;
  for (int o = 0; o < kChanceOutcomes; ++o) {
    ChartSeries s{.name = std::string(text::get(log.reportLanguage, kOutcomes[o].name)), .colour = kOutcomes[o].colour};
    for (const TurnChances& t : chances) {
      // Values and band are scaled alike to match the axis top of 100; a share of 0.25 is drawn at
      // 25.
      s.values.push_back(kPercent * t.chances[o].share);
      s.low.push_back(kPercent * t.chances[o].interval.low);
      s.high.push_back(kPercent * t.chances[o].interval.high);
    }
    series.push_back(s);
  }
  // The chart is markup already and escapes its own texts, so it goes in as it is. It gets just
  // the first turn's number and takes the entries as consecutive turns.
  std::string out = "<h2>" + std::string(text::get(log.reportLanguage, text::Id::chanceHeading)) +
                    "</h2><div class=\"charts win-chance\">" + svgLineChart(axes, chances.front().turn, series) +
                    "</div>";
  out += "<p>" + escapeHtml(text::fill(log.reportLanguage, text::Id::chanceNote, {count})) + "</p>";
  out += "<h3>" + std::string(text::get(log.reportLanguage, text::Id::turningPointsHeading)) + "</h3>";
  if (points.empty()) return out + "<p>" + std::string(text::get(log.reportLanguage, text::Id::noTurningPoint)) + "</p>";
  out += "<ol class=\"turning-points\">";
  // The numbers of the ordered list rank the turns by how far the chances moved.
  for (const TurningPoint& p : points) out += "<li>" + escapeHtml(pointLine(p, log.reportLanguage)) + "</li>";
  return out + "</ol>";
}

std::string winChanceCsv(const BattleLog& log, const std::vector<TurnChances>& chances) {
  // The header is written even when there are no chances.
  std::string out = std::string(text::get(log.reportLanguage, text::Id::chanceCsvHeader)) + "\n";
  std::vector<TurningPoint> points = turningPoints(log, chances);
  for (const TurnChances& t : chances) {
    out += std::to_string(t.turn) + "," + std::to_string(t.continuations);
    // Three cells for each outcome, in the order of ChanceOutcome: share, low and high.
    for (const Chance& c : t.chances)
      out += "," + shareText(c.share) + "," + shareText(c.interval.low) + "," + shareText(c.interval.high);
    auto point = std::find_if(points.begin(), points.end(), [&](const TurningPoint& p) { return p.turn == t.turn; });
    // Both branches write three cells, so each row has 2 + 9 + 3 = 14. The events go through
    // csvCell because their text may hold a comma.
    out += point == points.end() ? ",,,"
                                 : ",yes," + shareText(point->moved) + "," + csvCell(eventsText(*point, log.reportLanguage));
    out += "\n";
  }
  return out;
}

}  // namespace kestra::report
