#include "web_session.hpp"

#include <iostream>
#include <memory>
#include <sstream>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/win_chance_slices.hpp"
#include "game.hpp"
#include "record/record.hpp"
#include "record/recording_platform.hpp"
#include "record/replay_session.hpp"
#include "record/session_files.hpp"
#include "report/battle_log.hpp"
#include "report/battle_outcome.hpp"
#include "report/scenario_name.hpp"
#include "screen/platform_wrapper.hpp"
#include "shell/program.hpp"

namespace kestra::app {

namespace {

constexpr int kRefusedExitStatus = 2;
constexpr int kDivergedExitStatus = 1;
// A timed wait (a blinking prompt) hands the record over at most this often;
// an untimed one whenever the record has grown.
constexpr std::int64_t kTimedKeepIntervalMs = 2000;

// Where the session's scenarios can have come from: what names them.
struct ScenarioSources {
  std::vector<report::ScenarioFile> builtIn;
  std::vector<report::ScenarioFile> slotFiles;
};

// What the record list says of the session's last battle, in the report's words.
std::string scenarioText(const report::BattleLog& log, const ScenarioSources& sources) {
  std::vector<report::BattleLog> named(1);
  named[0].scenarioBytes = log.scenarioBytes;
  report::nameScenarios(named, sources.builtIn, sources.slotFiles);
  std::string name = named[0].scenarioName.empty() ? "" : named[0].scenarioName + ", ";
  return name + log.eraLabel + ": BLUE " + log.nation[engine::kBlue] + " against RED " + log.nation[engine::kRed];
}
std::string outcomeText(const report::BattleLog& log) {
  std::string number = log.number > 1 ? "battle " + std::to_string(log.number) + ": " : "";
  return number + (log.ended ? report::outcomeLine(log) : "not ended");
}

// Hands the record as it stands to the page, with what its list shows of the last battle.
void handOver(const std::string& text, const report::BattleLogger& battles, const ScenarioSources& sources) {
  const auto& logs = battles.battles();
  if (logs.empty()) return screen::keepSessionRecord(text, "", "");
  screen::keepSessionRecord(text, scenarioText(logs.back(), sources), outcomeText(logs.back()));
}

// In front of the recording platform: before each wait, the record as it
// stands, closed as a window closed at that wait closes it.
class SessionKeeper : public screen::PlatformWrapper {
 public:
  SessionKeeper(record::RecordingPlatform& recorder, const std::ostringstream& out, const Game& game,
                const report::BattleLogger& battles, const ScenarioSources& sources)
      : PlatformWrapper(static_cast<screen::Platform&>(recorder)),
        recorder_(recorder),
        out_(out),
        game_(game),
        battles_(battles),
        sources_(sources) {}

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override {
    keep(surface, timeoutMs.has_value());
    return PlatformWrapper::waitEvent(surface, timeoutMs);
  }

 private:
  void keep(const screen::Surface& surface, bool timed) {
    if (!game_.shell.leftMainMenu) return;  // as the window game, a session that never left it is not kept
    std::int64_t now = recorder_.nowMs();
    if (timed && now - lastKeptMs_ < kTimedKeepIntervalMs) return;
    std::string entries = out_.str() + recorder_.heldBack();
    if (entries == lastEntries_) return;
    lastEntries_ = entries;
    lastKeptMs_ = now;
    record::RecordEntry closed;
    closed.event.kind = screen::InputEvent::Kind::Quit;
    handOver(entries + record::entryLine(closed) + record::recordTrailer(surface.textDump()), battles_, sources_);
  }

  record::RecordingPlatform& recorder_;
  const std::ostringstream& out_;
  const Game& game_;
  const report::BattleLogger& battles_;
  const ScenarioSources& sources_;
  std::string lastEntries_;
  std::int64_t lastKeptMs_ = 0;
};

// Behind a paced replay, as its display: tells the page once the replay has
// come to the record's end, where it shows the last screen until the page is left.
class ReplayEndWatcher : public screen::PlatformWrapper {
 public:
  using PlatformWrapper::PlatformWrapper;
  void watch(const record::ReplayPlatform& replay) { replay_ = &replay; }

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override {
    if (replay_ && replay_->reachedEnd() && !told_) {
      told_ = true;
      screen::reportReplayEnd(replay_->endMatched());
    }
    return PlatformWrapper::waitEvent(surface, timeoutMs);
  }

 private:
  const record::ReplayPlatform* replay_ = nullptr;
  bool told_ = false;
};

}  // namespace

int playRecordedSession(screen::BrowserPlatform& page, std::uint32_t seed, text::Language language) {
  std::ostringstream out;
  // The slot files as the session finds them: the picker's markings and every load depend on them.
  const auto slotFiles = record::slotFilesIn(kDataDirectory);
  out << record::recordHeader(seed, slotFiles, language);
  ScenarioSources sources{report::builtInScenarioFiles(kBuiltinDirectory), {}};
  for (const record::SlotFile& file : slotFiles) sources.slotFiles.push_back({file.name, file.bytes});
  // The win chances stand next to the page, behind the recorder: a record
  // holds what the game asked and got, whether the page showed them or not.
  engine::WinChanceSlices winChances(screen::winChanceWanted);
  engine::SlicedWaitPlatform sliced(page, winChances);
  record::RecordingPlatform recorder(sliced, out);
  report::BattleLogger battles(seed);
  engine::BattleListenerPair listeners(battles, winChances);
  auto game = std::make_unique<Game>(recorder);
  SessionKeeper keeper(recorder, out, *game, battles, sources);
  game->platform = &keeper;
  game->battle.listener = &listeners;
  game->workingDirectory = kDataDirectory;
  game->seed = seed;
  game->language = language;
  int status = shell::startProgram(*game);
  if (game->shell.leftMainMenu) {
    recorder.finish(game->screen.textDump());
    handOver(out.str(), battles, sources);
  }
  return status;
}

int replayInPage(screen::BrowserPlatform& page, const std::string& recordPath) {
  auto opened = record::ReplaySession::open(recordPath);
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::cerr << "kestra: " << *why << "\n";
    return kRefusedExitStatus;
  }
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  ReplayEndWatcher watcher(page);
  record::ReplayPlatform platform(session.record(), watcher, {.paced = true, .untilEnd = false});
  watcher.watch(platform);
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
