#include "web_session.hpp"

#include <iostream>
#include <memory>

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
#include "shell/program.hpp"
#include "web_record_keeping.hpp"

namespace kestra::app {

namespace {

constexpr int kRefusedExitStatus = 2;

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
  RecordHandOver handOver(buffer, [&]() -> RecordListing {
    const auto& logs = battles.battles();
    if (logs.empty()) return {};
    // A battle under way reads as the session closed here, as the kept record is.
    return {scenarioText(logs.back(), sources), report::outcomeLine(logs.back())};
  });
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
