/*
 * Fills in a sister group's nation, class group, class number and number of further sisters
 * through a chain of screens. chooseGroupNation has to come first, because the class list, the
 * class grid and the record lookups all depend on the class group it derives from the nation.
 * chooseClassAndSisters then alternates between the grid and the sister count until a count is
 * taken. The hit tests state their bounds apart from classBox and sisterBox, so a moved box needs
 * both changed.
 */
#include "builder/class_choice.hpp"

#include <algorithm>
#include <string>

#include "builder/builder_widgets.hpp"
#include "builder/nation_grid.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shipdb/tables.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::builder {

namespace {

// The answer of the sister screen when the player goes back to the class grid.
constexpr int kBackToClasses = -1;

// Boxes are placed by the class's number in the whole class group, not by its place in the
// nation's range, so a range starting at class 10 leaves the first nine places empty.
void drawClassGrid(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  auto [first, last] = shipdb::nationClassRange(group.nation);
  for (int n = first; n <= last; ++n) {
    const shell::Rect box = classBox(n);
    labelledBox(game, box.left, box.top, box.right, box.bottom, box.left + 7, box.top + 6,
                text::shownName(game, shipdb::shortClassName(group.classGroup, n)), 1, 1);
  }
  s.blanks(4, 5, 6);
  s.printAt(7, 5, screen::kTextYellow, screen::rightAligned(group.first, 2));
  s.printAt(10, 5, screen::kTextYellow, text::of(game, text::Id::classQuestion));
}

void chooseClass(Game& game, SisterGroup& group) {
  screen::Surface& s = game.screen;
  drawClassGrid(game, group);
  std::pair<int, int> range = shipdb::nationClassRange(group.nation);
  group.classNumber = shell::waitForChoice(game, [&](int x, int y) { return classAt(x, y, range); });
  // The cleared area spans the three columns of classBox and makes room for the ship names.
  s.fillBox(10, 146, 352, 428, screen::kDrawingBlack);
  const shipdb::ClassRecord& record = shipdb::classRecord(game, group.classGroup, group.classNumber);
  for (int k = 1; k <= record.maxSisters; ++k) {
    s.locate(3, k + 8);
    s.printNumber(k);
    s.printAt(6, k + 8, screen::kTextYellow, shipdb::classShipName(game, group.classGroup, group.classNumber, k));
  }
}

// The number of further sisters, or kBackToClasses.
int chooseSisterCount(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  int count = sideShipCount(game, group.side);
  int maxSisters = shipdb::classRecord(game, group.classGroup, group.classNumber).maxSisters;
  s.printAt(18, 5, screen::kTextYellow, text::of(game, text::Id::sisterCountQuestion));
  // The group's first ship counts too: with first 5 of 7 ships, 7 + 1 - 5 = 3 boxes are drawn,
  // unless the class has fewer sisters.
  int boxes = std::min(maxSisters, count + 1 - group.first);
  for (int i = 0; i < boxes; ++i) {
    const shell::Rect box = sisterBox(i + 1);
    labelledBox(game, box.left, box.top, box.right, box.bottom, box.left - 1, box.top + 10,
                screen::scaledNumberText(i + 1), 2, 1);
  }
  const shell::Rect& back = kSisterBackBox;
  labelledBox(game, back.left, back.top, back.right, back.bottom, back.left + 27, back.top + 10,
              text::of(game, text::Id::classBack), 1, 1);
  int further = shell::waitForChoice(game, [&](int x, int y) -> std::optional<int> {
    if (x > 314 || x < 220) return std::nullopt;
    if (349 < y && y < 387) return kBackToClasses;
    std::optional<int> row = bandIndex(y, 166, 202, 46, 4);
    if (!row) return std::nullopt;
    // e counts the ships beyond the group's first, so box 1 yields 0, and the second column adds
    // 4. The check below repeats the limits of the drawn boxes, so a click on an empty place is
    // not taken.
    int e = *row + (x > 267 ? 4 : 0);
    if (group.first + e > count || e + 1 > maxSisters) return std::nullopt;
    return e;
  });
  s.blanks(18, 5, 22);
  s.fillBox(220, 166, 314, 386, screen::kDrawingBlack);
  return further;
}

}  // namespace

void chooseGroupNation(Game& game, SisterGroup& group) {
  screen::Surface& s = game.screen;
  engine::SideState& navy = game.battle.sides[group.side];
  if (!game.builder.mixedNations[group.side]) {
    group.nation = navy.sideNation;
  } else {
    s.clear();
    writeTotalsLine(game, group.side);
    drawNationGrid(game);
    s.printAt(7, 5, screen::kTextYellow,
              screen::rightAligned(group.first, 2) + text::of(game, text::Id::shipNationQuestion));
    group.nation = waitForNation(game);
    s.blanks(7, 5, 50);
    s.fillBox(150, 154, 506, 410, screen::kDrawingBlack);
  }
  navy.ships[group.first].nation = group.nation;
  group.classGroup = shipdb::nationClassGroup(group.nation);
}

void showClassList(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  auto [first, last] = shipdb::nationClassRange(group.nation);
  for (int row = 1; row <= 23; ++row) s.blanks(45, row, 34);
  for (int n = 1; n <= shipdb::kClassesPerGroup; ++n)
    s.printAt(48, n, n >= first && n <= last ? screen::kTextYellow : screen::kTextBlue,
              text::shownName(game, shipdb::classLabel(group.classGroup, n)));
  for (int row = 10; row <= 23; ++row) s.blanks(15, row, 30);
  for (int row = 1; row <= 22; ++row) s.blanks(74, row, 6);
  s.blanks(74, 23, 5);
  for (int n = 1; n <= shipdb::kClassesPerGroup; ++n) {
    int year = shipdb::classRecord(game, group.classGroup, n).classYear;
    // A year above 10000 is shown in brackets, the year written inside them.
    if (year > 10000) s.printAt(74, n, screen::kTextYellow, "(    )");
    // 11921 prints 1921 between the brackets, which go first because their blanks would wipe the
    // year. Zero or less leaves the place empty.
    if (year > 0) s.printAt(75, n, screen::kTextYellow, std::to_string(year > 10000 ? year - 10000 : year));
  }
}

std::optional<int> classAt(int x, int y, std::pair<int, int> range) {
  if (y > 428 || y < 146 || x > 352 || x < 10) return std::nullopt;
  std::optional<int> row = bandIndex(y, 145, 177, 36, 8);
  if (!row) return std::nullopt;
  // A click at (130, 200) is row 1 of the second column, so 1 + 9 = 10. A gap between columns
  // counts for the column on its left.
  int n = *row + (x > 240 ? 17 : x > 123 ? 9 : 1);
  if (n < range.first || n > range.second) return std::nullopt;
  return n;
}

void chooseClassAndSisters(Game& game, SisterGroup& group) {
  for (;;) {
    chooseClass(game, group);
    int further = chooseSisterCount(game, group);
    // Going back leaves further untouched and repeats the class question, which overwrites
    // classNumber.
    if (further != kBackToClasses) {
      group.further = further;
      return;
    }
  }
}

}  // namespace kestra::builder
