#include "battle/engine/resolution.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "battle/engine/hex_map.hpp"
#include "gunnery_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using gunnery_test::face;
using gunnery_test::GunneryBattle;

// BLUE 1 stands at (40, 15) heading west (1); the cells of RED 1 used below,
// all abeam of BLUE 1 unless named otherwise.
constexpr Cell kFirer{40, 15};
constexpr Cell kPointBlank{41, 16};  // L 2, |dy| 1
constexpr Cell kShort{41, 17};       // L 3, |dy| 2
constexpr Cell kMedium{40, 21};      // L 6, |dy| 6
constexpr Cell kLong{40, 26};        // |dy| 11

struct ModifierCase {
  const char* what;
  int heading;
  Cell target;
  int expected;
};

TEST(GunneryModifier, RangeAndBearing) {
  const ModifierCase cases[] = {
      {"heading 1, dead ahead at long range", 1, {18, 15}, -2},
      {"heading 1, on the beam at point-blank", 1, kPointBlank, +1},
      {"heading 1, on the beam at short range", 1, kShort, +1},
      {"heading 3, due west at medium range", 3, {30, 15}, 0},
      {"heading 1, dead ahead at short range", 1, {44, 15}, 0},
      {"heading 1, on the beam at long range", 1, kLong, -1},
      {"heading 4, astern at medium range", 4, {30, 15}, -1},
      {"heading 2, along its axis at medium range", 2, {37, 12}, -1},
      {"heading 1, on the beam at medium range", 1, kMedium, 0},
  };
  for (const ModifierCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShipRecord firer, target;
    firer.x = kFirer.x, firer.y = kFirer.y, firer.heading = headingOfNumber(c.heading);
    target.x = c.target.x, target.y = c.target.y;
    EXPECT_EQ(gunneryModifier(firer, target), c.expected);
  }
}

// BLUE 1 (firepower 4, penetration 2) fires at RED 1 (durability 4, belt 2,
// deck 6). Abeam at medium range (m = 0) a belt hit gives R = roll and
// D = 11 - roll, a deck hit R = 4 + roll and D = 7 - roll.
struct SalvoBattle : GunneryBattle {
  SalvoBattle() : GunneryBattle(2, 2) {
    place(kBlue, 1, kFirer.x, kFirer.y, 1);
    ship(kRed, 1).deckArmour = 6;
    aim(kBlue, 1, 1, 7);
  }
  void aim(int side, int firer, int target, int hitValue) {
    gun(side, firer).target = target;
    game.battle.sides[side].hitValue[firer] = hitValue;
  }
  void putTarget(Cell cell) { place(kRed, 1, cell.x, cell.y, 1); }
  // BLUE 2 on BLUE 1's cell, aiming at RED 1 with the same hit value.
  void addSecondFirer() {
    place(kBlue, 2, kFirer.x, kFirer.y, 1);
    aim(kBlue, 2, 1, 7);
  }
};

struct SalvoCase {
  const char* what;
  Cell target;
  int hitValue;
  std::vector<double> numbers;  // hit dice, armour choice if drawn, armour dice, critical draw if any
  int status;                   // RED 1's status after the salvo
};

