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
#include "report/report_texts.hpp"
#include "report/scenario_name.hpp"
#include "screen/platform_wrapper.hpp"
#include "shell/program.hpp"

namespace kestra::app {

namespace {

constexpr int kRefusedExitStatus = 2;
// A timed wait (a blinking prompt) hands the record over at most this often;
// an untimed one whenever the record has grown.
constexpr std::int64_t kTimedKeepIntervalMs = 2000;

// Where the session's scenarios can have come from: what names them.
struct ScenarioSources {
  std::vector<report::ScenarioFile> builtIn;
  std::vector<report::ScenarioFile> slotFiles;
};

// What the record list says of the session's last battle, in the report's words and language.
std::string scenarioText(const report::BattleLog& log, const ScenarioSources& sources) {
  std::vector<report::BattleLog> named(1);
  named[0].scenarioBytes = log.scenarioBytes;
  report::nameScenarios(named, sources.builtIn, sources.slotFiles);
  const std::string name =
      named[0].scenarioName.empty()
          ? std::string(report::text::get(log.reportLanguage, report::text::Id::scenarioOfTheSession))
          : named[0].scenarioName;
  return report::text::fill(
      log.reportLanguage, report::text::Id::scenarioSides,
      {name, log.eraLabel, log.nation[engine::kBlue], std::to_string(log.ships[engine::kBlue].size()),
       log.nation[engine::kRed], std::to_string(log.ships[engine::kRed].size())});
}

// The record's lines as they are written, readable without a copy.
class RecordBuffer : public std::stringbuf {
 public:
  std::string_view written() const { return {pbase(), static_cast<std::size_t>(pptr() - pbase())}; }
};

// Hands the page what the record has gained since the last time and the
// lines that close it now, with what its list shows of the last battle. A
// long session's record is never copied whole.
class RecordHandOver {
 public:
  RecordHandOver(const RecordBuffer& buffer, const report::BattleLogger& battles, const ScenarioSources& sources)
      : buffer_(buffer), battles_(battles), sources_(sources) {}

  // Whether the record has gained lines, or tail differs, since the last hand-over.
  bool changed(const std::string& tail) const { return buffer_.written().size() != sent_ || tail != lastTail_; }

  void operator()(const std::string& tail) {
    std::string_view written = buffer_.written();
    std::string gained(written.substr(sent_));
    sent_ = written.size();
    lastTail_ = tail;
    const auto& logs = battles_.battles();
    std::string scenario = logs.empty() ? "" : scenarioText(logs.back(), sources_);
    // A battle under way reads as the session closed here, as the kept record is.
    std::string outcome = logs.empty() ? "" : report::outcomeLine(logs.back());
    screen::keepSessionRecord(gained, tail, scenario, outcome);
  }

 private:
  const RecordBuffer& buffer_;
  const report::BattleLogger& battles_;
  const ScenarioSources& sources_;
  std::size_t sent_ = 0;
  std::string lastTail_;
};

// In front of the recording platform: before each wait, the record as it
// stands, closed as a window closed at that wait closes it.
class SessionKeeper : public screen::PlatformWrapper {
 public:
  SessionKeeper(record::RecordingPlatform& recorder, const Game& game, RecordHandOver& handOver)
      : PlatformWrapper(static_cast<screen::Platform&>(recorder)),
        recorder_(recorder),
        game_(game),
        handOver_(handOver) {}

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override {
    keep(surface, timeoutMs.has_value());
    return PlatformWrapper::waitEvent(surface, timeoutMs);
  }

 private:
  void keep(const screen::Surface& surface, bool timed) {
    if (!game_.shell.leftMainMenu) return;  // as the window game, a session that never left it is not kept
    std::int64_t now = recorder_.nowMs();
    if (timed && now - lastKeptMs_ < kTimedKeepIntervalMs) return;
    record::RecordEntry closed;
    closed.event.kind = screen::InputEvent::Kind::Quit;
    std::string tail = recorder_.heldBack() + record::entryLine(closed) + record::recordTrailer(surface.textDump());
    if (!handOver_.changed(tail)) return;
    lastKeptMs_ = now;
    handOver_(tail);
  }

  record::RecordingPlatform& recorder_;
  const Game& game_;
  RecordHandOver& handOver_;
  std::int64_t lastKeptMs_ = 0;
};

// The replay's last screen stays on the canvas until the page is left.
[[noreturn]] void showLastScreen(screen::BrowserPlatform& page, const screen::Surface& screen) {
  for (;;) page.waitEvent(screen, std::nullopt);
}

}  // namespace

int playRecordedSession(screen::BrowserPlatform& page, std::uint32_t seed, text::Language language) {
  RecordBuffer buffer;
  std::ostream out(&buffer);
  // The slot files as the session finds them: the picker's markings and every load depend on them.
  const auto slotFiles = record::slotFilesIn(kDataDirectory);
  out << record::recordHeader(seed, slotFiles, language);
  ScenarioSources sources{report::builtInScenarioFiles(kBuiltinDirectory), {}};
  for (const record::SlotFile& file : slotFiles) sources.slotFiles.push_back({file.name, file.bytes});
  // The win chances stand next to the page, behind the recorder: a record
  // holds what the game asked and got, whether the page showed them or not.
  engine::WinChanceSlices winChances(screen::winChanceWanted);
  engine::SlicedWaitPlatform sliced(page, winChances);
  record::RecordingPlatform recorder(sliced, out, language);
  // The record list shows each battle's outcome; the report replays the record for the rest.
  report::BattleLogger battles(seed, report::LogDetail::Outcome);
  engine::BattleListenerPair listeners(battles, winChances);
  auto game = std::make_unique<Game>(recorder);
  RecordHandOver handOver(buffer, battles, sources);
  SessionKeeper keeper(recorder, *game, handOver);
  game->platform = &keeper;
  game->battle.listener = &listeners;
  game->workingDirectory = kDataDirectory;
  game->seed = seed;
  game->language = language;
  int status = shell::startProgram(*game);
  if (game->shell.leftMainMenu) {
    recorder.finish(game->screen.textDump());
    handOver("");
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
  record::ReplayPlatform platform(session.record(), page, {.paced = true, .untilEnd = false});
  auto game = std::make_unique<Game>(platform);
  session.prepare(*game);
  try {
    return shell::startProgram(*game);
  } catch (const record::ReplayFinished&) {
    if (!platform.endMatched())
      std::cerr << "kestra: " << recordPath << ": the replay did not end on the screen the session ended on\n";
    screen::reportReplayEnd(platform.endMatched());
  } catch (const record::ReplayDiverged& diverged) {
    std::cerr << "kestra: " << session.divergence(diverged) << "\n";
    screen::reportReplayEnd(false);
  } catch (const record::ImpossibleRecord& impossible) {
    std::cerr << "kestra: " << session.refusal(impossible) << "\n";
    return kRefusedExitStatus;
  }
  showLastScreen(page, game->screen);
}

}  // namespace kestra::app
