#pragma once
// The nation, class and sister count of a sister group.
#include <optional>
#include <utility>

#include "shell/prompts.hpp"

#include "builder/sister_group.hpp"

namespace kestra::builder {

// The group's nation: the navy's, or one chosen on the nation grid.
void chooseGroupNation(Game& game, SisterGroup& group);

// The class list of the group's class group with the years beside it.
void showClassList(Game& game, const SisterGroup& group);

// The box of class 1..n of a class group: eight a column.
constexpr shell::Rect classBox(int classNumber) {
  const int column = (classNumber - 1) / 8, row = (classNumber - 1) % 8;
  return {10 + 116 * column, 146 + 36 * row, 120 + 116 * column, 176 + 36 * row};
}
// The box of a sister count 1..n: four a column.
constexpr shell::Rect sisterBox(int ships) {
  const int column = (ships - 1) / 4, row = (ships - 1) % 4;
  return {220 + 50 * column, 166 + 46 * row, 264 + 50 * column, 202 + 46 * row};
}
// "戻 る" under the sister counts: back to the class grid.
inline constexpr shell::Rect kSisterBackBox{220, 350, 314, 386};

// The class a click on the class grid chooses, given the nation's range.
std::optional<int> classAt(int x, int y, std::pair<int, int> range);

// The class grid and the sister count; "戻 る" on the count goes back to the grid.
void chooseClassAndSisters(Game& game, SisterGroup& group);

}  // namespace kestra::builder
