#include "battle/engine/battle.hpp"
#include "battle/engine/gunnery.hpp"
#include "battle/engine/turn_sequence.hpp"

namespace kestra::engine {

bool playTurn(Game& game) {
  if (!turnStart(game)) return false;
  runMovementPhase(game);
  endOfMovementPhase(game);
  runGunneryPhase(game);
  return true;
}

void runBattle(Game& game) {
  for (;;) {
    // A side without live ships at the turn start ends the battle; the status
    // table is shown once more before the end.
    if (!playTurn(game)) showStatusTable(game);
    if (endOfTurnTest(game)) continue;
    if (!endBattle(game)) return;  // NO to "REPLAY ?": back to the main menu
  }
}

}  // namespace kestra::engine
