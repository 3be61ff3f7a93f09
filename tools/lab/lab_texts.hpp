#pragma once
// Texts the laboratory prints, in one table, so that each language can have
// its own. Patterns carry their values as {1}, {2}, ... in argument order.
#include <initializer_list>
#include <string>
#include <string_view>

#include "report/report_texts.hpp"

namespace kestra::lab {

namespace labtext {

// The sides.
inline constexpr std::string_view kBlue = "BLUE";
inline constexpr std::string_view kRed = "RED";

// The readable table.
inline constexpr std::string_view kScenarioHeading = "{1} ({2})   BLUE {3} against RED {4}\n";
inline constexpr const char* kBattlesAndSeeds = "%zu battles, seeds %u..%u";
inline constexpr std::string_view kModeAndTime = "; control mode 0, display time 0";
inline constexpr std::string_view kEndsHeader = "battles   rate     95 % interval\n";
inline constexpr const char* kEndTurnLine =
    "  end turn (%ld battles that ended): mean %.1f, median %.1f, 5 %% %d, 95 %% %d\n";
inline constexpr const char* kShipsSunkLine =
    "  %-4s ships sunk a battle: %.2f (%.2f .. %.2f) of %zu; sailed off the map: %.2f\n";
inline constexpr std::string_view kShipHeaderStart = "  side  no. ";
inline constexpr std::string_view kShipColumn = "ship";
inline constexpr std::string_view kShipHeaderEnd = "  sunk     95 % interval      hits taken  hits scored\n";
inline constexpr const char* kIncompleteAfter =
    "INCOMPLETE: interrupted after %zu of %zu battles; the figures are those of the battles played.\n\n";
inline constexpr std::string_view kKillChanceHeld = "kill chances shown on the target list (no rule reads them)";

// A sweep's table.
inline constexpr std::string_view kSweepLine = "  {1} from {2} to {3}, {4} battles a value, seeds from {5}";
inline constexpr std::string_view kSweepValueColumn = "  value  ";
inline constexpr std::string_view kSweepBlueColumn = "BLUE wins (95 % interval)";
inline constexpr std::string_view kSweepRedColumn = "RED wins (95 % interval)";
inline constexpr std::string_view kSweepHeaderEnd = "  unfinished  end turn  BLUE sunk  RED sunk\n";
inline constexpr const char* kFewerBattles = "  (%zu battles)";

// The balance table.
inline constexpr std::string_view kIncomplete =
    "INCOMPLETE: interrupted; the figures are those of the battles played.\n\n";
inline constexpr std::string_view kBalanceHeader =
    "| scenario | value | battles | BLUE wins | RED wins | both lost | unfinished | halted | end turn mean | "
    "end turn range | BLUE sunk | RED sunk | BLUE off map | RED off map |\n"
    "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
// {1}: the game's own words for the end of a battle.
inline constexpr std::string_view kBalanceNote =
    "\nThe end turn is the turn counter shown with \"{1}\": one more than the last turn played.\n";

// The plot.
inline constexpr std::string_view kBlueWins = "BLUE wins";
inline constexpr std::string_view kRedWins = "RED wins";
inline constexpr std::string_view kWinRateAxis = "win rate";
inline constexpr std::string_view kIntervalNote = "bands and bars: 95 % intervals";
inline constexpr std::string_view kHeld = "held: ";
inline constexpr std::string_view kPlotSubtitle = "BLUE {1} against RED {2}, {3} battles a value";
inline constexpr std::string_view kPlotIncomplete = " (INCOMPLETE)";

// The progress bar, on standard error.
inline constexpr std::string_view kSecondsLeft = " s left";
inline constexpr const char* kProgressLine = "\r[%s] %zu/%zu battles  %.0f battles/s  %s\033[K";

// A recorded moment.
inline constexpr std::string_view kRecordedMoment = " battle {1} turn {2}";

// kestra-lab --help.
inline constexpr std::string_view kUsage =
    "usage: kestra-lab [OPTIONS] [SCENARIOS...]\n"
    "Plays scenarios computer against computer, control mode 0, display time 0, many times each,\n"
    "and prints what happened. SCENARIOS are slot letters (\"KNJ\", the file <letter>-KESTRA.DAT in\n"
    "--dir) or scenario file paths; by default the eight built-in scenarios KNJBAOMR.\n"
    "  --runs N          battles a scenario (and a sweep value), default 100\n"
    "  --seed N          the first seed; the battles use seeds N, N+1, ... (default 0)\n"
    "  --jobs N          threads, default every core\n"
    "  --dir DIR         where slot letters are looked for\n"
    "  --kill-chance     the target list shows kill chances (no rule reads it: the battles do not change)\n"
    "  --sweep P=A..B    play every value of parameter P from A to B\n"
    "  --csv FILE        one row a battle;  --json FILE  the whole summary;  --plot FILE.svg  the sweep's win rates\n"
    "  --balance         the short balance table, one line a scenario\n"
    "  --even SCENARIO   the base hit values, then rule parameters, that bring the weaker side closest to\n"
    "                    winning half its battles, confirmed on other seeds (--runs battles a candidate, default "
    "1000)\n"
    "  --from RECORD --turn T [--battle B]\n"
    "                    battle B (default 1) of a recorded session played on from the start of its turn T;\n"
    "                    the options below change it from that turn on, the rest stays as the session had it\n"
    "  --no-progress     no progress bar\n"
    "  --language L      en: the game's names and terms in English (its English edition); ja (default):\n"
    "                    as the Japanese edition names them\n"
    "Parameters (options and sweeps); base hit values take 2..12 or 'nation', the rest the values\n"
    "their setup screens offer:\n";
inline constexpr std::string_view kUsageParameter = "  --{1} V  ({2})\n";
inline constexpr std::string_view kUsageEnd =
    "Output files must not exist yet; each is written whole or not at all.\n"
    "Exit status: 0; 1 when a battle halted or a file could not be written; 2 for bad input;\n"
    "130 after Ctrl-C, which still prints the figures of the battles played.\n";

// What went wrong.
inline constexpr std::string_view kLanguageChoice = "--language takes en or ja, not '{1}'";
inline constexpr std::string_view kFromPastCap = "--turn {1} lies past the turn cap {2}: a higher --turns lets it play";
inline constexpr std::string_view kNoSuchTurn = "{1}: the session has no turn {2} in battle {3}";
inline constexpr std::string_view kRecordEndsBefore = "{1}: the record ends before turn {2} of battle {3}";
inline constexpr std::string_view kNotANumber = "--{1} takes a whole number {2}..{3}, not '{4}'";
inline constexpr std::string_view kNotOffered = "--{1}: '{2}' is not a value the game offers for {3}";
inline constexpr std::string_view kUnknownOption = "unknown option or missing value: '{1}'";
inline constexpr std::string_view kSeedsTooHigh = "--seed and --runs: the last seed would not fit 32 bits";
inline constexpr std::string_view kPlotNeedsSweep = "--plot needs a --sweep to draw";
inline constexpr std::string_view kFromNeedsTurn = "--from RECORD and --turn T go together";
inline constexpr std::string_view kFromAlone =
    "--from studies the recorded battle alone: no scenarios or --even with it";
inline constexpr std::string_view kEvenAlone =
    "--even searches one scenario and prints what it finds: no --sweep, --csv, --json, --balance or other "
    "scenarios with it";
inline constexpr std::string_view kSweepForm = "--sweep takes PARAM=A..B, e.g. red-hit=5..10";
inline constexpr std::string_view kSweepNoParameter = "--sweep: no parameter '{1}'; there are:{2}";
inline constexpr std::string_view kSweepBounds = "--sweep {1}: A..B must be two whole numbers, A <= B";
inline constexpr std::string_view kSweepNotOffered =
    "--sweep {1}: {2} and {3} must both be values the game offers for {4}";
inline constexpr std::string_view kNoScenarioFile = "no readable scenario file {1}";
inline constexpr std::string_view kDamagedScenario = "{1} is damaged: not a scenario file";
inline constexpr std::string_view kNotPlainFile = "{1} is not a plain file";
inline constexpr std::string_view kTooManyBattles = "at most {1} battles a study (scenarios x sweep values x --runs)";
inline constexpr std::string_view kProgram = "kestra-lab: ";
inline constexpr std::string_view kSeeHelp = "\n(kestra-lab --help lists the options)\n";
inline constexpr std::string_view kNamedTwice = "{1} is named for two outputs";
inline constexpr std::string_view kOutputExists = "{1} exists; the laboratory writes only new files";
inline constexpr std::string_view kNoOutputDirectory = "no directory {1} for {2}";
inline constexpr std::string_view kCannotWrite = "cannot write {1}: {2} (nothing written)\n";
inline constexpr std::string_view kEvenOneScenario = "--even searches one scenario at a time";
inline constexpr std::string_view kCannotSpool = "cannot write in the directory of {1}";
inline constexpr std::string_view kHalted = "seed {1} halted: {2}\n";
inline constexpr std::string_view kMoreHalted = "{1} more battles halted\n";

// Even contests.
inline constexpr std::string_view kEvenHeading = "Even contest: {1} ({2})   BLUE {3} against RED {4}\n";
inline constexpr std::string_view kEvenInterrupted =
    "INCOMPLETE: interrupted; the findings are those of the battles played.\n\n";
inline constexpr std::string_view kEvenBefore = "  as the scenario stands: {1} wins {2}: the weaker side\n";
inline constexpr std::string_view kEvenFound = "  closest to half found:  {1} wins {2}\n";
inline constexpr std::string_view kEvenConfirmed = "  confirmed on seeds {1}..{2}: {3} wins {4}\n";
inline constexpr std::string_view kEvenOptions =
    "  as kestra-lab options:{1}\n    (kestra-lab --runs {2} --seed {3}{1} {4} plays the confirming study)\n";
inline constexpr std::string_view kEvenSetup =
    "  on the setup screens (control mode, display time and kill chances as you like):\n";
inline constexpr std::string_view kSetupSide = "    {1}:";
inline constexpr std::string_view kSetupBaseHit = " \"{1}\" {2}, \"{3}\" {4}";
inline constexpr std::string_view kSetupBaseHitDefault = " \"{1}\" {2}";
inline constexpr std::string_view kSetupRule = "; \"{1}\" by {2}, {3}";
inline constexpr std::string_view kSetupDone = "; \"{1}\"\n";

}  // namespace labtext

inline std::string fillLabText(std::string_view pattern, std::initializer_list<std::string> values) {
  return report::text::fillText(pattern, values);
}

}  // namespace kestra::lab
