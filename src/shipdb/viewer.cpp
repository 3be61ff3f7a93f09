#include "shipdb/viewer.hpp"

#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/prompts.hpp"
#include "shipdb/tables.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::shipdb {

namespace {

constexpr int kItemColour = screen::kTextWhite;

// A completion year: a bracketed year has its empty bracket drawn first and
// the digits written over its inside; year 0 shows nothing.
void printYear(Game& game, int row, int year) {
  if (year > 10000) game.screen.printAt(26, row, kItemColour, "(    )");
  if (year > 0) game.screen.printAt(27, row, kItemColour, screen::rightAligned(year % 10000, 4));
}

void showPage(Game& game, int group) {
  screen::Surface& s = game.screen;
  s.clear();
  s.printAt(25, 0, screen::kTextYellow, text::of(game, text::Id::viewerHeading));
  for (int c = 1; c <= kClassesPerGroup; ++c)
    s.printAt(0, c, kItemColour, text::shownName(game, displayLabel(group, c)));
  // Item by item down the page, as the columns fill on screen.
  for (int c = 1; c <= kClassesPerGroup; ++c) printYear(game, c, classDisplay(group, c).year);
  for (int k = 0; k < 6; ++k)
    for (int c = 1; c <= kClassesPerGroup; ++c) s.printAt(5 * k + 36, c, kItemColour, classDisplay(group, c).rating[k]);
  for (int c = 1; c <= kClassesPerGroup; ++c)
    s.printAt(67, c, kItemColour, nationName(game, classDisplay(group, c).nation));
  game.shell.clickPromptPos = {6, 1};
  shell::waitForClick(game);
}

}  // namespace

void showShipDatabase(Game& game) {
  for (int group = 1; group <= kClassGroups; ++group) showPage(game, group);
  game.screen.clear();
}

}  // namespace kestra::shipdb