TEST(Salvo, EachBranchOfTheResolution) {
  const SalvoCase cases[] = {
      {"dice above the hit value miss", kMedium, 7, {face(4), face(4)}, 2},
      {"hit value 0 never hits", kMedium, 0, {face(1), face(1)}, 2},
      {"dice equal to the hit value hit", kMedium, 7, {face(3), face(4), 0.5, face(3), face(4)}, 1},
      {"hit value 12 always hits", kMedium, 12, {face(6), face(6), 0.5, face(2), face(3)}, -1},
      {"hit value 13 hits as well", kMedium, 13, {face(6), face(6), 0.5, face(2), face(3)}, -1},
      {"medium range: the deck when 30r > 20", kMedium, 7, {face(1), face(1), 0.7, face(2), face(3)}, 2},
      {"medium range: the belt otherwise", kMedium, 7, {face(1), face(1), 0.66, face(2), face(3)}, -1},
      // Long range abeam: m = -1, belt D = 10 - roll, deck D = 6 - roll.
      {"long range: the deck when 30r > 10", kLong, 7, {face(1), face(1), 0.34, face(2), face(3)}, 2},
      {"long range: the belt otherwise", kLong, 7, {face(1), face(1), 0.32, face(2), face(3)}, -1},
      // Short range: the belt, nothing drawn for it; m = +1, D = 12 - roll.
      {"short range: always the belt", kShort, 7, {face(1), face(1), face(4), face(4)}, 1},
      // Point-blank: the belt counts one less, R = roll - 1, D = 13 - roll.
      {"point-blank: belt one thinner", kPointBlank, 7, {face(1), face(1), face(4), face(5)}, 1},
      {"damage value equal to durability damages", kMedium, 7, {face(1), face(1), 0.5, face(3), face(4)}, 1},
      {"damage value one more sinks", kMedium, 7, {face(1), face(1), 0.5, face(3), face(3)}, -1},
      {"damage value one less does nothing", kMedium, 7, {face(1), face(1), 0.5, face(4), face(4)}, 2},
      {"critical hit that sinks", kMedium, 7, {face(1), face(1), 0.5, face(1), face(2), 0.49}, -1},
      {"critical hit that damages", kMedium, 7, {face(1), face(1), 0.5, face(1), face(2), 0.5}, 1},
  };
  for (const SalvoCase& c : cases) {
    SCOPED_TRACE(c.what);
    SalvoBattle b;
    b.putTarget(c.target);
    b.aim(kBlue, 1, 1, c.hitValue);
    b.game.random.script(c.numbers);
    fireSalvo(b.game, kBlue, 1);
    EXPECT_EQ(b.ship(kRed, 1).status, c.status);
    EXPECT_EQ(b.game.random.scriptedUsed(), c.numbers.size());
    EXPECT_EQ(b.gun(kBlue, 1).salvosFired, 1);
  }
}

// Hits are tallied for the firer and the target, whatever the hit does;
// a miss counts for neither.
TEST(Salvo, HitsAreTalliedForFirerAndTarget) {
  SalvoBattle b;
  b.putTarget(kMedium);
  b.aim(kBlue, 1, 1, 7);
  b.game.random.script({face(1), face(1), 0.5, face(4), face(4),  // a hit that does nothing
                        face(6), face(6)});                       // 12 misses hit value 7
  fireSalvo(b.game, kBlue, 1);
  fireSalvo(b.game, kBlue, 1);
  EXPECT_EQ(b.ship(kRed, 1).status, 2);
  EXPECT_EQ(b.game.battle.sides[kBlue].hitsScored[1], 1);
  EXPECT_EQ(b.game.battle.sides[kRed].hitsTaken[1], 1);
  EXPECT_EQ(b.game.battle.sides[kBlue].hitsTaken[1], 0);
  EXPECT_EQ(b.game.battle.sides[kRed].hitsScored[1], 0);
}

TEST(Salvo, NoTargetNoSalvo) {
  SalvoBattle b;
  b.aim(kBlue, 1, 0, 7);
  b.game.random.script({face(1), face(1)});
  fireSalvo(b.game, kBlue, 1);
  EXPECT_EQ(b.gun(kBlue, 1).salvosFired, 0);
  EXPECT_EQ(b.game.random.scriptedUsed(), 0u);
}

TEST(Salvo, DamageLowersStatusByOne) {
  SalvoBattle b;
  b.putTarget(kMedium);
  b.ship(kRed, 1).status = 1;
  b.game.random.script({face(1), face(1), 0.5, face(3), face(4)});
  fireSalvo(b.game, kBlue, 1);
  EXPECT_EQ(b.ship(kRed, 1).status, 0);
}

// Point-blank against belt 3 with penetration 4: R = 3 - 1 - 4 + roll, so
// rolls of 2..5 are critical. Firepower 0 against durability 9 does nothing
// unless the hit is critical; the critical draw 0.9 damages.
TEST(Salvo, CriticalHitsAtPointBlankAgainstBeltThree) {
  for (int roll = 2; roll <= 12; ++roll) {
    SCOPED_TRACE(roll);
    SalvoBattle b;
    b.putTarget(kPointBlank);
    b.ship(kBlue, 1).penetration = 4;
    b.ship(kBlue, 1).firepower = 0;
    b.ship(kRed, 1).beltArmour = 3;
    b.ship(kRed, 1).durability = 9;
    int first = roll <= 7 ? 1 : roll - 6;
    bool critical = roll <= 5;
    std::vector<double> numbers{face(1), face(1), face(first), face(roll - first)};
    if (critical) numbers.push_back(0.9);
    b.game.random.script(numbers);
    fireSalvo(b.game, kBlue, 1);
    EXPECT_EQ(b.ship(kRed, 1).status, critical ? 1 : 2);
    EXPECT_EQ(b.game.random.scriptedUsed(), numbers.size());
  }
}

