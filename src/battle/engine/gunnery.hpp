#pragma once
// The gunnery phase, hit and damage resolution, the status table and the end
// of a battle.

namespace kestra {
struct Game;
}

namespace kestra::engine {

// Both sides choose targets; when any side had an enemy in reach the salvos
// are resolved and the status table shown.
void runGunneryPhase(Game& game);

// Some ship of either side had an enemy in reach in the last gunnery phase,
// which then resolved the salvos and showed the status table.
bool someSideFired(const Game& game);

void showStatusTable(Game& game);

// True when both sides had live ships at the start of this turn: the next
// turn begins (the screen is cleared).
bool endOfTurnTest(Game& game);

// "全戦闘終了" and "REPLAY ?". True for YES: the screen is cleared and
// startBattle has run, so the turn loop goes on. False for NO: the screen is
// cleared and the function key disabled.
bool endBattle(Game& game);

}  // namespace kestra::engine
