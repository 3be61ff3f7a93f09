#pragma once
// The names of a sister group's ships: the class's names in order, or names
// the player picks from them one ship at a time.
#include <optional>

#include "shell/prompts.hpp"

#include "builder/sister_group.hpp"

namespace kestra::builder {

// The box of the class's k-th name (1..maxSisters), one under the other.
constexpr shell::Rect nameBox(int k) { return {20, 126 + 30 * k, 200, 152 + 30 * k}; }

// The k-th name box (1..maxSisters) a click on the name list hits.
std::optional<int> nameBoxAt(int x, int y, int maxSisters);

void nameShips(Game& game, const SisterGroup& group);

}  // namespace kestra::builder
