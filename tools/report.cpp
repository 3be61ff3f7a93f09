// kestra-report RECORD --out DIR [--continuations N] [--jobs N]
// Replays a session record without a display and writes, for each battle of
// the session, DIR/battle-N.csv (every salvo and status change),
// DIR/battle-N-win-chance.csv (each side's chance at every turn start, from N
// continuations a turn on N threads; none with --continuations 0) and
// DIR/battle-N.html (the after-action report). Exit status: 0, 1 when the
// replay went another way than the session, 2 for a usage or record error.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "game.hpp"
#include "record/number_option.hpp"
#include "record/replay_session.hpp"
#include "report/battle_log.hpp"
#include "report/csv_report.hpp"
#include "report/html_report.hpp"
#include "report/scenario_name.hpp"
#include "report/win_chance_report.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/data_directory.hpp"

namespace fs = std::filesystem;
using namespace kestra;

namespace {

constexpr int kDivergedExitStatus = 1;
constexpr int kUsageExitStatus = 2;
// Continuations a turn start: a whole Jutland battle's chances in a few
// seconds on a laptop's four cores, each within about 3 points.
constexpr long kDefaultContinuations = 1000;
constexpr long kMostContinuations = 1000000;
constexpr long kMostJobs = 1024;

int usage(const std::string& why) {
  std::cerr << "kestra-report: " << why << "\nusage: kestra-report RECORD --out DIR [--continuations N] [--jobs N]\n";
  return kUsageExitStatus;
}

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.close();
  if (!out) std::cerr << "kestra-report: cannot write " << path.string() << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string recordPath, outDir;
  long continuations = kDefaultContinuations;
  long jobs = std::max(1L, static_cast<long>(std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (arg == "--continuations" && i + 1 < argc) {
      auto n = record::parseWholeNumber(argv[++i], 0, kMostContinuations);
      if (!n) return usage("--continuations takes a whole number 0.." + std::to_string(kMostContinuations));
      continuations = static_cast<long>(*n);
    } else if (arg == "--jobs" && i + 1 < argc) {
      auto n = record::parseWholeNumber(argv[++i], 1, kMostJobs);
      if (!n) return usage("--jobs takes a whole number 1.." + std::to_string(kMostJobs));
      jobs = static_cast<long>(*n);
    } else if (!arg.empty() && arg[0] != '-' && recordPath.empty()) recordPath = arg;
    else return usage("unexpected argument '" + arg + "'");
  }
  if (recordPath.empty() || outDir.empty()) return usage("a record and --out DIR are needed");

  auto opened = record::ReplaySession::open(recordPath);
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::cerr << "kestra-report: " << *why << "\n";
    return kUsageExitStatus;
  }
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  screen::ScriptedPlatform nothingAfter;
  record::ReplayPlatform platform(session.record(), nothingAfter, {.paced = false, .untilEnd = true});
  report::BattleLogger logger(session.record().seed);
  auto game = std::make_unique<Game>(platform);
  session.prepare(*game);
  game->screen.setNeverShown();
  game->battle.listener = &logger;
  try {
    shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {
    // A record that ends without the window's closing: its battles are all there.
  } catch (const record::ReplayDiverged& diverged) {
    std::cerr << "kestra-report: " << session.divergence(diverged) << "\n";
    return kDivergedExitStatus;
  }

  logger.recordEnded();
  std::vector<report::ScenarioFile> slotFiles;
  for (const record::SlotFile& file : session.record().files) slotFiles.push_back({file.name, file.bytes});
  report::nameScenarios(
      logger.battles(),
      report::builtInScenarioFiles(storage::builtinScenarioDirectory(storage::runningExecutable(argv[0])).string()),
      slotFiles);

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) return usage("cannot make " + outDir + ": " + ec.message());
  bool written = true;
  for (const report::BattleLog& log : logger.battles()) {
    std::string stem = "battle-" + std::to_string(log.number);
    written = writeFile(fs::path(outDir) / (stem + ".csv"), report::battleCsv(log)) && written;
    std::vector<report::TurnChances> chances;
    if (continuations > 0)
      chances = report::winChances(log.turnStarts, log.turnStartTurns, static_cast<int>(continuations),
                                   static_cast<int>(jobs));
    if (!chances.empty())
      written = writeFile(fs::path(outDir) / (stem + "-win-chance.csv"), report::winChanceCsv(log, chances)) && written;
    written = writeFile(fs::path(outDir) / (stem + ".html"), report::battleHtml(log, chances)) && written;
  }
  std::cout << logger.battles().size() << " battles reported in " << outDir << "\n";
  return written ? 0 : kUsageExitStatus;
}
