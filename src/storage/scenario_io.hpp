#pragma once
#include "game.hpp"

namespace kestra::storage {

// The load picker, the file read and the two fleet lists. Returns after a
// load; the back button continues at the main menu.
void loadScenario(Game& game);

// The save picker and the file written. Returns after a save; the back
// button continues at the save question.
void saveScenario(Game& game);

}  // namespace kestra::storage