struct CriticalCase {
  int era, nation;
  double r;
  bool sinks;
};

TEST(Salvo, CriticalHitRuleOfNineteenSixteenToTwenty) {
  const CriticalCase cases[] = {
      {3, 3, 0.66, true}, {3, 3, 0.67, false},  // British: two times in three
      {3, 4, 0.33, true}, {3, 4, 0.34, false},  // German: one time in three
      {3, 5, 0.49, true}, {3, 5, 0.50, false},  // any other nation: one in two
      {2, 3, 0.49, true}, {2, 3, 0.60, false},  // any other era
      {4, 4, 0.49, true}, {4, 4, 0.50, false},
  };
  for (const CriticalCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "era " << c.era << " nation " << c.nation << " r " << c.r);
    SalvoBattle b;
    b.putTarget(kMedium);
    b.game.battle.era = c.era;
    b.ship(kRed, 1).nation = c.nation;
    b.game.random.script({face(1), face(1), 0.5, face(1), face(1), c.r});  // R = 2: critical
    fireSalvo(b.game, kBlue, 1);
    EXPECT_EQ(b.ship(kRed, 1).status, c.sinks ? -1 : 1);
  }
}

TEST(Salvo, HitFrequencyFollowsTheTwoDiceTable) {
  // Ways of throwing 2..12 or less with two dice, out of 36.
  const int cumulative[13] = {0, 0, 1, 3, 6, 10, 15, 21, 26, 30, 33, 35, 36};
  for (int hitValue = 2; hitValue <= 12; ++hitValue) {
    SCOPED_TRACE(hitValue);
    SalvoBattle b;
    b.putTarget(kShort);
    b.ship(kBlue, 1).penetration = 20;  // every hit is critical and harms the target
    b.aim(kBlue, 1, 1, hitValue);
    int hits = 0, salvos = 0;
    for (unsigned seed = 1; seed <= 50; ++seed) {
      b.game.random.seed(seed);
      for (int n = 0; n < 400; ++n, ++salvos) {
        b.ship(kRed, 1).status = 2;
        fireSalvo(b.game, kBlue, 1);
        if (b.ship(kRed, 1).status != 2) ++hits;
      }
    }
    EXPECT_NEAR(static_cast<double>(hits) / salvos, cumulative[hitValue] / 36.0, 0.015);
  }
}

TEST(Resolution, MutualSinking) {
  SalvoBattle b;
  b.putTarget(kMedium);  // RED 1 sees BLUE 1 abeam at medium range too
  b.aim(kRed, 1, 1, 7);
  b.ship(kBlue, 1).deckArmour = 6;
  b.game.random.script({face(1), face(1), 0.5, face(2), face(3),    // BLUE 1 sinks RED 1
                        face(1), face(1), 0.5, face(2), face(3)});  // and RED 1 still fires
  resolveSalvos(b.game);
  for (int side : {kBlue, kRed}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(b.ship(side, 1).status, 0);
    EXPECT_EQ(b.gun(side, 1).salvosFired, 1);
  }
}

TEST(Resolution, BlueFiresFirstInIndexOrder) {
  SalvoBattle b;
  b.putTarget(kMedium);
  b.addSecondFirer();
  b.aim(kRed, 1, 1, 7);
  b.game.random.script({face(1), face(1), 0.5, face(3), face(4),  // BLUE 1: damage
                        face(4), face(4),                         // BLUE 2: miss
                        face(6), face(6)});                       // RED 1: miss
  resolveSalvos(b.game);
  EXPECT_EQ(b.ship(kRed, 1).status, 1);
  EXPECT_EQ(b.ship(kBlue, 1).status, 2);
  EXPECT_EQ(b.game.random.scriptedUsed(), 9u);
}

