#include "web_session.hpp"

#include <iostream>
#include <memory>
#include <sstream>

#include "game.hpp"
#include "record/record.hpp"
#include "record/recording_platform.hpp"
#include "record/replay_session.hpp"
#include "record/session_files.hpp"
#include "report/battle_log.hpp"
#include "screen/platform_wrapper.hpp"
#include "shell/program.hpp"

namespace kestra::app {

namespace {

constexpr int kRefusedExitStatus = 2;
constexpr int kDivergedExitStatus = 1;
// A timed wait (a blinking prompt) hands the record over at most this often;
// an untimed one whenever the record has grown.
constexpr std::int64_t kTimedKeepIntervalMs = 2000;

std::string afloatText(const report::BattleLog& log, int side) {
  int afloat = 0;
  for (const report::ShipEntry& ship : log.ships[side])
    if (ship.status == report::FinalStatus::Intact || ship.status == report::FinalStatus::Damaged) ++afloat;
  return std::string(report::sideName(side)) + " " + std::to_string(afloat) + " of " +
         std::to_string(log.ships[side].size()) + " afloat";
}

// What the record list says of the session's last battle.
std::string scenarioText(const report::BattleLog& log) {
  return log.eraLabel + ": BLUE " + log.nation[engine::kBlue] + " against RED " + log.nation[engine::kRed];
}
std::string outcomeText(const report::BattleLog& log) {
  std::string number = log.number > 1 ? "battle " + std::to_string(log.number) + ", " : "";
  if (!log.ended) return number + "not ended";
  return number + "ended TURN " + std::to_string(log.endTurn) + ": " + afloatText(log, engine::kBlue) + ", " +
         afloatText(log, engine::kRed);
}

// Hands the record as it stands to the page, with what its list shows of the last battle.
void handOver(const std::string& text, const report::BattleLogger& battles) {
  const auto& logs = battles.battles();
  screen::keepSessionRecord(text, logs.empty() ? "" : scenarioText(logs.back()),
                            logs.empty() ? "" : outcomeText(logs.back()));
}

// In front of the recording platform: before each wait, the record as it
// stands, closed as a window closed at that wait closes it.
class SessionKeeper : public screen::PlatformWrapper {
 public:
  SessionKeeper(record::RecordingPlatform& recorder, const std::ostringstream& out, const Game& game,
                const report::BattleLogger& battles)
      : PlatformWrapper(static_cast<screen::Platform&>(recorder)),
        recorder_(recorder),
        out_(out),
        game_(game),
        battles_(battles) {}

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
    handOver(entries + record::entryLine(closed) + record::recordTrailer(surface.textDump()), battles_);
  }

  record::RecordingPlatform& recorder_;
  const std::ostringstream& out_;
  const Game& game_;
  const report::BattleLogger& battles_;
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

int playRecordedSession(screen::BrowserPlatform& page, std::uint32_t seed, const std::string& dataDirectory) {
  std::ostringstream out;
  // The slot files as the session finds them: the picker's markings and every load depend on them.
  out << record::recordHeader(seed, record::slotFilesIn(dataDirectory));
  record::RecordingPlatform recorder(page, out);
  report::BattleLogger battles(seed);
  auto game = std::make_unique<Game>(recorder);
  SessionKeeper keeper(recorder, out, *game, battles);
  game->platform = &keeper;
  game->battle.listener = &battles;
  game->workingDirectory = dataDirectory;
  game->seed = seed;
  int status = shell::startProgram(*game);
  if (game->shell.leftMainMenu) {
    recorder.finish(game->screen.textDump());
    handOver(out.str(), battles);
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
