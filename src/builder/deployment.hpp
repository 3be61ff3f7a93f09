#pragma once
// Placing a sister group on the sea: a new fleet by the player on the
// deployment map, a group that joins a fleet astern of the ship before it.
#include <optional>

#include "battle/engine/hex_map.hpp"
#include "builder/sister_group.hpp"
#include "shell/prompts.hpp"

namespace kestra::builder {

// A cell as the player names it: row 1..32 from the bottom, column 1..40
// from the left, code = 100*row + column. A click on the map's outermost
// pixels can give row 0 or column 0 or 41.
struct DeploymentCell {
  int row = 0;
  int column = 0;
  int code = 0;
};

// The middle of a deployment cell, where a click names it; the mark of a
// chosen cell covers it.
constexpr shell::Point deploymentCellPoint(int row, int column) {
  return {10 * column - 5 * (row % 2), 12 * (32 - row) + 22};
}

// The cell a click on the deployment map names; nothing off the map.
std::optional<DeploymentCell> deploymentCellAt(int x, int y);
// The map cell of a deployment cell.
engine::Cell mapCellOf(const DeploymentCell& cell);
// The cell one step against the heading from the ship ahead.
engine::Cell asternOf(engine::Cell ahead, engine::Heading heading);
// The box of a heading round the rose.
shell::Rect headingBox(engine::Heading heading);
// The heading a click on the heading boxes chooses.
std::optional<engine::Heading> headingAt(int x, int y);

void deployGroup(Game& game, const SisterGroup& group);

}  // namespace kestra::builder
