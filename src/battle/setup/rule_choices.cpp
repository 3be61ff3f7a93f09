#include <algorithm>
#include <array>
#include <string>

#include "battle/setup/setup_screens.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "text/texts.hpp"

namespace kestra::setup {

namespace {

// A choice screen: boxes 48 pixels wide on a 50-pixel pitch, rows on a
// 30-pixel pitch, filled left to right and top to bottom.
struct ChoiceGrid {
  int questionRow;  // where "いくつにしますか ?" stands
  int left, top;    // the first box's top-left corner
  int count, columns;
  int boxHeight;
  int deadBand;  // pixels at each side of a box that do not react
  int labelDy;
  std::array<int, 3> labelDx;  // by the label's number of digits, so that it stands centred
  int (*value)(int index);

  int rows() const { return (count + columns - 1) / columns; }
  int right() const { return left + 50 * (columns - 1) + 48; }
  int bottom() const { return top + 30 * (rows() - 1) + boxHeight; }
};

int fromZero(int index) { return index; }
int fromOne(int index) { return index + 1; }
// 1..5, then 10, 20, ..., 200.
int salvoCount(int index) { return index < 5 ? index + 1 : 10 * (index - 4); }

// In item order. The one-row screens react over the whole box width; the
// larger grids only in the middle 29 pixels of each box.
constexpr std::array<ChoiceGrid, kRuleItemCount> kGrids = {{
    {8, 400, 180, 4, 4, 30, 0, 6, {0, 0, 0}, fromZero},
    {11, 390, 234, 5, 5, 30, 0, 6, {0, 0, 0}, fromOne},
    {14, 390, 280, 20, 5, 26, 10, 4, {2, -6, 0}, fromOne},
    {14, 390, 284, 25, 5, 26, 10, 4, {2, -8, -16}, salvoCount},
    {19, 390, 374, 10, 5, 26, 10, 4, {2, -6, 0}, fromOne},
}};

const ChoiceGrid& gridOf(RuleItem item) { return kGrids[static_cast<int>(item)]; }

}  // namespace

std::optional<int> ruleValueAt(RuleItem item, int x, int y) {
  const ChoiceGrid& g = gridOf(item);
  if (x < g.left || x > g.right() || y < g.top || y > g.bottom()) return std::nullopt;
  int offset = (x - g.left) % 50;
  if (offset < g.deadBand || offset > 48 - g.deadBand) return std::nullopt;
  // The gap between two rows counts for the row above, except its lowest line.
  int row = y < g.top + 29 ? 0 : (y - g.top - 29) / 30 + 1;
  row = std::min(row, g.rows() - 1);
  return g.value(row * g.columns + (x - g.left) / 50);
}

std::vector<int> ruleChoices(RuleItem item) {
  const ChoiceGrid& g = gridOf(item);
  std::vector<int> values;
  for (int i = 0; i < g.count; ++i) values.push_back(g.value(i));
  return values;
}

int chooseRuleValue(Game& game, RuleItem item) {
  screen::Surface& s = game.screen;
  const ChoiceGrid& g = gridOf(item);
  s.fillBox(470, 170, 560, 424, screen::kDrawingBlack);
  s.printAt(50, g.questionRow, screen::kTextWhite, text::of(game, text::Id::ruleValueQuestion));
  for (int i = 0; i < g.count; ++i) {
    int x = g.left + 50 * (i % g.columns);
    int y = g.top + 30 * (i / g.columns);
    s.button(x, y, x + 48, y + g.boxHeight);
    std::string label = screen::scaledNumberText(g.value(i));
    s.scaledText(x + g.labelDx[label.size() - 2], y + g.labelDy, label, 2, 1, screen::kDrawingYellow);
  }
  return shell::waitForChoice(game, [item](int x, int y) { return ruleValueAt(item, x, y); });
}

}  // namespace kestra::setup
