#include "window_session.hpp"

#include <iostream>
#include <memory>

#include "game.hpp"
#include "record/record_file.hpp"
#include "record/recording_platform.hpp"
#include "record/replay_platform.hpp"
#include "record/session_files.hpp"
#include "shell/program.hpp"

namespace kestra::app {

namespace {

constexpr int kRefusedExitStatus = 2;
constexpr int kDivergedExitStatus = 1;

}  // namespace

int playSession(screen::Platform& window, std::uint32_t seed, const std::string& recordsDirectory,
                const storage::DataDirectory& data) {
  std::unique_ptr<record::RecordFile> file;
  std::unique_ptr<record::RecordingPlatform> recorder;
  if (!recordsDirectory.empty()) {
    // The slot files as the session finds them: the picker's markings and every load depend on them.
    file = std::make_unique<record::RecordFile>(recordsDirectory, seed, record::slotFilesIn(data.path));
    if (file->why().empty()) recorder = std::make_unique<record::RecordingPlatform>(window, file->stream());
    else std::cerr << "kestra: the session is not recorded: " << file->why() << "\n";
  }
  auto game = std::make_unique<Game>(recorder ? static_cast<screen::Platform&>(*recorder) : window);
  game->seed = seed;
  storage::startIn(*game, data, std::cerr);
  int status = shell::startProgram(*game);
  if (recorder) {
    recorder->finish(game->screen.textDump());
    if (!game->shell.leftMainMenu) file->discard();
  }
  return status;
}

int replaySession(screen::Platform& window, const std::string& recordPath) {
  auto loaded = record::loadRecord(recordPath);
  if (auto* why = std::get_if<std::string>(&loaded)) {
    std::cerr << "kestra: " << *why << "\n";
    return kRefusedExitStatus;
  }
  const record::Record& rec = std::get<record::Record>(loaded);
  record::ScratchDirectory scratch;
  std::string failed;
  if (!record::writeSlotFiles(scratch.path(), rec.files, failed)) {
    std::cerr << "kestra: cannot write " << failed << " for the replay\n";
    return kRefusedExitStatus;
  }
  record::ReplayPlatform platform(rec, window, {.paced = true, .untilEnd = false});
  auto game = std::make_unique<Game>(platform);
  game->seed = rec.seed;
  game->workingDirectory = scratch.path();
  try {
    return shell::startProgram(*game);
  } catch (const record::ReplayDiverged& diverged) {
    std::cerr << "kestra: " << recordPath << ":" << diverged.line
              << ": the replay went another way than the session: " << diverged.message << "\n";
    return kDivergedExitStatus;
  }
}

}  // namespace kestra::app
