// The page's after-action report: a record of the browser's store replayed
// without a display, as kestra-report replays it, and one page a battle
// written for the page to show and save. The win chances come after: their
// continuations are played a slice at a time between the page's frames, and
// the pages are written again with them, each with its win-chance CSV.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game.hpp"
#include "record/replay_session.hpp"
#include "record/whole_replay.hpp"
#include "report/battle_log.hpp"
#include "report/html_report.hpp"
#include "report/scenario_name.hpp"
#include "report/win_chance_report.hpp"
#include "report/win_chance_run.hpp"
#include "shell/program.hpp"
#include "web_session.hpp"

using namespace kestra;

namespace {

constexpr int kRefused = -1;
constexpr std::int64_t kUsPerMs = 1000;

// The record's battles, and their win chances as far as they have been played.
struct PendingReport {
  explicit PendingReport(std::uint32_t seed) : logger(seed) {}
  report::BattleLogger logger;
  std::vector<std::unique_ptr<report::WinChanceRun>> runs;  // one a battle
};

std::unique_ptr<PendingReport> pending;

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

// battle-N.html for each battle, with its chances and battle-N-win-chance.csv once they are all played.
int writePages(const char* outDir) {
  if (!pending) return kRefused;
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  const std::filesystem::path dir(outDir);
  bool played = true;
  for (const auto& run : pending->runs) played = played && run->played() == run->total();
  const std::vector<report::BattleLog>& battles = pending->logger.battles();
  for (std::size_t b = 0; b < battles.size(); ++b) {
    const report::BattleLog& log = battles[b];
    const std::string stem = "battle-" + std::to_string(log.number);
    std::vector<report::TurnChances> chances;
    if (played && !pending->runs.empty()) chances = pending->runs[b]->chances();
    if (!chances.empty() && !writeFile(dir / (stem + "-win-chance.csv"), report::winChanceCsv(log, chances)))
      return kRefused;
    if (!writeFile(dir / (stem + ".html"), report::battleHtml(log, chances))) return kRefused;
  }
  return static_cast<int>(battles.size());
}

}  // namespace

// Replays the record and writes outDir/battle-N.html for each battle, without
// win chances; keeps the battles for `continuations` a turn start (none: 0).
// The number of battles, or -1 when the record is refused or its replay goes
// another way (its battles never happened).
extern "C" int kestraReport(const char* recordPath, const char* outDir, int continuations) {
  pending.reset();
  auto opened = record::ReplaySession::open(recordPath);
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::cerr << "kestra: " << *why << "\n";
    return kRefused;
  }
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  auto made = std::make_unique<PendingReport>(session.record().seed);
  const record::WholeReplay replay = record::replayWholeRecord(
      session, [&](Game& game) { game.battle.listener = &made->logger; }, shell::startProgram);
  if (replay.outcome != record::WholeReplay::Outcome::AsRecorded) {
    std::cerr << "kestra: " << replay.message << "\n";
    return kRefused;
  }
  made->logger.recordEnded();
  std::vector<report::ScenarioFile> slotFiles;
  for (const record::SlotFile& file : session.record().files) slotFiles.push_back({file.name, file.bytes});
  report::nameScenarios(made->logger.battles(), report::builtInScenarioFiles(app::kBuiltinDirectory), slotFiles);
  if (continuations > 0)
    for (const report::BattleLog& log : made->logger.battles())
      made->runs.push_back(std::make_unique<report::WinChanceRun>(log.turnStarts, log.turnStartTurns, continuations));
  pending = std::move(made);
  return writePages(outDir);
}

// How many continuations the win chances of the kept battles take.
extern "C" int kestraReportContinuations() {
  std::size_t total = 0;
  if (pending)
    for (const auto& run : pending->runs) total += run->total();
  return static_cast<int>(total);
}

// Plays the kept battles' continuations for about budgetMs; how many are left.
extern "C" int kestraReportWork(int budgetMs) {
  if (!pending) return 0;
  std::size_t left = 0;
  bool worked = false;
  for (const auto& run : pending->runs) {
    if (!worked && run->played() < run->total()) {
      run->playFor(budgetMs * kUsPerMs);
      worked = true;
    }
    left += run->total() - run->played();
  }
  return static_cast<int>(left);
}

// Writes the pages again, with the win chances once they are all played, and forgets the battles.
extern "C" int kestraReportWrite(const char* outDir) {
  const int battles = writePages(outDir);
  pending.reset();
  return battles;
}

// Forgets the battles and the work on their chances (the page's "cancel").
extern "C" void kestraReportDrop() { pending.reset(); }
