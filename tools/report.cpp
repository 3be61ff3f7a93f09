// kestra-report RECORD --out DIR [--continuations N] [--jobs N] [--force] [--language en|ja]
// Replays a session record without a display and writes, for each battle of
// the session, DIR/battle-N.csv (every salvo and status change),
// DIR/battle-N-win-chance.csv (each side's chance at every turn start, from N
// continuations a turn on N threads; none with --continuations 0) and
// DIR/battle-N.html (the after-action report). Files a previous report left
// there are not written over unless --force. A replay that went another way
// than the session reports nothing. Exit status: 0, 1 when the replay went
// another way than the session, 2 for a usage or record error (also files
// that would be written over). The pages and CSV headers speak the language
// the session was played in, or the one --language names (the scenario's,
// nations' and ships' names stay as the session showed them).
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "game.hpp"
#include "record/interruption.hpp"
#include "record/number_option.hpp"
#include "record/replay_session.hpp"
#include "record/whole_replay.hpp"
#include "report/battle_log.hpp"
#include "report/csv_report.hpp"
#include "report/html_report.hpp"
#include "report/scenario_name.hpp"
#include "report/win_chance_report.hpp"
#include "shell/program.hpp"
#include "storage/data_directory.hpp"
#include "storage/new_file.hpp"
#include "text/language.hpp"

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
  std::cerr << "kestra-report: " << why
            << "\nusage: kestra-report RECORD --out DIR [--continuations N] [--jobs N] [--force] [--language en|ja]\n";
  return kUsageExitStatus;
}

struct ReportFile {
  std::string name;
  std::string bytes;
};

// Each file whole or not at all; with force, what stands under its name goes first.
bool writeReport(const std::string& outDir, const std::vector<ReportFile>& files, bool force) {
  std::vector<std::string> taken;
  for (const ReportFile& file : files) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(fs::path(outDir) / file.name, ec))) taken.push_back(file.name);
  }
  if (!taken.empty() && !force) {
    std::cerr << "kestra-report: " << outDir << " holds a previous report (" << taken.front()
              << (taken.size() > 1 ? " and more" : "") << "); --force writes over it\n";
    return false;
  }
  bool written = true;
  for (const ReportFile& file : files) {
    if (force) fs::remove(fs::path(outDir) / file.name);  // a link goes, not what it points to
    if (int error = storage::writeNewFile(outDir, file.name, file.bytes); error != 0) {
      std::cerr << "kestra-report: cannot write " << (fs::path(outDir) / file.name).string() << ": "
                << std::error_code(error, std::generic_category()).message() << "\n";
      written = false;
    }
  }
  return written;
}

struct ReportOptions {
  std::string recordPath, outDir;
  long continuations = kDefaultContinuations;
  long jobs = std::max(1L, static_cast<long>(std::thread::hardware_concurrency()));
  bool force = false;                      // write over a previous report's files
  std::optional<text::Language> language;  // else the session's
};

// The replay and the report; the exit status.
int replayAndReport(const ReportOptions& options, const char* argv0) {
  const std::string& recordPath = options.recordPath;
  const std::string& outDir = options.outDir;
  auto opened = record::ReplaySession::open(recordPath);
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::cerr << "kestra-report: " << *why << "\n";
    return kUsageExitStatus;
  }
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  report::BattleLogger logger(session.record().seed);
  const record::WholeReplay replay = record::replayWholeRecord(
      session, [&](Game& game) { game.battle.listener = &logger; }, shell::startProgram);
  if (replay.outcome == record::WholeReplay::Outcome::Refused) {
    std::cerr << "kestra-report: " << replay.message << "\n";
    return kUsageExitStatus;
  }
  if (replay.outcome == record::WholeReplay::Outcome::AnotherWay) {
    std::cerr << "kestra-report: " << replay.message
              << ": it went another way, and its battles never happened; nothing is reported\n";
    return kDivergedExitStatus;
  }

  logger.recordEnded();
  if (options.language)
    for (report::BattleLog& log : logger.battles()) log.reportLanguage = *options.language;
  std::vector<report::ScenarioFile> slotFiles;
  for (const record::SlotFile& file : session.record().files) slotFiles.push_back({file.name, file.bytes});
  report::nameScenarios(
      logger.battles(),
      report::builtInScenarioFiles(storage::builtinScenarioDirectory(storage::runningExecutable(argv0)).string()),
      slotFiles);

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) return usage("cannot make " + outDir + ": " + ec.message());
  std::vector<ReportFile> files;
  for (const report::BattleLog& log : logger.battles()) {
    std::string stem = "battle-" + std::to_string(log.number);
    files.push_back({stem + ".csv", report::battleCsv(log)});
    std::vector<report::TurnChances> chances;
    if (options.continuations > 0)
      chances = report::winChances(log.turnStarts, log.turnStartTurns, static_cast<int>(options.continuations),
                                   static_cast<int>(options.jobs));
    if (!chances.empty()) files.push_back({stem + "-win-chance.csv", report::winChanceCsv(log, chances)});
    files.push_back({stem + ".html", report::battleHtml(log, chances)});
  }
  if (!writeReport(outDir, files, options.force)) return kUsageExitStatus;
  std::cout << logger.battles().size() << " battles reported in " << outDir << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ReportOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) options.outDir = argv[++i];
    else if (arg == "--force") options.force = true;
    else if (arg == "--continuations" && i + 1 < argc) {
      auto n = record::parseWholeNumber(argv[++i], 0, kMostContinuations);
      if (!n) return usage("--continuations takes a whole number 0.." + std::to_string(kMostContinuations));
      options.continuations = static_cast<long>(*n);
    } else if (arg == "--jobs" && i + 1 < argc) {
      auto n = record::parseWholeNumber(argv[++i], 1, kMostJobs);
      if (!n) return usage("--jobs takes a whole number 1.." + std::to_string(kMostJobs));
      options.jobs = static_cast<long>(*n);
    } else if (arg == "--language" && i + 1 < argc) {
      options.language = text::languageOfCode(argv[++i]);
      if (!options.language) return usage("--language takes en or ja");
    } else if (!arg.empty() && arg[0] != '-' && options.recordPath.empty()) options.recordPath = arg;
    else return usage("unexpected argument '" + arg + "'");
  }
  if (options.recordPath.empty() || options.outDir.empty()) return usage("a record and --out DIR are needed");
  // The replay's directory goes before the tool ends on SIGTERM, SIGHUP or SIGINT.
  record::noteEndingSignals();
  try {
    return replayAndReport(options, argv[0]);
  } catch (const record::ReplayInterrupted& interrupted) {
    record::endAsSignalled(interrupted.signal);
  }
}
