#pragma once
// The builder's opening screens: the era, each navy's nation and ship count,
// and whether a navy's ratings are set by hand.
#include <optional>

#include "shell/prompts.hpp"

namespace kestra {
struct Game;
}

namespace kestra::builder {

// The button of era 1..6, one under the other.
constexpr shell::Rect eraBox(int era) { return {240, 192 + 36 * (era - 1), 392, 222 + 36 * (era - 1)}; }
// The box of ship count 1..46: ten a row.
constexpr shell::Rect shipCountBox(int count) {
  const int column = (count - 1) % 10, row = (count - 1) / 10;
  return {98 + 46 * column, 166 + 46 * row, 142 + 46 * column, 202 + 46 * row};
}

// The era a click on the era screen chooses.
std::optional<int> eraAt(int x, int y);
// The ship count a click on the count screen chooses.
std::optional<int> shipCountAt(int x, int y);

// The era screen: sets the scenario's era.
void chooseEra(Game& game);

// One nation or mixed nations, the nation, and the ship count of a navy.
void composeNavy(Game& game, int side);

// The start of a navy's ship entry: its fleet counter and the question whether
// its ratings are set by hand.
void askCustomRatings(Game& game, int side);

}  // namespace kestra::builder
