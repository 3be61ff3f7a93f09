/*
 * Holds the English wording of the report, one entry for each Id, in the order of the enum. The
 * code that builds the page and the CSV files picks a text by its Id and fills {1}, {2} and so on
 * with values by position. The Japanese table has the same Ids, so a change to what a placeholder
 * means has to be made in both tables and at the caller.
 */
#include "report/report_tables.hpp"

namespace kestra::report::text {

// A constexpr variable at namespace scope would be local to this file; the extern declaration in
// report_tables.hpp, seen first, lets other files link to it. Placeholder numbers follow the
// caller's values, not the word order: sideLost gets name, sunk and total, so BLUE, 2 and 5 give
// "BLUE lost 2 of 5 ships", while the Japanese text puts {3} before {2}. Spaces and punctuation at
// the ends of texts count, since sideLosses appends lostNames and sideLeftMap directly. The names
// in eventsCsvHeader must keep the column order of salvoLine and statusLine.
constexpr Table kEnglish{{
    // The page.
    {Id::pageTitle, "KESTRA battle {1}: {2}"},
    {Id::scenarioTerm, "scenario"},
    {Id::scenarioSides, "{1}, {2}: BLUE {3} ({4} ships) against RED {5} ({6} ships)"},
    {Id::scenarioFromFile, "scenario file {1}"},
    {Id::scenarioOfTheSession, "a scenario built in the session"},
    {Id::controlModeTerm, "control mode"},
    {Id::seedTerm, "seed"},
    {Id::shipsHeading, "Ships"},
    {Id::navyHeading, "{1} NAVY: {2}"},
    {Id::sessionEndedFirst, "The session ended before this battle did."},
    // The opening line: who won, when, and what each side lost.
    {Id::blueWon, "BLUE won: RED had no ship afloat at the start of turn {1}."},
    {Id::redWon, "RED won: BLUE had no ship afloat at the start of turn {1}."},
    {Id::bothLost, "Neither side won: no ship of either was afloat at the start of turn {1}."},
    {Id::stopped, "The battle was ended at turn {1} with both sides afloat: nobody won."},
    {Id::cutShort, "Not decided: the session ended during turn {1}, with both sides still afloat."},
    {Id::sideLost, "{1} lost {2} of {3} ships"},
    {Id::sideLostNothing, "{1} lost none of {2} ships"},
    {Id::lostNames, " ({1})"},
    {Id::sideLeftMap, "; {1} left the map"},
    {Id::listSeparator, ", "},
    {Id::sentenceSeparator, ". "},
    {Id::sentenceEnd, "."},
    // The charts.
    {Id::afloatChart, "Ships afloat at the start of each turn"},
    {Id::afloatAxis, "ships afloat"},
    {Id::firepowerChart, "Total firepower at the start of each turn"},
    {Id::firepowerAxis, "firepower (sum of ratings)"},
    {Id::turnAxis, "turn (at its start)"},
    // The win chances.
    {Id::chanceHeading, "Who was winning"},
    {Id::chanceChart, "Chances at the start of each turn, {1} continuations a turn"},
    {Id::chanceAxis, "chance (95 % interval)"},
    {Id::chanceNote,
     "From the battle as it stood at each turn start, the rest of it played {1} times, the computer moving and "
     "firing for both sides; a draw is both sides sunk or turn 999 reached."},
    {Id::blueWinsSeries, "BLUE wins"},
    {Id::redWinsSeries, "RED wins"},
    {Id::drawSeries, "draw"},
    {Id::turningPointsHeading, "Turning points"},
    {Id::turningPoint, "Turn {1}: BLUE {2} → {3}, RED {4} → {5}: {6}"},
    {Id::nothingSunk, "no ship sunk or out of the battle"},
    {Id::noTurningPoint, "No turn moved the chances by a tenth or more."},
    {Id::eventSunkBy, "{1} {2} sunk by {3}"},
    {Id::eventSunk, "{1} {2} sunk"},
    {Id::eventLeftMap, "{1} {2} left the map"},
    {Id::eventDamaged, "{1} damaged"},
    // The ship tables.
    {Id::shipColumn, "ship"},
    {Id::nameColumn, "name"},
    {Id::salvosColumn, "salvos fired"},
    {Id::hitsColumn, "hits"},
    {Id::hitsTakenColumn, "hits taken"},
    {Id::statusColumn, "final status"},
    {Id::sunkByColumn, "sunk by"},
    {Id::sideColumn, "side"},
    {Id::fleetColumn, "fleet"},
    {Id::endStatusColumn, "status"},
    {Id::collision, "collision"},
    // As the game shows it at a battle's end: its "battle over" text, in the
    // session's language, and the turn.
    {Id::endListHeading, "{1} TURN {2}"},
    // Ship states.
    {Id::intact, "intact"},
    {Id::damaged, "damaged"},
    {Id::sunk, "sunk"},
    {Id::leftMap, "left the map"},
    {Id::notEntered, "not entered"},
    // The control mode as the setup screen words it: who orders what.
    {Id::controlMode, "mode {1}: BLUE movement {2}, fire {3}; RED movement {4}, fire {5}"},
    {Id::byPlayer, "player"},
    {Id::byComputer, "computer"},
    // The CSV files' first lines: column names as machine-friendly words.
    {Id::eventsCsvHeader,
     "turn,event,side,ship,name,target_ship,target_name,hit_value,hit_roll,hit,armour_roll,effect,by_ship,by_name"},
    {Id::chanceCsvHeader,
     "turn,continuations,blue_wins,blue_wins_low,blue_wins_high,red_wins,red_wins_low,red_wins_high,draw,draw_low,draw_"
     "high,turning_point,moved,events"},
}};
// Evaluated while compiling, which is why the table is constexpr. A new Id needs its entry at the
// same place here and in the Japanese table.
static_assert(kestra::text::holdsEveryNameInOrder(kEnglish));

}  // namespace kestra::report::text
