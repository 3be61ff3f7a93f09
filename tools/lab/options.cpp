/*
 * Turns the command line into a LabOptions or into one message saying what is wrong with it.
 * optionTable() joins the fixed options with one for each study parameter, getopt_long walks the
 * arguments against that table, and values are checked and stored as they are met, the first fault
 * ending the parse. Rules between options, such as --plot needing --sweep, wait until the loop is
 * over, so they hold in whatever order the options were given. Nothing is printed here: the usage
 * and the faults go back as strings.
 */
#include "options.hpp"

#include <getopt.h>

#include <limits>
#include <thread>

#include "lab_texts.hpp"

#include "battle/engine/battle.hpp"

namespace kestra::lab {

namespace {

// Codes start at 256, above any character code, so none can be mistaken for the '?' that
// getopt_long returns on a fault.
enum OptionCode : int {
  kRuns = 256,
  kSeed,
  kJobs,
  kDir,
  kKillChance,
  kSweep,
  kCsv,
  kJson,
  kPlot,
  kBalance,
  kNoProgress,
  kHelp,
  kEven,
  kFrom,
  kTurn,
  kBattle,
  kLanguage,
  kFirstParameter  // the parameters' options follow, in the order of parameters()
};

constexpr int kMaxJobs = 1024;
constexpr long kMaxRuns = 100000000;
constexpr long kMostBattlesASession = 1000000;

std::vector<option> optionTable() {
  std::vector<option> table = {
      {"runs", required_argument, nullptr, kRuns},         {"seed", required_argument, nullptr, kSeed},
      {"jobs", required_argument, nullptr, kJobs},         {"dir", required_argument, nullptr, kDir},
      {"kill-chance", no_argument, nullptr, kKillChance},  {"sweep", required_argument, nullptr, kSweep},
      {"csv", required_argument, nullptr, kCsv},           {"json", required_argument, nullptr, kJson},
      {"plot", required_argument, nullptr, kPlot},         {"balance", no_argument, nullptr, kBalance},
      {"no-progress", no_argument, nullptr, kNoProgress},  {"help", no_argument, nullptr, kHelp},
      {"even", required_argument, nullptr, kEven},         {"from", required_argument, nullptr, kFrom},
      {"turn", required_argument, nullptr, kTurn},         {"battle", required_argument, nullptr, kBattle},
      {"language", required_argument, nullptr, kLanguage},
  };
  const std::vector<Parameter>& all = parameters();
  // c_str() points into the strings parameters() returns by reference, so that list must outlive
  // the table. The third parameter, i = 2, gets kFirstParameter + 2, and parseOptions() subtracts
  // kFirstParameter to find it again.
  for (std::size_t i = 0; i < all.size(); ++i)
    table.push_back({all[i].name.c_str(), required_argument, nullptr, kFirstParameter + static_cast<int>(i)});
  // getopt_long reads until an all-zero entry; without it the scan would run past the table's end.
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

// Both bounds are allowed. On a fault the message is returned and out keeps its former value.
std::optional<std::string> numberOption(const char* name, const char* text, long low, long high, long& out) {
  std::optional<long> value = parseWholeNumber(text);
  if (!value || *value < low || *value > high)
    return fillLabText(labtext::kNotANumber, {name, std::to_string(low), std::to_string(high), text});
  out = *value;
  return std::nullopt;
}

// A parameter's value: a number the setup screens offer, or "nation" for the
// base hit value by each ship's nation.
std::optional<std::string> parameterOption(const Parameter& parameter, const std::string& text, BattleConditions& c) {
  if (parameter.kind == Parameter::Kind::BaseHitValue && text == "nation") {
    c.sides[parameter.side].baseHitValue.reset();
    return std::nullopt;
  }
  std::optional<long> value = parseWholeNumber(text);
  // The test against int's maximum comes before the cast: a larger number would change in it and
  // might pass as an offered value.
  if (!value || *value > std::numeric_limits<int>::max() || !isValidValue(parameter, static_cast<int>(*value)))
    return fillLabText(labtext::kNotOffered, {parameter.name, text, displayName(parameter)});
  setParameter(c, parameter, static_cast<int>(*value));
  return std::nullopt;
}

}  // namespace

std::string usageText() {
  std::string text(labtext::kUsage);
  for (const Parameter& p : parameters()) text += fillLabText(labtext::kUsageParameter, {p.name, displayName(p)});
  return text + std::string(labtext::kUsageEnd);
}

std::variant<LabOptions, std::string> parseOptions(int argc, char** argv, const std::string& defaultDirectory) {
  LabOptions o;
  o.directory = defaultDirectory;
  // hardware_concurrency() may answer 0 when it cannot tell, and at least one thread is needed.
  o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<option> table = optionTable();
  // Keeps getopt_long from printing its own messages; the '?' case below words the fault instead.
  opterr = 0;
  optind = 1;
  // Scratch for the numeric options. After a fault it still holds an earlier number, which a case
  // may copy into o, but the fault returns before o is used.
  long number = 0;
  for (;;) {
    int index = 0;
    int code = getopt_long(argc, argv, "", table.data(), &index);
    if (code == -1) break;
    std::optional<std::string> fault;
    switch (code) {
      case kRuns:
        fault = numberOption("runs", optarg, 1, kMaxRuns, number);
        o.runs = static_cast<int>(number);
        o.runsGiven = true;
        break;
      case kSeed:
        fault = numberOption("seed", optarg, 0, std::numeric_limits<unsigned>::max(), number);
        o.firstSeed = static_cast<unsigned>(number);
        break;
      case kJobs:
        fault = numberOption("jobs", optarg, 1, kMaxJobs, number);
        o.jobs = static_cast<int>(number);
        break;
      case kDir: o.directory = optarg; break;
      case kKillChance: o.conditions.showKillChance = true; break;
      case kSweep: {
        auto sweep = parseSweep(optarg);
        if (auto* message = std::get_if<std::string>(&sweep)) fault = *message;
        else o.sweep = std::get<Sweep>(sweep);
        break;
      }
      case kCsv: o.csvPath = optarg; break;
      case kJson: o.jsonPath = optarg; break;
      case kPlot: o.plotPath = optarg; break;
      case kBalance: o.balanceTable = true; break;
      case kNoProgress: o.showProgress = false; break;
      case kHelp: o.help = true; break;
      case kEven: o.evenScenario = optarg; break;
      case kFrom: o.fromRecord = optarg; break;
      case kTurn:
        fault = numberOption("turn", optarg, 1, engine::kLastTurn, number);
        o.fromTurn = static_cast<int>(number);
        break;
      case kBattle:
        fault = numberOption("battle", optarg, 1, kMostBattlesASession, number);
        o.fromBattle = static_cast<int>(number);
        break;
      case kLanguage:
        if (const std::optional<text::Language> language = text::languageOfCode(optarg)) o.language = *language;
        else fault = fillLabText(labtext::kLanguageChoice, {optarg});
        break;
      case '?': return fillLabText(labtext::kUnknownOption, {argv[optind - 1]});
      // Parameter codes get here, as the fixed options each have a case. A fixed option added to
      // the enum needs one too, or the subtraction gives a negative index.
      default: fault = parameterOption(parameters()[code - kFirstParameter], optarg, o.conditions); break;
    }
    if (fault) return *fault;
  }
  for (int i = optind; i < argc; ++i) o.scenarios.push_back(argv[i]);
  if (static_cast<unsigned long>(o.firstSeed) + static_cast<unsigned long>(o.runs) - 1 >
      std::numeric_limits<unsigned>::max())
    return std::string(labtext::kSeedsTooHigh);
  if (!o.plotPath.empty() && !o.sweep) return std::string(labtext::kPlotNeedsSweep);
  // fromTurn 0 stands for no --turn, as that option takes 1 and up. The two sides are equal when
  // both options or neither were given; --from alone compares false with true and is refused.
  if (o.fromRecord.empty() != (o.fromTurn == 0)) return std::string(labtext::kFromNeedsTurn);
  if (!o.fromRecord.empty() && (!o.scenarios.empty() || !o.evenScenario.empty()))
    return std::string(labtext::kFromAlone);
  if (!o.evenScenario.empty()) {
    if (o.sweep || !o.csvPath.empty() || !o.jsonPath.empty() || o.balanceTable || !o.scenarios.empty())
      return std::string(labtext::kEvenAlone);
    // --runs 100 and no --runs leave the same number in o.runs, so runsGiven tells whether the
    // default may become 1000.
    if (!o.runsGiven) o.runs = kEvenRuns;
  }
  return o;
}

}  // namespace kestra::lab
