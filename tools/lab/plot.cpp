/*
 * Draws a sweep's win rates as one SVG picture, with a panel for each scenario stacked from top to
 * bottom. plotSvg() gives each panel its top edge; panel() picks that scenario's cases, writes the
 * title and the held settings, and lets an Axes turn values and shares into positions for the
 * frame and both sides' curves. A panel grows with the lines the held settings take, so
 * panelHeight() and panel() both go by heldLines() and must stay in step. Every case drawn needs a
 * sweep value.
 */
#include "plot.hpp"
#include "lab_texts.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "glyph_text.hpp"
#include "text_format.hpp"

namespace kestra::lab {

namespace {

// The picture's layout, in SVG units.
constexpr double kWidth = 860;
// The height without the held settings, which add kLineStep a line. The margins leave 860 - 90 -
// 40 = 730 units across and 470 - 96 - 78 = 296 down for the curves.
constexpr double kPanelHeight = 470;
constexpr double kLeft = 90, kRight = 40, kTop = 96, kBottom = 78;
constexpr double kTitleScale = 2, kLabelScale = 1;
constexpr double kGlyphHeight = 16;
constexpr int kPercentStep = 10;
constexpr int kMostXTicks = 16;
constexpr double kBandOpacity = 0.18;
constexpr double kSubtitleTop = 52, kLineStep = 18;
constexpr double kLegendGap = 20;  // from the last subtitle line to the legend
constexpr double kTextMargin = 16;

struct SideStyle {
  labtext::Id label;
  const char* colour;  // the game's text colours blue and red
  int end;             // which BattleEnd is this side's win
};
constexpr std::array<SideStyle, 2> kSides = {
    {{labtext::Id::blueWins, "#0000ff", 0}, {labtext::Id::redWins, "#ff0000", 1}}};

// Maps sweep values and win shares to SVG positions. top is the line of 100 %, not the panel's
// edge, and lowValue must differ from highValue or x() divides by zero. With values 5 to 10, 7
// stands at 90 + 2/5 * 730 = 382.
struct Axes {
  double top = 0;
  double lowValue = 0, highValue = 1;
  double x(double value) const {
    return kLeft + (value - lowValue) / (highValue - lowValue) * (kWidth - kLeft - kRight);
  }
  // SVG counts y downwards, hence 1 - share: a share of 0.5 lies 148 units below top.
  double y(double share) const { return top + (1 - share) * (kPanelHeight - kTop - kBottom); }
  double bottom() const { return y(0); }
};

std::string fill(const char* colour) { return std::string("fill=\"") + colour + "\""; }

std::string frame(const Axes& a, const std::vector<int>& values, const std::string& xLabel) {
  std::string svg;
  for (int p = 0; p <= 100; p += kPercentStep) {
    double y = a.y(p / 100.0);
    svg += formatted("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"1\"/>\n",
                     kLeft, y, kWidth - kRight, y, p == 0 ? "#000000" : "#dddddd");
    svg +=
        glyphText(std::to_string(p) + " %", kLeft - 8, y - kGlyphHeight / 2, kLabelScale, Anchor::End, fill("#000000"));
  }
  svg += formatted("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#000000\"/>\n", kLeft, a.y(1), kLeft,
                   a.bottom());
  // Rounded up so that at most kMostXTicks labels are drawn: 16 values give a step of 1, 17 give
  // 32 / 16 = 2 and so 9 labels.
  std::size_t every = (values.size() + kMostXTicks - 1) / kMostXTicks;
  for (std::size_t i = 0; i < values.size(); i += every) {
    double x = a.x(values[i]);
    svg += formatted("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#000000\"/>\n", x, a.bottom(), x,
                     a.bottom() + 5);
    svg += glyphText(std::to_string(values[i]), x, a.bottom() + 9, kLabelScale, Anchor::Middle, fill("#000000"));
  }
  svg +=
      glyphText(xLabel, (kLeft + kWidth - kRight) / 2, a.bottom() + 34, kLabelScale, Anchor::Middle, fill("#000000"));
  double middle = (a.y(0) + a.y(1)) / 2;
  // Placed at 0, 0 and moved by the transform: the text turns about its own anchor and is then
  // shifted to the axis. A position given directly would be turned about the origin as well.
  svg += glyphText(labtext::get(labtext::Id::winRateAxis), 0, 0, kLabelScale, Anchor::Middle,
                   formatted("fill=\"#000000\" transform=\"translate(%.1f %.1f) rotate(-90)\"", 22.0, middle));
  return svg;
}

std::string sideSeries(const Axes& a, const std::vector<const CaseResult*>& cases, const SideStyle& style) {
  std::string line, upper, lower, dots;
  for (const CaseResult* r : cases) {
    const Proportion& p = r->summary.ends[style.end];
    double x = a.x(*r->studyCase->sweepValue);
    line += formatted("%s%.1f,%.1f", line.empty() ? "" : " ", x, a.y(p.rate));
    upper += formatted("%.1f,%.1f ", x, a.y(p.interval.high));
    // Put in front, so the lower edge runs from right to left. Behind the upper edge it closes the
    // band: for values 5 and 6 the points go 5, 6 above, then 6, 5 below. In the same direction
    // the outline would cross itself.
    lower = formatted("%.1f,%.1f ", x, a.y(p.interval.low)) + lower;
    dots += formatted("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" %s/>\n", x, a.y(p.rate), fill(style.colour).c_str());
    dots += formatted("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"1\"/>\n", x,
                      a.y(p.interval.low), x, a.y(p.interval.high), style.colour);
  }
  // Later shapes cover earlier ones in SVG, so the band comes first and the line and dots lie on
  // it.
  return formatted("<polygon points=\"%s%s\" %s fill-opacity=\"%.2f\"/>\n", upper.c_str(), lower.c_str(),
                   fill(style.colour).c_str(), kBandOpacity) +
         formatted("<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"/>\n", line.c_str(),
                   style.colour) +
         dots;
}

std::string legend(double top) {
  constexpr double kSwatch = 22, kSwatchGap = 6, kItemGap = 28;
  const std::string note(labtext::get(labtext::Id::intervalNote));
  // Adds up the same steps the loop below takes, so the row can be centred before it is drawn; a
  // change to one needs the other.
  double width = glyphTextWidth(note, kLabelScale);
  for (const SideStyle& side : kSides)
    width += kSwatch + kSwatchGap + glyphTextWidth(labtext::get(side.label), kLabelScale) + kItemGap;
  double x = (kWidth - width) / 2;
  std::string svg;
  for (const SideStyle& side : kSides) {
    svg += formatted("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.0f\" height=\"4\" %s/>\n", x, top + 6, kSwatch,
                     fill(side.colour).c_str());
    x += kSwatch + kSwatchGap;
    svg += glyphText(labtext::get(side.label), x, top, kLabelScale, Anchor::Start, fill("#000000"));
    x += glyphTextWidth(labtext::get(side.label), kLabelScale) + kItemGap;
  }
  return svg + glyphText(note, x, top, kLabelScale, Anchor::Start, fill("#555555"));
}

// The settings the study held, as lines that fit the picture's width.
std::vector<std::string> heldLines(const Study& study) {
  std::vector<std::string> lines;
  std::string line(labtext::get(labtext::Id::held));
  bool first = true;
  for (const std::string& item : heldConditions(study.cases.front().conditions, study.swept)) {
    std::string next = line + (first ? "" : "; ") + item;
    // The first item stays beside the heading however wide it is. Later ones move to a new line
    // when the joined text passes 860 - 32 = 828 units; an item is never split.
    if (!first && glyphTextWidth(next, kLabelScale) > kWidth - 2 * kTextMargin) {
      lines.push_back(line + ";");
      next = item;
    }
    line = next;
    first = false;
  }
  lines.push_back(line);
  return lines;
}

// Three held lines make 470 + 54 = 524 units; panel() moves its axes down by the same 54.
double panelHeight(const Study& study) {
  return kPanelHeight + kLineStep * static_cast<double>(heldLines(study).size());
}

std::string panel(const Study& study, const StudyResult& result, std::size_t scenarioIndex, double top) {
  const LabScenario& scenario = study.scenarios[scenarioIndex];
  std::vector<const CaseResult*> cases;
  std::vector<int> values;
  for (const CaseResult& r : result.cases) {
    if (r.studyCase->scenario != scenarioIndex) continue;
    cases.push_back(&r);
    values.push_back(*r.studyCase->sweepValue);
  }
  std::string svg = glyphText(scenario.title + " (" + scenario.label + ")", kWidth / 2, top + 14, kTitleScale,
                              Anchor::Middle, fill("#000000"));
  svg += glyphText(fillLabText(labtext::Id::plotSubtitle,
                               {scenario.navyNames[0], scenario.navyNames[1], std::to_string(study.runs)}) +
                       (result.run.complete ? "" : std::string(labtext::get(labtext::Id::plotIncomplete))),
                   kWidth / 2, top + kSubtitleTop, kLabelScale, Anchor::Middle, fill("#333333"));
  double below = top + kSubtitleTop;
  for (const std::string& line : heldLines(study)) {
    below += kLineStep;
    svg += glyphText(line, kWidth / 2, below, kLabelScale, Anchor::Middle, fill("#333333"));
  }
  // Comes before front() and back(), which need at least one value; the panel then has only its
  // headings.
  if (cases.empty()) return svg;
  const double shift = below - (top + kSubtitleTop);
  // Takes the first and last values as the ends, which counts on the cases coming in rising order.
  Axes axes{top + shift + kTop, static_cast<double>(values.front()), static_cast<double>(values.back())};
  if (axes.lowValue == axes.highValue) {  // a single value stands in the middle
    // A lone 7 gets the range 6 to 8, so x() puts it at 90 + 730 / 2 = 455.
    axes.lowValue -= 1;
    axes.highValue += 1;
  }
  svg += frame(axes, values, displayName(*study.swept));
  for (const SideStyle& side : kSides) svg += sideSeries(axes, cases, side);
  // The 100 % line is at below + 44, so the legend starts 24 units above it and its text, 16 high,
  // clears it.
  svg += legend(below + kLegendGap);
  return svg;
}

}  // namespace

std::string plotSvg(const Study& study, const StudyResult& result) {
  // One height serves every panel, as heldLines() depends on the study and not on the scenario.
  const double height = panelHeight(study) * static_cast<double>(study.scenarios.size());
  std::string svg = formatted(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\">\n"
      "<rect width=\"100%%\" height=\"100%%\" fill=\"#ffffff\"/>\n",
      kWidth, height, kWidth, height);
  for (std::size_t s = 0; s < study.scenarios.size(); ++s)
    svg += panel(study, result, s, panelHeight(study) * static_cast<double>(s));
  return svg + "</svg>\n";
}

}  // namespace kestra::lab