TEST(Resolution, FireIsSimultaneous) {
  // RED 1 is damaged by BLUE 1 first, yet fires with its firepower 4 from
  // before the resolution: D = 7 + 4 - 7 = 4 damages BLUE 1.
  SalvoBattle b;
  b.putTarget(kMedium);
  b.aim(kRed, 1, 1, 7);
  b.game.random.script({face(1), face(1), 0.5, face(3), face(4), face(1), face(1), 0.5, face(3), face(4)});
  resolveSalvos(b.game);
  for (int side : {kBlue, kRed}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(b.ship(side, 1).status, 1);
    EXPECT_EQ(b.ship(side, 1).firepower, 3);
    EXPECT_EQ(b.ship(side, 1).movement, 2);
  }
}

TEST(Resolution, ShipDamagedTwiceSinksAndKeepsItsRatings) {
  SalvoBattle b;
  b.putTarget(kMedium);
  b.addSecondFirer();
  b.ship(kRed, 1).firepower = 3;  // lowered by a collision earlier
  b.ship(kRed, 1).movement = 2;
  b.game.random.script({face(1), face(1), 0.5, face(3), face(4), face(1), face(1), 0.5, face(3), face(4)});
  resolveSalvos(b.game);
  EXPECT_EQ(b.ship(kRed, 1).status, 0);
  EXPECT_EQ(b.ship(kRed, 1).firepower, 3);
  EXPECT_EQ(b.ship(kRed, 1).movement, 2);
}

struct UpdateCase {
  int status, firepower, movement;  // before; start values are 5 and 4
  int afterStatus, afterFirepower, afterMovement;
};

TEST(UpdateAfterSalvos, ReductionsAreMeasuredFromTheStart) {
  const UpdateCase cases[] = {
      {1, 2, 1, 1, 4, 3},                                // damaged: one below the start, whatever it was
      {1, 4, 3, 1, 4, 3},                                // damaged in an earlier turn: no further loss
      {-1, 2, 1, 0, 5, 4},                               // sunk in this resolution: start values
      {-3, 4, 3, 0, 5, 4},                               // sunk, then hit again
      {-49, 4, 3, 0, 5, 4},     {-50, 2, 1, -50, 2, 1},  // removed from play: skipped
      {-100, 2, 1, -100, 2, 1}, {0, 4, 3, 0, 4, 3},      // sunk by a second damage: keeps its values
      {2, 3, 2, 2, 3, 2},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.status);
    GunneryBattle b(1, 1);
    ShipRecord& s = b.ship(kRed, 1);
    s.startFirepower = 5;
    s.startMovement = 4;
    s.status = c.status;
    s.firepower = c.firepower;
    s.movement = c.movement;
    updateAfterSalvos(b.game);
    EXPECT_EQ(s.status, c.afterStatus);
    EXPECT_EQ(s.firepower, c.afterFirepower);
    EXPECT_EQ(s.movement, c.afterMovement);
  }
}

struct EffectCase {
  const char* what;
  Cell target;
  int firepower, penetration;  // firer
  int durability, belt, deck;  // target
  int expected;
};

TEST(EffectChance, BeltAndDeckWeightedByRange) {
  const EffectCase cases[] = {
      // Critical thresholds only: belt 3 + P - 4 = 3 (8 %), deck 3 + P - 0 = 7 (58 %).
      {"short range: the belt alone", kShort, 0, 4, 20, 4, 0, 8},
      {"point-blank adds one", kPointBlank, 0, 4, 20, 4, 0, 17},
      {"medium range: belt twice, deck once", kMedium, 0, 4, 20, 4, 0, 24},
      {"long range: deck twice, belt once", kLong, 0, 4, 20, 4, 0, 41},
      // Effect threshold 7 + 2 + 0 + 0 + 0 - 4 = 5 (28 %): no armour term.
      {"effect threshold, thick armour", kMedium, 2, 0, 4, 4, 4, 28},
      {"effect threshold, no armour", kMedium, 2, 0, 4, 0, 0, 28},
      {"limited to 12", kMedium, 9, 4, 0, 0, 0, 100},
      {"limited to 2", kMedium, 0, 0, 20, 20, 20, 3},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.what);
    GunneryBattle b(1, 1);
    ShipRecord& firer = b.place(kBlue, 1, kFirer.x, kFirer.y, 1);
    ShipRecord& target = b.place(kRed, 1, c.target.x, c.target.y, 1);
    firer.firepower = c.firepower;
    firer.penetration = c.penetration;
    target.durability = c.durability;
    target.beltArmour = c.belt;
    target.deckArmour = c.deck;
    EXPECT_EQ(effectChance(b.game, firer, target), c.expected);
  }
}

}  // namespace
}  // namespace kestra::engine
