#pragma once
#include "storage/slot_files.hpp"

namespace kestra {
struct Game;
}

namespace kestra::storage {

// The load picker, the file read and the two fleet lists. Returns after a
// load; the back button continues at the main menu.
void loadScenario(Game& game);

// The save picker and the file written. Returns after a save; the back
// button continues at the save question.
void saveScenario(Game& game);
// The same with the routine that puts the bytes into the new file, so that
// a test can make the writing fail.
void saveScenario(Game& game, FileWriter write);

}  // namespace kestra::storage
