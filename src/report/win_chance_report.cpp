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
  std::string_view name;
  const char* colour;
  const char* column;  // of the CSV
};
constexpr std::array<OutcomeStyle, kChanceOutcomes> kOutcomes = {{{text::kBlueWinsSeries, "#0000ff", "blue_wins"},
                                                                  {text::kRedWinsSeries, "#ff0000", "red_wins"},
                                                                  {text::kDrawSeries, "#808080", "draw"}}};

std::string percentText(double share) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f %%", kPercent * share);
  return buffer;
}

std::string shareText(double share) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.4f", share);
  return buffer;
}

std::string eventsText(const TurningPoint& p) {
  std::string events;
  for (const std::string& e : p.events) events += (events.empty() ? "" : std::string(text::kListSeparator)) + e;
  return events.empty() ? std::string(text::kNothingSunk) : events;
}

std::string pointLine(const TurningPoint& p) {
  std::string events = eventsText(p);
  return text::fillText(
      text::kTurningPoint,
      {std::to_string(p.turn), percentText(p.before.chances[kBlueWinsChance].share),
       percentText(p.after.chances[kBlueWinsChance].share), percentText(p.before.chances[kRedWinsChance].share),
       percentText(p.after.chances[kRedWinsChance].share), events});
}

}  // namespace

std::string winChanceHtml(const BattleLog& log, const std::vector<TurnChances>& chances) {
  if (chances.empty()) return "";
  std::vector<TurningPoint> points = turningPoints(log, chances);
  std::string count = std::to_string(chances.front().continuations);
  ChartAxes axes{.title = text::fillText(text::kChanceChart, {count}),
                 .yTitle = std::string(text::kChanceAxis),
                 .xTitle = std::string(text::kTurnAxis),
                 .top = kPercent,
                 .tickSuffix = " %"};
  for (const TurningPoint& p : points) axes.marks.push_back(p.turn);
  std::vector<ChartSeries> series;
  for (int o = 0; o < kChanceOutcomes; ++o) {
    ChartSeries s{.name = std::string(kOutcomes[o].name), .colour = kOutcomes[o].colour};
    for (const TurnChances& t : chances) {
      s.values.push_back(kPercent * t.chances[o].share);
      s.low.push_back(kPercent * t.chances[o].interval.low);
      s.high.push_back(kPercent * t.chances[o].interval.high);
    }
    series.push_back(s);
  }
  std::string out = "<h2>" + std::string(text::kChanceHeading) + "</h2><div class=\"charts win-chance\">" +
                    svgLineChart(axes, chances.front().turn, series) + "</div>";
  out += "<p>" + escapeHtml(text::fillText(text::kChanceNote, {count})) + "</p>";
  out += "<h3>" + std::string(text::kTurningPointsHeading) + "</h3>";
  if (points.empty()) return out + "<p>" + std::string(text::kNoTurningPoint) + "</p>";
  out += "<ol class=\"turning-points\">";
  for (const TurningPoint& p : points) out += "<li>" + escapeHtml(pointLine(p)) + "</li>";
  return out + "</ol>";
}

std::string winChanceCsv(const BattleLog& log, const std::vector<TurnChances>& chances) {
  std::string out = "turn,continuations";
  for (const OutcomeStyle& o : kOutcomes)
    out += std::string(",") + o.column + "," + o.column + "_low," + o.column + "_high";
  out += ",turning_point,moved,events\n";
  std::vector<TurningPoint> points = turningPoints(log, chances);
  for (const TurnChances& t : chances) {
    out += std::to_string(t.turn) + "," + std::to_string(t.continuations);
    for (const Chance& c : t.chances)
      out += "," + shareText(c.share) + "," + shareText(c.interval.low) + "," + shareText(c.interval.high);
    auto point = std::find_if(points.begin(), points.end(), [&](const TurningPoint& p) { return p.turn == t.turn; });
    out += point == points.end() ? ",,," : ",yes," + shareText(point->moved) + "," + csvCell(eventsText(*point));
    out += "\n";
  }
  return out;
}

}  // namespace kestra::report
