#pragma once
// The builder's opening screens: the era, each navy's nation and ship count,
// and whether a navy's ratings are set by hand.
#include <optional>

namespace kestra {
struct Game;
}

namespace kestra::builder {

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
