#include "builder/database_ratings.hpp"

#include "game.hpp"
#include "shipdb/tables.hpp"

namespace kestra::builder {

bool usesRefitRatings(int classGroup, int era, int classNumber) {
  auto within = [](int v, int low, int high) { return v >= low && v <= high; };
  switch (classGroup) {
    case 1:
      // Kept as the rule is written, which names classes 9 to 11, although
      // the refit figures are those of classes 7 to 10: 長門 and 伊勢 keep
      // their first ratings in every era, as every scenario built so far has them.
      return era >= 5 && within(classNumber, 9, 11);
    case 2: return era == 6 && within(classNumber, 8, 9);
    case 3: return era >= 5 && within(classNumber, 11, 13);
    case 5: return era >= 5 && classNumber == 10;
    default:  // Germany's group has no refitted classes
      return false;
  }
}

void applyDatabaseRatings(Game& game, const SisterGroup& group) {
  const shipdb::ClassRecord& c = shipdb::classRecord(game, group.classGroup, group.classNumber);
  for (int ship = group.first; ship <= group.last(); ++ship) {
    engine::ShipRecord& r = game.battle.sides[group.side].ships[ship];
    r.firepower = c.firepower - 1;
    r.penetration = c.penetration - 1;
    r.durability = (group.refitted ? c.refitDurability : c.durability) - 1;
    r.beltArmour = c.beltArmour - 1;
    r.deckArmour = (group.refitted ? c.refitDeckArmour : c.deckArmour) - 1;
    r.movement = group.refitted ? c.refitMovement : c.movement;
  }
}

}  // namespace kestra::builder
