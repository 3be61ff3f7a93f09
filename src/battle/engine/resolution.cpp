#include "battle/engine/resolution.hpp"

#include <algorithm>
#include <optional>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/hex_map.hpp"
#include "game.hpp"

namespace kestra::engine {

int gunneryModifier(const ShipRecord& firer, const ShipRecord& target) {
  RangeBand band = rangeBand(cellOf(firer), cellOf(target));
  int m = 0;
  if (band == RangeBand::Long) m -= 1;
  if (isShortRange(band)) m += 1;
  if (inForeAftArc(cellOf(firer), firer.heading, cellOf(target))) m -= 1;
  return m;
}

namespace {

// The armour a hit strikes: deck two times in three at long range, one time
// in three at medium range, always the belt at short range.
int armourStruck(Game& game, RangeBand band, const ShipRecord& target) {
  if (band == RangeBand::Long) return 30 * game.random.uniform() > 10 ? target.deckArmour : target.beltArmour;
  if (isShortRange(band)) return target.beltArmour;
  return 30 * game.random.uniform() > 20 ? target.deckArmour : target.beltArmour;
}

// A critical hit sinks or damages. In 1916-1920 British ships blow up two
// times in three and German ships one time in three; otherwise one in two.
bool criticalHitSinks(Game& game, const ShipRecord& target) {
  double r = game.random.uniform();
  if (game.battle.era == 3 && target.nation == 3) return 30 * r < 20;
  if (game.battle.era == 3 && target.nation == 4) return 30 * r < 10;
  return 10 * r < 5;
}

void apply(ShipRecord& target, SalvoEffect effect) {
  if (effect == SalvoEffect::Sink) target.status = kStatusSinking;
  if (effect == SalvoEffect::Damage) target.status -= 1;
}

// Tells the listener of the salvo, and of the change it made to the target.
void tellSalvo(Game& game, const Salvo& salvo, int statusBefore) {
  BattleListener* listener = game.battle.listener;
  if (!listener) return;
  listener->salvoFired(game, salvo);
  int statusAfter = game.battle.sides[1 - salvo.side].ships[salvo.target].status;
  std::optional<StatusChange> change;
  if (statusBefore > kStatusSunk && statusAfter <= kStatusSunk) change = StatusChange::Sunk;
  else if (statusBefore == kStatusIntact && statusAfter == kStatusDamaged) change = StatusChange::Damaged;
  if (change) listener->statusChanged(game, {1 - salvo.side, salvo.target, *change, salvo.firer});
}

}  // namespace

void fireSalvo(Game& game, int side, int firer) {
  SideState& own = game.battle.sides[side];
  int t = own.gunState[firer].target;
  if (t == 0) return;
  own.gunState[firer].salvosFired += 1;
  Salvo salvo{side, firer, t, own.hitValue[firer], shell::roll2d6(game.random)};
  SideState& enemy = game.battle.sides[1 - side];
  ShipRecord& target = enemy.ships[t];
  int statusBefore = target.status;
  if (salvo.hitValue < salvo.hitRoll) {
    tellSalvo(game, salvo, statusBefore);
    return;
  }
  own.hitsScored[firer] += 1;
  enemy.hitsTaken[t] += 1;
  const ShipRecord& f = own.ships[firer];
  int m = gunneryModifier(f, target);
  RangeBand band = rangeBand(cellOf(f), cellOf(target));
  int armour = armourStruck(game, band, target);
  if (band == RangeBand::PointBlank) armour -= 1;
  int roll = armour - f.penetration + shell::roll2d6(game.random);
  int damage = 7 + m + f.firepower - roll;
  SalvoEffect effect;
  if (roll < 4) {
    effect = criticalHitSinks(game, target) ? SalvoEffect::Sink : SalvoEffect::Damage;
  } else if (damage < target.durability) {
    effect = SalvoEffect::None;
  } else {
    effect = damage == target.durability ? SalvoEffect::Damage : SalvoEffect::Sink;
  }
  apply(target, effect);
  salvo.hit = true;
  salvo.armourRoll = roll;
  salvo.effect = effect;
  tellSalvo(game, salvo, statusBefore);
}

void updateAfterSalvos(Game& game) {
  for (SideState& side : game.battle.sides) {
    for (int i = 1; i <= side.shipCount; ++i) {
      ShipRecord& s = side.ships[i];
      if (s.status < kStatusRemovedBelow) continue;
      // Measured from the start values, so damage never adds up from turn to
      // turn and replaces a collision's loss.
      if (s.status == kStatusDamaged) {
        s.firepower = s.startFirepower - 1;
        s.movement = s.startMovement - 1;
      } else if (s.status < kStatusSunk) {
        s.status = kStatusSunk;
        s.firepower = s.startFirepower;
        s.movement = s.startMovement;
      }
    }
  }
}

void resolveSalvos(Game& game) {
  for (int side : {kBlue, kRed})
    for (int i = 1; i <= game.battle.sides[side].shipCount; ++i) fireSalvo(game, side, i);
  updateAfterSalvos(game);
}

int effectChance(const Game& game, const ShipRecord& firer, const ShipRecord& target) {
  RangeBand band = rangeBand(cellOf(firer), cellOf(target));
  int p = band == RangeBand::PointBlank ? 1 : 0;
  int m = gunneryModifier(firer, target);
  int pen = firer.penetration;
  int effect = 7 + firer.firepower + m + p + pen - target.durability;
  int criticalBelt = 3 + p + pen - target.beltArmour;
  int criticalDeck = 3 + p + pen - target.deckArmour;
  const auto& percent = game.battle.hitPercent;
  int belt = percent[std::clamp(std::max(criticalBelt, effect), 2, 12)];
  int deck = percent[std::clamp(std::max(criticalDeck, effect), 2, 12)];
  // The belt and the deck weighted by how often each is struck.
  if (isShortRange(band)) return belt;
  if (band == RangeBand::Long) return (belt * 10 + deck * 20) / 30;
  return (belt * 20 + deck * 10) / 30;
}

}  // namespace kestra::engine
