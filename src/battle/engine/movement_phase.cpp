#include <algorithm>

#include "battle/engine/auto_movement.hpp"
#include "battle/engine/movement.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "game.hpp"
#include "shell/input.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

constexpr int kStepsPerCycle = 7;

// Which fleet is acting, with its allowance and its leader's heading.
void showFleetLabel(Game& game, int side, int fleet) {
  screen::Surface& s = game.screen;
  const SideState& st = game.battle.sides[side];
  s.blanks(55, 14, 24);
  s.blanks(55, 11, 24);
  s.printAt(55, 14, screen::kTextYellow, text::of(game, text::Id::movementLeft));
  s.printNumber(st.fleets[fleet].fleetMoves);
  s.print(text::of(game, text::Id::headingNow));
  s.print(headingLetter(st.ships[st.fleets[fleet].fleetLeader].heading));
  s.printAt(55, 11, side == kBlue ? screen::kTextCyan : screen::kTextRed,
            side == kBlue ? text::of(game, text::Id::movingBlueFleet) : text::of(game, text::Id::movingRedFleet));
  s.printNumber(fleet);
  s.print(text::of(game, text::Id::movingFleetEnd));
}

// A fleet acts in the first step whose number reaches its remaining
// allowance: fleets with more moves left act later in the cycle, so all
// fleets use up their moves together.
bool fleetTakesStep(const FleetState& fl, int step) {
  return fl.fleetMoves >= -1 && !fl.fleetActed && step >= fl.fleetMoves;
}

bool everyFleetActed(const BattleState& b) {
  for (const SideState& s : b.sides)
    for (int f = 1; f <= s.fleetCount; ++f)
      if (!s.fleets[f].fleetActed) return false;
  return true;
}

}  // namespace

void fleetActs(Game& game, int side, int fleet) {
  SideState& s = game.battle.sides[side];
  FleetState& fl = s.fleets[fleet];
  // Only the ships from the leader to the fleet's last take part.
  for (int i = std::max(1, fl.fleetLeader); i <= fl.lastShip; ++i) {
    const ShipRecord& ship = s.ships[i];
    if (!hasEntered(ship, game.battle.turn) || fleetNumber(ship) != fleet || ship.dropped) continue;
    if (i != fl.fleetLeader) {
      // Each follower reacts to where its predecessor stands after this step.
      followerAction(game, side, i);
      continue;
    }
    if (game.screen.isShown()) showFleetLabel(game, side, fleet);
    if (movesByHand(game.battle, side)) playerLeaderAction(game, side, fleet);
    else autoLeaderAction(game, side, fleet);
  }
  // A stopped fleet is done for the cycle; its followers close up at step 0 of the next.
  if (fl.fleetMoves == 0) fl.fleetActed = true;
}

void runMovementPhase(Game& game) {
  BattleState& b = game.battle;
  do {
    b.step = 0;
    b.movedInCycle = false;
    for (SideState& s : b.sides)
      for (int f = 1; f < kFleetEntries; ++f) s.fleets[f].fleetActed = false;
    do {
      for (int side : {b.firstSide, 1 - b.firstSide})
        for (int f = 1; f <= b.sides[side].fleetCount; ++f)
          if (fleetTakesStep(b.sides[side].fleets[f], b.step)) fleetActs(game, side, f);
      b.step += 1;
      shell::pumpEvents(game);  // a long movement phase still hears the player
    } while (!everyFleetActed(b) && b.step < kStepsPerCycle);
  } while (b.movedInCycle);
}

}  // namespace kestra::engine
