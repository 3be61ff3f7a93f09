#include "battle/engine/battle.hpp"
#include "battle/engine/gunnery.hpp"
#include "battle/engine/turn_sequence.hpp"

namespace kestra::engine {

void runBattle(Game& game) {
  for (;;) {
    // A side without live ships at the turn start ends the battle; the status
    // table is shown once more before the end.
    if (turnStart(game)) {
      runMovementPhase(game);
      endOfMovementPhase(game);
      runGunneryPhase(game);
    } else {
      showStatusTable(game);
    }
    if (endOfTurnTest(game)) continue;
    if (!endBattle(game)) return;  // NO to "REPLAY ?": back to the main menu
  }
}

}  // namespace kestra::engine
