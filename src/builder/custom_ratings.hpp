#pragma once
// The six rating dialogues of a navy whose ratings are set by hand.
#include "builder/sister_group.hpp"

namespace kestra::builder {

// Firepower, penetration, durability, belt armour, deck armour and movement
// for every ship of the group, each beside the database's figures.
void chooseCustomRatings(Game& game, const SisterGroup& group);

}  // namespace kestra::builder
