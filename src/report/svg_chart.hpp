#pragma once
// A line chart as inline SVG: values by turn, one line a series, with an
// interval band around it where the series has one.
#include <string>
#include <vector>

namespace kestra::report {

struct ChartSeries {
  std::string name{};
  std::string colour{};               // a CSS colour
  std::vector<double> values{};       // one a turn, from the first turn on
  std::vector<double> low{}, high{};  // the band, one a value; none: no band
};

struct ChartAxes {
  std::string title{};
  std::string yTitle{};  // what the values are, with their unit
  std::string xTitle{};
  double top = 0;            // the top of the value axis; 0: the largest value
  std::string tickSuffix{};  // after each number of the value axis ("%")
  std::vector<int> marks{};  // turns marked across the plot
};

// The chart's <svg> element, titled, with its axes and their titles, a legend
// in a row of its own above the plot, and the first turn's number at the left
// end of the turn axis.
std::string svgLineChart(const ChartAxes& axes, int firstTurn, const std::vector<ChartSeries>& series);

// Text made safe inside HTML and SVG.
std::string escapeHtml(const std::string& text);

}  // namespace kestra::report
