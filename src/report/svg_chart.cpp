/*
 * Draws a line chart by appending SVG elements to one string. The value range and the number of
 * points are settled first, because the helpers that turn a point and a value into pixels depend
 * on them. Axes, ticks, marks and titles come next, then each series with its band, line and
 * legend entry. Later elements are painted over earlier ones, so the order of the appends matters.
 */
#include "report/svg_chart.hpp"

#include <algorithm>
#include <cmath>

namespace kestra::report {

namespace {

constexpr int kWidth = 480, kHeight = 262;
// The legend has a row of its own between the title and the plot, where no line runs.
constexpr int kTitleBaseline = 18, kLegendTop = 28;
constexpr int kLeft = 76, kRight = 16, kTop = 50, kBottom = 36;
constexpr int kLegendSwatch = 12, kLegendGap = 20;
// About the width of a character of the page's sans-serif text at its size.
constexpr int kLegendCharWidth = 8;
constexpr int kAxisTitleX = 16;
// What the margins leave: 480 - 76 - 16 = 388 wide and 262 - 50 - 36 = 176 high.
constexpr int kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;
constexpr int kTicks = 4;

// Escapes the content itself, so callers pass plain text; the anchor goes in as it is.
std::string text(int x, int y, const std::string& anchor, const std::string& content) {
  return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" text-anchor=\"" + anchor + "\">" +
         escapeHtml(content) + "</text>";
}

}  // namespace

std::string escapeHtml(const std::string& text) {
  std::string out;
  // Each character is replaced once and the result is not read again, so the & of a new entity
  // stays whole. Escaping a text twice would show the entities to the reader.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string svgLineChart(const ChartAxes& axes, int firstTurn, const std::vector<ChartSeries>& series) {
  const std::string& title = axes.title;
  size_t points = 0;
  double top = axes.top;
  for (const ChartSeries& s : series) {
    points = std::max(points, s.values.size());
    // A given top is kept whatever the values are. Otherwise the largest value, rounded up to a
    // whole number, sets it; the bands are not looked at.
    if (axes.top == 0)
      for (double v : s.values) top = std::max(top, std::ceil(v));
  }
  // Keeps the division in y away from 0 when there are no values or all are 0.
  top = std::max(top, 1.0);
  // One point, or none, would give a span of 0 or less, and x divides by it.
  int span = std::max<int>(1, static_cast<int>(points) - 1);
  // Multiplies before the whole-number division to keep precision. With 5 points the span is 4,
  // and point 1 lies at 76 + 388 / 4 = 173.
  auto x = [&](size_t i) { return kLeft + static_cast<int>(i) * kPlotWidth / span; };
  // SVG counts y downwards, so the height is taken off the plot's bottom edge. With a top of 100,
  // a value of 50 lies at 226 - 88 = 138.
  auto y = [&](double v) { return kTop + kPlotHeight - static_cast<int>(std::lround(v * kPlotHeight / top)); };
  auto xy = [&](size_t i, double v) { return std::to_string(x(i)) + "," + std::to_string(y(v)) + " "; };

  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" + std::to_string(kWidth) +
                    "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                    std::to_string(kHeight) + "\" role=\"img\" aria-label=\"" + escapeHtml(title) + "\">";
  out += "<title>" + escapeHtml(title) + "</title>";
  out += text(kWidth / 2, kTitleBaseline, "middle", title);
  out += "<g class=\"axes\" stroke=\"#888\">";
  out += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(kTop) + "\" x2=\"" +
         std::to_string(kLeft) + "\" y2=\"" + std::to_string(kTop + kPlotHeight) + "\"/>";
  out += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(kTop + kPlotHeight) + "\" x2=\"" +
         std::to_string(kLeft + kPlotWidth) + "\" y2=\"" + std::to_string(kTop + kPlotHeight) + "\"/></g>";
  for (int t = 0; t <= kTicks; ++t) {
    // The tick is placed at the rounded number, so label and height agree: with a top of 10 the
    // first step, 2.5, is labelled 3 and drawn at 3.
    long v = std::lround(top * t / kTicks);
    out += text(kLeft - 6, y(static_cast<double>(v)) + 4, "end", std::to_string(v) + axes.tickSuffix);
  }
  int lastTurn = firstTurn + static_cast<int>(points) - 1;
  out += text(kLeft, kTop + kPlotHeight + 16, "middle", std::to_string(firstTurn));
  // With a single point the first turn's number already stands there.
  if (points > 1) out += text(kLeft + kPlotWidth, kTop + kPlotHeight + 16, "middle", std::to_string(lastTurn));
  // Marked turns: a dashed line across the plot and the turn's number above it.
  for (int turn : axes.marks) {
    // Turns outside the chart have no place on it, and a turn before the first would go negative
    // in the cast below.
    if (turn < firstTurn || turn > lastTurn) continue;
    int mx = x(static_cast<size_t>(turn - firstTurn));
    out += "<line class=\"mark\" x1=\"" + std::to_string(mx) + "\" y1=\"" + std::to_string(kTop) + "\" x2=\"" +
           std::to_string(mx) + "\" y2=\"" + std::to_string(kTop + kPlotHeight) +
           "\" stroke=\"#444\" stroke-dasharray=\"3 3\"/>";
    out += text(mx, kTop + kPlotHeight + 16, "middle", std::to_string(turn));
  }
  out += text(kLeft + kPlotWidth / 2, kHeight - 4, "middle", axes.xTitle);
  // The text sits at the origin, is turned there, and is then moved to its place, so the rotation
  // does not swing it away.
  out += "<text x=\"0\" y=\"0\" text-anchor=\"middle\" transform=\"translate(" + std::to_string(kAxisTitleX) + " " +
         std::to_string(kTop + kPlotHeight / 2) + ") rotate(-90)\">" + escapeHtml(axes.yTitle) + "</text>";
  int legendX = kLeft;
  for (const ChartSeries& s : series) {
    if (!s.low.empty()) {
      std::string band;
      // The outline runs along the upper edge to the right and back along the lower edge. Both
      // edges need the same number of values, or the polygon closes askew.
      for (size_t i = 0; i < s.high.size(); ++i) band += xy(i, s.high[i]);
      for (size_t i = s.low.size(); i-- > 0;) band += xy(i, s.low[i]);
      out += "<polygon class=\"band\" fill=\"" + s.colour + "\" fill-opacity=\"0.15\" points=\"" + band + "\"/>";
    }
    std::string pointsText;
    for (size_t i = 0; i < s.values.size(); ++i) pointsText += xy(i, s.values[i]);
    out += "<polyline class=\"series\" fill=\"none\" stroke-width=\"2\" stroke=\"" + s.colour + "\" points=\"" +
           pointsText + "\"><title>" + escapeHtml(s.name) + "</title></polyline>";
    out += "<rect class=\"legend\" x=\"" + std::to_string(legendX) + "\" y=\"" + std::to_string(kLegendTop + 2) +
           "\" width=\"" + std::to_string(kLegendSwatch) + "\" height=\"4\" fill=\"" + s.colour + "\"/>";
    out += text(legendX + kLegendSwatch + 4, kLegendTop + 8, "start", s.name);
    // A name of 9 bytes moves the next entry by 12 + 4 + 72 + 20 = 108.
    legendX += kLegendSwatch + 4 + kLegendCharWidth * static_cast<int>(s.name.size()) + kLegendGap;
  }
  return out + "</svg>";
}

}  // namespace kestra::report
