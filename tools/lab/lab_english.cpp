/*
 * Holds the English wording of the tool's output, one row for each id that the other code asks
 * for. In a printf pattern the number, order and types of the conversions must match the call:
 * evenRate is given three strings and a long. Numbered places are free to move or repeat, as {1}
 * does in evenOptions. Spaces and line ends belong to the texts, because callers join them
 * directly: the options put in for {1} begin with a space, so none stands before it, and
 * setupSide, the base hit text, setupRule and setupDone together make one line that only setupDone
 * ends.
 */
#include "lab_tables.hpp"

namespace kestra::lab::labtext {

// Patterns with % are printf formats; the others take {1}, {2}, ...
constexpr Table kEnglish{{
    // The readable table.
    {Id::scenarioHeading, "{1} ({2})   BLUE {3} against RED {4}\n"},
    {Id::battlesAndSeeds, "%zu battles, seeds %u..%u"},
    {Id::modeAndTime, "; control mode 0, display time 0"},
    {Id::endsHeader, "battles   rate     95 % interval\n"},
    {Id::endTurnLine, "  end turn (%ld battles that ended): mean %.1f, median %.1f, 5 %% %d, 95 %% %d\n"},
    {Id::shipsSunkLine, "  %-4s ships sunk a battle: %.2f (%.2f .. %.2f) of %zu; sailed off the map: %.2f\n"},
    {Id::shipHeaderStart, "  side  no. "},
    {Id::shipColumn, "ship"},
    {Id::shipHeaderEnd, "  sunk     95 % interval      hits taken  hits scored\n"},
    {Id::incompleteAfter,
     "INCOMPLETE: interrupted after %zu of %zu battles; the figures are those of the battles played.\n\n"},
    {Id::killChanceHeld, "kill chances shown on the target list (no rule reads them)"},
    // How the battles ended, one line each.
    {Id::blueWon, "BLUE wins"},
    {Id::redWon, "RED wins"},
    {Id::bothSunk, "both sunk"},
    {Id::unfinished, "unfinished"},
    {Id::halted, "halted"},
    // A sweep's table.
    {Id::sweepLine, "  {1} from {2} to {3}, {4} battles a value, seeds from {5}"},
    {Id::sweepValueColumn, "  value  "},
    {Id::sweepBlueColumn, "BLUE wins (95 % interval)"},
    {Id::sweepRedColumn, "RED wins (95 % interval)"},
    {Id::sweepHeaderEnd, "  unfinished  end turn  BLUE sunk  RED sunk\n"},
    {Id::fewerBattles, "  (%zu battles)"},
    // The balance table.
    {Id::incomplete, "INCOMPLETE: interrupted; the figures are those of the battles played.\n\n"},
    {Id::balanceHeader,
     "| scenario | value | battles | BLUE wins | RED wins | both lost | unfinished | halted | end turn mean | "
     "end turn range | BLUE sunk | RED sunk | BLUE off map | RED off map |\n"
     "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n"},
    // {1}: the game's own words for the end of a battle.
    {Id::balanceNote, "\nThe end turn is the turn counter shown with \"{1}\": one more than the last turn played.\n"},
    // The CSV file's first line: column names as machine-friendly words.
    {Id::csvHeader, "scenario,parameter,value,seed,result,end_turn,blue_sunk,red_sunk,blue_left_map,red_left_map\n"},
    // The plot.
    {Id::blueWins, "BLUE wins"},
    {Id::redWins, "RED wins"},
    {Id::winRateAxis, "win rate"},
    {Id::intervalNote, "bands and bars: 95 % intervals"},
    {Id::held, "held: "},
    {Id::plotSubtitle, "BLUE {1} against RED {2}, {3} battles a value"},
    {Id::plotIncomplete, " (INCOMPLETE)"},
    // The progress bar, on standard error.
    {Id::secondsLeft, "{1} s left"},
    {Id::progressLine, "\r[%s] %zu/%zu battles  %.0f battles/s  %s\033[K"},
    // A recorded moment.
    {Id::recordedMoment, " battle {1} turn {2}"},
    // Even contests.
    {Id::evenHeading, "Even contest: {1} ({2})   BLUE {3} against RED {4}\n"},
    {Id::evenInterrupted, "INCOMPLETE: interrupted; the findings are those of the battles played.\n\n"},
    {Id::evenBefore, "  as the scenario stands: {1} wins {2}: the weaker side\n"},
    {Id::evenFound, "  closest to half found:  {1} wins {2}\n"},
    {Id::evenConfirmed, "  confirmed on seeds {1}..{2}: {3} wins {4}\n"},
    {Id::evenRate, "%s (%s .. %s), %ld battles"},
    {Id::evenOptions,
     "  as kestra-lab options:{1}\n    (kestra-lab --runs {2} --seed {3}{1} {4} plays the confirming study)\n"},
    {Id::evenSetup, "  on the setup screens (control mode, display time and kill chances as you like):\n"},
    {Id::setupSide, "    {1}:"},
    {Id::setupBaseHit, " \"{1}\" {2}, \"{3}\" {4}"},
    {Id::setupBaseHitDefault, " \"{1}\" {2}"},
    {Id::setupRule, "; \"{1}\" by {2}, {3}"},
    {Id::setupDone, "; \"{1}\"\n"},
}};
// Checked while compiling, so a table that fails stops the build instead of showing a wrong text
// at run time. A new id needs its row here and in the Japanese table, at the same place in the
// order. The wording is a separate matter: the columns named in csvHeader have to follow the
// fields csvRow writes, and both languages must give a printf pattern the same conversions in the
// same order, since one call serves both.
static_assert(kestra::text::holdsEveryNameInOrder(kEnglish));

}  // namespace kestra::lab::labtext
