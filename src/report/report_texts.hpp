#pragma once
// Every text the after-action report writes, in one table, so that each
// language has its own. Patterns carry their values as {1}, {2}, ... in the
// order of the arguments to fillText, so that a language may order them as it
// needs.
#include <initializer_list>
#include <string>
#include <string_view>

namespace kestra::report::text {

// The page.
inline constexpr std::string_view kPageTitle = "KESTRA battle {1}: {2}";
inline constexpr std::string_view kScenarioTerm = "scenario";
inline constexpr std::string_view kScenarioSides = "{1}, {2}: BLUE {3} ({4} ships) against RED {5} ({6} ships)";
inline constexpr std::string_view kScenarioFromFile = "scenario file {1}";
inline constexpr std::string_view kScenarioOfTheSession = "a scenario built in the session";
inline constexpr std::string_view kControlModeTerm = "control mode";
inline constexpr std::string_view kSeedTerm = "seed";
inline constexpr std::string_view kShipsHeading = "Ships";
inline constexpr std::string_view kNavyHeading = "{1} NAVY: {2}";
inline constexpr std::string_view kSessionEndedFirst = "The session ended before this battle did.";

// The opening line: who won, when, and what each side lost.
inline constexpr std::string_view kBlueWon = "BLUE won: RED had no ship afloat at the start of turn {1}.";
inline constexpr std::string_view kRedWon = "RED won: BLUE had no ship afloat at the start of turn {1}.";
inline constexpr std::string_view kBothLost =
    "Neither side won: no ship of either was afloat at the start of turn {1}.";
inline constexpr std::string_view kStopped = "The battle was ended at turn {1} with both sides afloat: nobody won.";
inline constexpr std::string_view kCutShort =
    "Not decided: the session ended during turn {1}, with both sides still afloat.";
inline constexpr std::string_view kSideLost = "{1} lost {2} of {3} ships";
inline constexpr std::string_view kSideLostNothing = "{1} lost none of {2} ships";
inline constexpr std::string_view kLostNames = " ({1})";
inline constexpr std::string_view kSideLeftMap = "; {1} left the map";
inline constexpr std::string_view kListSeparator = ", ";
inline constexpr std::string_view kSentenceSeparator = ". ";
inline constexpr std::string_view kSentenceEnd = ".";

// The charts.
inline constexpr std::string_view kAfloatChart = "Ships afloat at the start of each turn";
inline constexpr std::string_view kAfloatAxis = "ships afloat";
inline constexpr std::string_view kFirepowerChart = "Total firepower at the start of each turn";
inline constexpr std::string_view kFirepowerAxis = "firepower (sum of ratings)";
inline constexpr std::string_view kTurnAxis = "turn (at its start)";

// The win chances.
inline constexpr std::string_view kChanceHeading = "Who was winning";
inline constexpr std::string_view kChanceChart = "Chances at the start of each turn, {1} continuations a turn";
inline constexpr std::string_view kChanceAxis = "chance (95 % interval)";
inline constexpr std::string_view kChanceNote =
    "From the battle as it stood at each turn start, the rest of it played {1} times, the computer moving and "
    "firing for both sides; a draw is both sides sunk or turn 999 reached.";
inline constexpr std::string_view kBlueWinsSeries = "BLUE wins";
inline constexpr std::string_view kRedWinsSeries = "RED wins";
inline constexpr std::string_view kDrawSeries = "draw";
inline constexpr std::string_view kTurningPointsHeading = "Turning points";
inline constexpr std::string_view kTurningPoint = "Turn {1}: BLUE {2} → {3}, RED {4} → {5}: {6}";
inline constexpr std::string_view kNothingSunk = "no ship sunk or out of the battle";
inline constexpr std::string_view kNoTurningPoint = "No turn moved the chances by a tenth or more.";
inline constexpr std::string_view kEventSunkBy = "{1} {2} sunk by {3}";
inline constexpr std::string_view kEventSunk = "{1} {2} sunk";
inline constexpr std::string_view kEventLeftMap = "{1} {2} left the map";
inline constexpr std::string_view kEventDamaged = "{1} damaged";

// The ship tables.
inline constexpr std::string_view kShipColumn = "ship";
inline constexpr std::string_view kNameColumn = "name";
inline constexpr std::string_view kSalvosColumn = "salvos fired";
inline constexpr std::string_view kHitsColumn = "hits";
inline constexpr std::string_view kHitsTakenColumn = "hits taken";
inline constexpr std::string_view kStatusColumn = "final status";
inline constexpr std::string_view kSunkByColumn = "sunk by";
inline constexpr std::string_view kSideColumn = "side";
inline constexpr std::string_view kFleetColumn = "fleet";
inline constexpr std::string_view kEndStatusColumn = "status";
inline constexpr std::string_view kCollision = "collision";
// As the game shows it at a battle's end: its "battle over" text, in the
// session's language, and the turn.
inline constexpr std::string_view kEndListHeading = "{1} TURN {2}";

// Ship states.
inline constexpr std::string_view kIntact = "intact";
inline constexpr std::string_view kDamaged = "damaged";
inline constexpr std::string_view kSunk = "sunk";
inline constexpr std::string_view kLeftMap = "left the map";
inline constexpr std::string_view kNotEntered = "not entered";

// The control mode as the setup screen words it: who orders what.
inline constexpr std::string_view kControlMode = "mode {1}: BLUE movement {2}, fire {3}; RED movement {4}, fire {5}";
inline constexpr std::string_view kByPlayer = "player";
inline constexpr std::string_view kByComputer = "computer";

// The pattern with {1}, {2}, ... replaced by the values in order.
std::string fillText(std::string_view pattern, std::initializer_list<std::string> values);

}  // namespace kestra::report::text
