#pragma once
#include "storage/slot_files.hpp"

namespace kestra {
struct Game;
}

namespace kestra::storage {

// The load picker, the file read and the two fleet lists. Returns after a
// load. Can continue elsewhere: the back button continues at the main menu,
// and the failures the error handler sends elsewhere go there.
void loadScenario(Game& game);

// The save picker and the file written. Returns after a save. Can continue
// elsewhere: the back button and the failures of saving continue at the save
// question.
// The options of the new file let a test make the writing fail.
void saveScenario(Game& game, const NewFileOptions& options = {});

}  // namespace kestra::storage
