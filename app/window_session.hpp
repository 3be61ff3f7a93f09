#pragma once
// The window game's two kinds of session: a session played (and recorded),
// and a record played back.
#include <cstdint>
#include <string>

#include "record/record_file.hpp"
#include "record/record_pruning.hpp"
#include "screen/platform.hpp"
#include "storage/data_directory.hpp"
#include "text/language.hpp"

namespace kestra::app {

struct Recording {
  std::string directory;  // where records are kept; empty: the session is not recorded
  record::RecordsBound bound;
};

// Plays the game in the window from the seed, with the scenario files of the
// data directory. The session is recorded into a new file in the records
// directory, named when the session ends, unless it never left the main
// menu; the oldest records then go beyond the bound. A data directory that
// cannot be written gets no record, and the title screen says when the
// session is not recorded. With winChance, each side's chance of winning is
// worked out in the background at every turn start and shown in the title.
// The exit status.
int playSession(screen::Platform& window, std::uint32_t seed, const Recording& recording,
                const storage::DataDirectory& data, text::Language language, bool winChance);

// Gives the finished record of a session its name and keeps the records
// within the bound; a record that cannot be kept is told on standard error.
void keepSessionRecord(record::RecordFile& file, const Recording& recording);

// Plays the record back in the window at the pace of its display times, in a
// directory of its own holding the record's slot files, then tells on the
// last screen how it ended and waits for a key or the window's close. The
// exit status: 0, 1 when the replay went another way, 2 when the record is
// refused (the message also on standard error). An ending signal throws
// record::ReplayInterrupted once the directory is gone.
int replaySession(screen::Platform& window, const std::string& recordPath);

}  // namespace kestra::app
