#include "window_session.hpp"

#include <iostream>
#include <memory>

#include "analysis/win_chance_platform.hpp"
#include "analysis/win_chance_watch.hpp"
#include "game.hpp"
#include "record/interruption.hpp"
#include "record/record_file.hpp"
#include "record/recording_platform.hpp"
#include "record/replay_session.hpp"
#include "record/session_files.hpp"
#include "shell/program.hpp"
#include "text/texts.hpp"

namespace kestra::app {

namespace {

constexpr int kRefusedExitStatus = 2;
constexpr int kDivergedExitStatus = 1;
// Where the end of a replay is told: the last text row.
constexpr int kEndNoticeRow = 23;
constexpr int kTextColumns = 80;
// The longest the end notice leaves an ending signal unheard.
constexpr int kListenSliceMs = 20;
// A viewer who presses keys to skip the replay's pauses may press one just as
// it ends: keys within this time of the notice do not close the window.
constexpr std::int64_t kEndNoticeGraceMs = 1000;

// Tells the viewer on the last screen how the replay ended, and waits for a key or the window's close.
void tellReplayEnd(screen::Platform& window, Game& game, text::Id how) {
  screen::Surface& surface = game.screen;
  surface.blanks(0, kEndNoticeRow, kTextColumns);
  surface.printAt(0, kEndNoticeRow, screen::kTextYellow,
                  text::of(game, how) + text::of(game, text::Id::replayPressKey));
  window.showStatus(text::of(game, how));
  const std::int64_t shownAt = window.nowMs();
  for (;;) {
    record::throwIfInterrupted();
    auto event = window.waitEvent(surface, kListenSliceMs);
    if (!event || event->kind == screen::InputEvent::Kind::LeftPress) continue;
    if (event->kind == screen::InputEvent::Kind::Quit || window.nowMs() - shownAt >= kEndNoticeGraceMs) return;
  }
}

}  // namespace

int playSession(screen::Platform& outer, std::uint32_t seed, const Recording& recording,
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
  std::string notRecorded;
  if (!recording.directory.empty() && data.readOnly) {
    notRecorded = "the data directory " + data.path + " cannot be written";
  } else if (!recording.directory.empty()) {
    // The slot files as the session finds them: the picker's markings and every load depend on them.
    file = std::make_unique<record::RecordFile>(recording.directory, seed, record::slotFilesIn(data.path), language);
    if (file->why().empty()) recorder = std::make_unique<record::RecordingPlatform>(window, file->stream(), language);
    else notRecorded = file->why();
  }
  auto game = std::make_unique<Game>(recorder ? static_cast<screen::Platform&>(*recorder) : window);
  game->seed = seed;
  game->battle.listener = watch.get();
  game->language = language;
  storage::startIn(*game, data, std::cerr);
  if (!notRecorded.empty()) {
    std::cerr << "kestra: the session is not recorded: " << notRecorded << "\n";
    std::vector<std::string>& notice = game->shell.startupNotice;
    const std::string& told = text::of(*game, text::Id::notRecorded);
    if (notice.empty()) notice = {told, recording.directory};
    else notice.push_back(told);
    window.showStatus(told);
  }
  int status = shell::startProgram(*game);
  if (recorder) {
    recorder->finish(game->screen.textDump());
    if (game->shell.leftMainMenu) keepSessionRecord(*file, recording);
    else file->discard();
  }
  return status;
}

void keepSessionRecord(record::RecordFile& file, const Recording& recording) {
  if (file.keep()) record::pruneRecords(recording.directory, recording.bound);
  else std::cerr << "kestra: the session is not recorded: " << file.why() << "\n";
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
    return shell::startProgram(*game);  // the viewer closed the window
  } catch (const record::ReplayFinished&) {
    if (platform.endMatched()) {
      tellReplayEnd(window, *game, text::Id::replayAsRecorded);
      return 0;
    }
    std::cerr << "kestra: " << recordPath << ": the replay did not end on the screen the session ended on\n";
    tellReplayEnd(window, *game, text::Id::replayElsewhere);
  } catch (const record::ReplayDiverged& diverged) {
    std::cerr << "kestra: " << session.divergence(diverged) << "\n";
    tellReplayEnd(window, *game, text::Id::replayAnotherWay);
  } catch (const record::ImpossibleRecord& impossible) {
    std::cerr << "kestra: " << session.refusal(impossible) << "\n";
    tellReplayEnd(window, *game, text::Id::replayDamaged);
    return kRefusedExitStatus;
  }
  return kDivergedExitStatus;
}

}  // namespace kestra::app
