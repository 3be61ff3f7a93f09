#pragma once
// A line chart as inline SVG: whole-number values by turn, one line a series.
#include <string>
#include <vector>

namespace kestra::report {

struct ChartSeries {
  std::string name;
  std::string colour;       // a CSS colour
  std::vector<int> values;  // one a turn, from the first turn on
};

// The chart's <svg> element, titled, with its axes, a legend, and the first
// turn's number at the left end of the turn axis.
std::string svgLineChart(const std::string& title, int firstTurn, const std::vector<ChartSeries>& series);

// Text made safe inside HTML and SVG.
std::string escapeHtml(const std::string& text);

}  // namespace kestra::report
