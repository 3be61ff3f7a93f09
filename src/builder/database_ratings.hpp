#pragma once
// A sister group's ratings taken from the ship database.
#include "builder/sister_group.hpp"

namespace kestra::builder {

// Whether ships of the class enter a scenario of this era with their refit
// durability, deck armour and movement.
bool usesRefitRatings(int classGroup, int era, int classNumber);

// The class's ratings for every ship of the group, the first five stored one
// below the rating, movement as it is.
void applyDatabaseRatings(Game& game, const SisterGroup& group);

}  // namespace kestra::builder
