#pragma once
// The nation, class and sister count of a sister group.
#include <optional>
#include <utility>

#include "builder/sister_group.hpp"

namespace kestra::builder {

// The group's nation: the navy's, or one chosen on the nation grid.
void chooseGroupNation(Game& game, SisterGroup& group);

// The class list of the group's class group with the years beside it.
void showClassList(Game& game, const SisterGroup& group);

// The class a click on the class grid chooses, given the nation's range.
std::optional<int> classAt(int x, int y, std::pair<int, int> range);

// The class grid and the sister count; "戻 る" on the count goes back to the grid.
void chooseClassAndSisters(Game& game, SisterGroup& group);

}  // namespace kestra::builder
