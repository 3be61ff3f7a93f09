// The page's after-action report: a record of the browser's store replayed
// without a display, as kestra-report replays it, and one page a battle
// written for the page to show and save.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "game.hpp"
#include "record/replay_session.hpp"
#include "record/whole_replay.hpp"
#include "report/battle_log.hpp"
#include "report/html_report.hpp"
#include "report/scenario_name.hpp"
#include "shell/program.hpp"
#include "web_session.hpp"

using namespace kestra;

namespace {

constexpr int kRefused = -1;

}  // namespace

// Writes outDir/battle-N.html for each battle of the record; the number of
// battles, or -1 when the record is refused or its replay goes another way
// (its battles never happened).
extern "C" int kestraReport(const char* recordPath, const char* outDir) {
  auto opened = record::ReplaySession::open(recordPath);
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::cerr << "kestra: " << *why << "\n";
    return kRefused;
  }
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  report::BattleLogger logger(session.record().seed);
  const record::WholeReplay replay = record::replayWholeRecord(
      session, [&](Game& game) { game.battle.listener = &logger; }, shell::startProgram);
  if (replay.outcome != record::WholeReplay::Outcome::AsRecorded) {
    std::cerr << "kestra: " << replay.message << "\n";
    return kRefused;
  }
  logger.recordEnded();
  std::vector<report::ScenarioFile> slotFiles;
  for (const record::SlotFile& file : session.record().files) slotFiles.push_back({file.name, file.bytes});
  report::nameScenarios(logger.battles(), report::builtInScenarioFiles(app::kBuiltinDirectory), slotFiles);
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  for (const report::BattleLog& log : logger.battles()) {
    std::ofstream out(std::filesystem::path(outDir) / ("battle-" + std::to_string(log.number) + ".html"),
                      std::ios::binary);
    out << report::battleHtml(log);
    if (!out) return kRefused;
  }
  return static_cast<int>(logger.battles().size());
}
