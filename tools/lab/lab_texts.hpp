/*
 * Holds the wording of kestra-lab's messages and the two ways of filling a pattern with values.
 * Fixed English patterns are constants passed to fillLabText directly; a text that follows the
 * chosen language is named by an Id, which the second overload turns into a pattern through get()
 * before handing it to the first. Both end in the report's fillText, so constants and table texts
 * share one placeholder syntax. The option parser returns its faults as finished strings, and
 * main() prints them on standard error.
 */
#pragma once
// Texts the laboratory prints. Its tables, files, plots and progress speak
// the chosen language (labLanguage()): their texts are looked up by name in
// lab_english.cpp and lab_japanese.cpp. Its usage and error messages, for
// terminals and scripts, are English in both and stand here. Patterns carry
// their values as {1}, {2}, ... in argument order.
#include <initializer_list>
#include <string>
#include <string_view>

#include "lab_text_id.hpp"
#include "report/report_texts.hpp"

namespace kestra::lab {

namespace labtext {

// The named text in the laboratory's language. Texts with % are printf
// formats: each ends with a NUL as every literal does, so .data() may be
// handed to printf.
std::string_view get(Id id);

// The sides.
inline constexpr std::string_view kBlue = "BLUE";
inline constexpr std::string_view kRed = "RED";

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
    "  --language L      the tables, files and plots in English (en), with the English edition's names,\n"
    "                    or in Japanese (ja, the default); these messages are English in both\n"
    "Parameters (options and sweeps); base hit values take 2..12 or 'nation', the rest the values\n"
    "their setup screens offer:\n";
// usageText() fills this once a parameter, between kUsage and kUsageEnd: {1} is the option's name
// without its dashes, {2} its display name.
inline constexpr std::string_view kUsageParameter = "  --{1} V  ({2})\n";
// The statuses named here are the values main() returns (kSomethingFailed, kBadInput,
// kInterrupted), so the two must change together.
inline constexpr std::string_view kUsageEnd =
    "Output files must not exist yet; each is written whole or not at all.\n"
    "Exit status: 0; 1 when a battle halted or a file could not be written; 2 for bad input;\n"
    "130 after Ctrl-C, which still prints the figures of the battles played.\n";

// What went wrong.
inline constexpr std::string_view kLanguageChoice = "--language takes en or ja, not '{1}'";
inline constexpr std::string_view kFromPastCap = "--turn {1} lies past the turn cap {2}: a higher --turns lets it play";
inline constexpr std::string_view kNoSuchTurn = "{1}: the session has no turn {2} in battle {3}";
inline constexpr std::string_view kRecordEndsBefore = "{1}: the record ends before turn {2} of battle {3}";
// {1} comes without dashes and both bounds are allowed values: --jobs 0 gives "--jobs takes a
// whole number 1..1024, not '0'".
inline constexpr std::string_view kNotANumber = "--{1} takes a whole number {2}..{3}, not '{4}'";
inline constexpr std::string_view kNotOffered = "--{1}: '{2}' is not a value the game offers for {3}";
// One wording for two faults, because getopt_long answers '?' both for an option it does not know
// and for one whose value is missing.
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
// No space stands before {2}, so the list put there has to bring its own separator in front.
inline constexpr std::string_view kSweepNoParameter = "--sweep: no parameter '{1}'; there are:{2}";
inline constexpr std::string_view kSweepBounds = "--sweep {1}: A..B must be two whole numbers, A <= B";
inline constexpr std::string_view kSweepNotOffered =
    "--sweep {1}: {2} and {3} must both be values the game offers for {4}";
inline constexpr std::string_view kNoScenarioFile = "no readable scenario file {1}";
inline constexpr std::string_view kDamagedScenario = "{1} is damaged: not a scenario file";
inline constexpr std::string_view kNotPlainFile = "{1} is not a plain file";
// The limit is on the product: eight scenarios, a sweep over 5..10 and 100 runs make 8 x 6 x 100 =
// 4800 battles.
inline constexpr std::string_view kTooManyBattles = "at most {1} battles a study (scenarios x sweep values x --runs)";
inline constexpr std::string_view kProgram = "kestra-lab: ";
// Starts with a newline because badInput() puts it straight after a message, and those messages
// carry none at their end.
inline constexpr std::string_view kSeeHelp = "\n(kestra-lab --help lists the options)\n";
inline constexpr std::string_view kNamedTwice = "{1} is named for two outputs";
inline constexpr std::string_view kOutputExists = "{1} exists; the laboratory writes only new files";
inline constexpr std::string_view kNoOutputDirectory = "no directory {1} for {2}";
// Ends its own line, as do the two halted patterns below: they are printed behind kProgram without
// kSeeHelp.
inline constexpr std::string_view kCannotWrite = "cannot write {1}: {2} (nothing written)\n";
inline constexpr std::string_view kEvenOneScenario = "--even searches one scenario at a time";
inline constexpr std::string_view kCannotSpool = "cannot write in the directory of {1}";
inline constexpr std::string_view kHalted = "seed {1} halted: {2}\n";
// {1} is the number of halted battles beyond those listed one by one, not the total.
inline constexpr std::string_view kMoreHalted = "{1} more battles halted\n";

}  // namespace labtext

// Every value arrives as a std::string, so callers turn numbers into text with std::to_string
// first. The values stand in the order of the pattern's numbers, the first for {1}.
inline std::string fillLabText(std::string_view pattern, std::initializer_list<std::string> values) {
  return report::text::fillText(pattern, values);
}

// The named pattern in the laboratory's language, filled.
inline std::string fillLabText(labtext::Id id, std::initializer_list<std::string> values) {
  // An Id does not convert to a string view, so the type of the first argument picks the overload
  // and this call reaches the one above, not itself.
  return fillLabText(labtext::get(id), values);
}

}  // namespace kestra::lab
