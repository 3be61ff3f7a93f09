#include "battle/engine/targeting.hpp"

#include <algorithm>
#include <optional>

#include "battle/engine/gunnery_screen.hpp"
#include "battle/engine/hex_map.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

// How far a firer's guns reach: a track distance of 4·penetration + 20 and a
// row distance of 2·penetration + 10 (penetration as stored).
struct Reach {
  int track, rows;
  explicit Reach(const ShipRecord& firer) : track(4 * firer.penetration + 20), rows(2 * firer.penetration + 10) {}
  bool covers(Cell from, Cell to) const { return trackDistance(from, to) <= track && rowDistance(from, to) <= rows; }
};

}  // namespace

bool gunReach(const ShipRecord& firer, const ShipRecord& target) {
  return Reach(firer).covers(cellOf(firer), cellOf(target));
}

namespace {

// The base hit value less the penalties at a range band; the concentration
// penalty is counted once however many ships already aim at the target.
int hitValueAt(int baseHitValue, int concentrationPenalty, RangeBand band) {
  int penalty = concentrationPenalty;
  if (band == RangeBand::Long) penalty += 1;
  if (isShortRange(band)) penalty -= 1;
  return std::max(0, baseHitValue - penalty);
}

int concentrationPenalty(int concentrationMod, const GunState& target) {
  return target.aimedByCount > 0 ? concentrationMod : 0;
}

}  // namespace

int hitValueAgainst(const Game& game, int side, int firer, int target) {
  const SideState& own = game.battle.sides[side];
  const SideState& enemy = game.battle.sides[1 - side];
  return hitValueAt(own.gunState[firer].baseHitValue,
                    concentrationPenalty(game.battle.rules[side].concentrationMod, enemy.gunState[target]),
                    rangeBand(cellOf(own.ships[firer]), cellOf(enemy.ships[target])));
}

int shownHitPercent(const Game& game, int hitValue) { return hitValue > 12 ? 100 : game.battle.hitPercent[hitValue]; }

bool markCandidates(Game& game, int side, int firer) {
  SideState& enemy = game.battle.sides[1 - side];
  // The firer's values, read once: the marks written below cannot change them.
  const ShipRecord& f = game.battle.sides[side].ships[firer];
  const Cell from = cellOf(f);
  const Reach reach(f);
  const int baseHitValue = game.battle.sides[side].gunState[firer].baseHitValue, turn = game.battle.turn;
  const int concentrationMod = game.battle.rules[side].concentrationMod;
  auto& hitValueFor = game.battle.hitValueFor;
  bool anyInReach = false;
  for (int t = 1; t <= enemy.shipCount; ++t) {
    ShipRecord& target = enemy.ships[t];
    const Cell to = cellOf(target);
    target.inReach = isAlive(target) && isOnMap(to) && hasEntered(target, turn) && reach.covers(from, to);
    if (!target.inReach) continue;
    hitValueFor[t] =
        hitValueAt(baseHitValue, concentrationPenalty(concentrationMod, enemy.gunState[t]), rangeBand(from, to));
    anyInReach = true;
  }
  return anyInReach;
}

namespace {

void askForTarget(Game& game, int firer) {
  game.screen.printAt(30, 0, screen::kTextWhite,
                      screen::rightAligned(firer, 2) + text::of(game, text::Id::targetQuestion));
  game.screen.button(388, 0, 460, 17);
  game.screen.printAt(49, 0, screen::kTextYellow, text::of(game, text::Id::holdFire));
}

bool onNoFireButton(int x, int y) { return x >= 388 && x <= 460 && y >= 1 && y <= 17; }

}  // namespace

int chooseTargetByClick(Game& game, int side, int firer) {
  int enemySide = 1 - side;
  const SideState& enemy = game.battle.sides[enemySide];
  shell::DecisionScope decided(game, shell::sideDecision(side));
  game.screen.blanks(28, 0, 27);
  if (side == kBlue) {
    game.screen.printAt(28, 0, screen::kTextCyan, text::of(game, text::Id::targetBlue));
  } else {
    game.screen.printAt(28, 0, screen::kTextRed, text::of(game, text::Id::targetRed));
  }
  for (;;) {
    askForTarget(game, firer);
    int chosen = shell::waitForChoice(game, [&](int x, int y) -> std::optional<int> {
      if (onNoFireButton(x, y)) return 0;
      int half = 320 * enemySide;
      if (x < half + 15 || x > half + 318) return std::nullopt;
      for (int t = 1; t <= enemy.shipCount; ++t)
        if (entryBox(enemySide, t).contains(x, y)) return t;
      return std::nullopt;
    });
    // A listed ship out of reach only brings the question back.
    if (chosen == 0 || enemy.ships[chosen].inReach) return chosen;
  }
}

int chooseTargetAutomatically(const Game& game, int side) {
  const SideState& enemy = game.battle.sides[1 - side];
  int n = game.battle.maxShips;
  int degree = game.battle.rules[side].concentration;
  constexpr int kAnyInReach = 2;  // the last stage's allowance: any ship in reach will do
  int u = 1;
  // Three stages of n steps, the allowance growing by one; the cursor runs on
  // across them, so a later stage may start in the middle of the enemy list.
  for (int allowance = 0; allowance <= kAnyInReach; ++allowance) {
    for (int step = 0; step < n; ++step) {
      const ShipRecord& ship = enemy.ships[u];
      if (isAlive(ship) && ship.inReach &&
          (allowance == kAnyInReach || degree + allowance > enemy.gunState[u].aimedByCount))
        return u;
      if (++u > enemy.shipCount) u = 1;
    }
  }
  return 0;
}

}  // namespace kestra::engine
