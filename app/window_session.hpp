#pragma once
// The window game's two kinds of session: a session played (and recorded),
// and a record played back.
#include <cstdint>
#include <string>

#include "screen/platform.hpp"
#include "storage/data_directory.hpp"
#include "text/language.hpp"

namespace kestra::app {

// Plays the game in the window from the seed, with the scenario files of the
// data directory. recordsDirectory empty: no record; otherwise the session is
// recorded into a new file there, which is removed again when the session
// never left the main menu. With winChance, each side's chance of winning is
// worked out in the background at every turn start and shown in the title.
// The exit status.
int playSession(screen::Platform& window, std::uint32_t seed, const std::string& recordsDirectory,
                const storage::DataDirectory& data, text::Language language, bool winChance);

// Plays the record back in the window at the pace of its display times, in a
// directory of its own holding the record's slot files. The exit status; 2
// when the record is refused (the message on standard error).
int replaySession(screen::Platform& window, const std::string& recordPath);

}  // namespace kestra::app
