// kestra-lab: what-if studies. Plays scenarios computer against computer,
// many battles each on every core, and reports what happened with honest
// margins. `kestra-lab --help` lists the options.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>

#include "even.hpp"
#include "lab_language.hpp"
#include "lab_texts.hpp"
#include "options.hpp"
#include "plot.hpp"
#include "progress.hpp"
#include "results.hpp"
#include "spool.hpp"
#include "storage/data_directory.hpp"
#include "storage/new_file.hpp"
#include "study.hpp"

using namespace kestra;
using namespace kestra::lab;

namespace {

constexpr int kBadInput = 2;
constexpr int kSomethingFailed = 1;  // a battle halted, or an output could not be written
constexpr int kInterrupted = 130;    // as a shell reports a program ended by Ctrl-C

// What the signal handler shares with the program: runBattles() and findEvenContest() are handed
// it so that Ctrl-C can end them early with the figures so far.
std::atomic<bool> interrupted{false};
// Does no more than set the flag, since little else is allowed inside a signal handler; printing
// is left to main().
extern "C" void onInterrupt(int) { interrupted.store(true); }

int badInput(const std::string& message) {
  std::cerr << labtext::kProgram << message << labtext::kSeeHelp;
  return kBadInput;
}

struct OutputFile {
  std::string path;
  std::string (*make)(const Study&, const StudyResult&);  // none: the CSV, spooled as the battles are played
};

// Each output must be a new file in a directory that exists, so that a long
// run is not lost at its end.
std::optional<std::string> checkOutputs(const std::vector<OutputFile>& outputs) {
  std::set<std::string> seen;
  for (const OutputFile& out : outputs) {
    std::filesystem::path path(out.path);
    // A bare name such as out.csv has an empty parent path, which is_directory() would refuse, so
    // "." takes its place.
    std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    // Two outputs with one name must be caught here: neither file exists yet, so the next test
    // would pass both.
    if (!seen.insert(out.path).second) return fillLabText(labtext::kNamedTwice, {out.path});
    if (std::filesystem::exists(path)) return fillLabText(labtext::kOutputExists, {out.path});
    if (!std::filesystem::is_directory(directory))
      return fillLabText(labtext::kNoOutputDirectory, {directory.string(), out.path});
  }
  return std::nullopt;
}

// A null make means the CSV, and csv must then hold a Spool; main() fills it under the same test
// on csvPath that adds the null entry.
bool writeOutput(const OutputFile& out, const Study& study, const StudyResult& result, std::optional<Spool>& csv) {
  std::filesystem::path path(out.path);
  int error =
      out.make ? storage::writeNewFile(path.parent_path().string(), path.filename().string(), out.make(study, result))
               : csv->finish();
  if (error == 0) return true;
  std::cerr << labtext::kProgram << fillLabText(labtext::kCannotWrite, {out.path, std::strerror(error)});
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The built-in scenarios beside the program: the build's, or the installed game's.
  auto parsed =
      parseOptions(argc, argv, storage::builtinScenarioDirectory(storage::runningExecutable(argv[0])).string());
  if (auto* message = std::get_if<std::string>(&parsed)) return badInput(*message);
  const LabOptions& options = std::get<LabOptions>(parsed);
  // Comes before usageText(), buildStudy() and the battles, because get() reads the language
  // afresh at each call.
  setLabLanguage(options.language);
  // Reached only when the whole command line parsed: --help --jobs 0 still reports the bad value
  // and returns 2.
  if (options.help) {
    std::cout << usageText();
    return 0;
  }
  std::vector<OutputFile> outputs;
  if (!options.csvPath.empty()) outputs.push_back({options.csvPath, nullptr});
  if (!options.jsonPath.empty()) outputs.push_back({options.jsonPath, jsonText});
  if (!options.plotPath.empty()) outputs.push_back({options.plotPath, plotSvg});
  if (auto fault = checkOutputs(outputs)) return badInput(*fault);
  // options is a const reference into parsed, so the --even scenario goes into a copy. The list it
  // replaces is empty, as parseOptions() refuses other scenarios with --even.
  LabOptions studied = options;
  if (!options.evenScenario.empty()) studied.scenarios = {options.evenScenario};
  auto built = buildStudy(studied);
  if (auto* message = std::get_if<std::string>(&built)) return badInput(*message);
  const Study& study = std::get<Study>(built);
  if (!options.evenScenario.empty()) {
    // One --even argument may still name several slots, as KNJ does.
    if (study.scenarios.size() != 1) return badInput(std::string(labtext::kEvenOneScenario));
    std::signal(SIGINT, onInterrupt);
    EvenResult even = findEvenContest(study.scenarios[0], options.conditions, options.runs, options.firstSeed,
                                      options.jobs, interrupted);
    std::signal(SIGINT, SIG_DFL);
    std::cout << evenText(study.scenarios[0], even);
    return even.complete ? 0 : kInterrupted;
  }

  std::optional<Spool> csv;
  if (!options.csvPath.empty()) {
    // Opened before the first battle, so that a directory that cannot be written to ends the run
    // now and not after the battles.
    csv.emplace(options.csvPath);
    if (!csv->opened()) return badInput(fillLabText(labtext::kCannotSpool, {options.csvPath}));
    csv->append(csvHeader());
  }

  std::signal(SIGINT, onInterrupt);
  StudyCollector collector(study);
  ProgressBar bar(battleCount(study), options.showProgress);
  RunResult run = runBattles(
      battleCount(study), [&](std::size_t battle) { return playTask(battleTask(study, battle)); }, options.jobs,
      interrupted, [&](std::size_t done) { bar.update(done); },
      [&](std::size_t battle, const BattleRecord& record) {
        collector.add(battle, record);
        if (csv) csv->append(csvRow(study, battle, record));
      });
  bar.finish();
  // Ctrl-C gets its default effect back, so it can end the program while the results are printed
  // and written.
  std::signal(SIGINT, SIG_DFL);

  StudyResult result = collector.result(run);
  std::cout << (options.balanceTable ? balanceText(study, result) : tableText(study, result));
  std::cout.flush();
  bool written = true;
  // writeOutput() stands left of && so that it runs for each output even after an earlier one
  // failed.
  for (const OutputFile& out : outputs) written = writeOutput(out, study, result, csv) && written;
  // An interrupted run returns 130 here even if an output failed, and its halted battles are not
  // listed.
  if (!result.run.complete) return kInterrupted;
  for (const HaltedBattle& h : result.halted)
    std::cerr << labtext::kProgram << fillLabText(labtext::kHalted, {std::to_string(h.seed), h.failure});
  // haltCount covers all halted battles, while the list may hold fewer: 25 halted with 10 listed
  // leaves 15 to report as a number.
  if (result.haltCount > result.halted.size())
    std::cerr << labtext::kProgram
              << fillLabText(labtext::kMoreHalted, {std::to_string(result.haltCount - result.halted.size())});
  return result.haltCount > 0 || !written ? kSomethingFailed : 0;
}
