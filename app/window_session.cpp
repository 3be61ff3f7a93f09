#include "window_session.hpp"

#include <iostream>
#include <memory>

#include "analysis/win_chance_platform.hpp"
#include "analysis/win_chance_watch.hpp"
#include "game.hpp"
#include "record/record_file.hpp"
#include "record/recording_platform.hpp"
#include "record/replay_session.hpp"
#include "record/session_files.hpp"
#include "shell/program.hpp"

namespace kestra::app {

namespace {

constexpr int kRefusedExitStatus = 2;
constexpr int kDivergedExitStatus = 1;

}  // namespace

int playSession(screen::Platform& outer, std::uint32_t seed, const std::string& recordsDirectory,
                const storage::DataDirectory& data, text::Language language, bool winChance) {
  // The win chances stand next to the window, behind the recorder: a record
  // holds what the game asked and got, whether the title showed them or not.
  std::unique_ptr<analysis::WinChanceWatch> watch;
  std::unique_ptr<analysis::WinChancePlatform> watched;
  if (winChance) {
    watch = std::make_unique<analysis::WinChanceWatch>();
    watched = std::make_unique<analysis::WinChancePlatform>(outer, *watch);
  }
  screen::Platform& window = watched ? static_cast<screen::Platform&>(*watched) : outer;
  std::unique_ptr<record::RecordFile> file;
  std::unique_ptr<record::RecordingPlatform> recorder;
  if (!recordsDirectory.empty()) {
    // The slot files as the session finds them: the picker's markings and every load depend on them.
    file = std::make_unique<record::RecordFile>(recordsDirectory, seed, record::slotFilesIn(data.path), language);
    if (file->why().empty()) recorder = std::make_unique<record::RecordingPlatform>(window, file->stream());
    else std::cerr << "kestra: the session is not recorded: " << file->why() << "\n";
  }
  auto game = std::make_unique<Game>(recorder ? static_cast<screen::Platform&>(*recorder) : window);
  game->seed = seed;
  game->battle.listener = watch.get();
  game->language = language;
  storage::startIn(*game, data, std::cerr);
  int status = shell::startProgram(*game);
  if (recorder) {
    recorder->finish(game->screen.textDump());
    if (!game->shell.leftMainMenu) file->discard();
  }
  return status;
}

int replaySession(screen::Platform& window, const std::string& recordPath) {
  auto opened = record::ReplaySession::open(recordPath);
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::cerr << "kestra: " << *why << "\n";
    return kRefusedExitStatus;
  }
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  record::ReplayPlatform platform(session.record(), window, {.paced = true, .untilEnd = false});
  auto game = std::make_unique<Game>(platform);
  session.prepare(*game);
  try {
    return shell::startProgram(*game);
  } catch (const record::ReplayDiverged& diverged) {
    std::cerr << "kestra: " << session.divergence(diverged) << "\n";
    return kDivergedExitStatus;
  }
}

}  // namespace kestra::app
