#include "battle/engine/battle.hpp"
#include "battle/engine/gunnery.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "game.hpp"
#include "shell/input.hpp"

namespace kestra::engine {

namespace {

// Fleets that keep turning away from each other would sail for ever: a battle
// also ends, drawn, after the last turn its counter can show, or after the
// turn in which the player pressed Escape while the computer played both sides.
bool endsDrawnHere(const Game& game) { return game.battle.turn >= kLastTurn || game.battle.endRequested; }

}  // namespace

bool playTurn(Game& game) {
  // Events are taken between the phases and at every movement step too, so
  // that a battle without pauses (display time 0) still hears the window
  // close, F1 and Escape.
  shell::pumpEvents(game);
  if (!turnStart(game)) return false;
  runMovementPhase(game);
  endOfMovementPhase(game);
  shell::pumpEvents(game);
  runGunneryPhase(game);
  return true;
}

void runBattle(Game& game) {
  for (;;) {
    bool sideWithoutShips = !playTurn(game);
    if (!sideWithoutShips && !endsDrawnHere(game) && endOfTurnTest(game)) continue;
    // Every battle ends on the status table as the battle left it: a side
    // without live ships at the turn start shows it once more, a drawn battle
    // shows it unless its last gunnery phase has just done so.
    if (sideWithoutShips || !someSideFired(game)) showStatusTable(game);
    if (!endBattle(game)) return;  // NO to "REPLAY ?": back to the main menu
  }
}

}  // namespace kestra::engine
