#pragma once
// The names of the after-action report's texts, one table a language
// (report_english.cpp, report_japanese.cpp) in this order.
#include <cstddef>

namespace kestra::report::text {

enum class Id : std::size_t {
  // The page.
  pageTitle,
  scenarioTerm,
  scenarioSides,
  scenarioFromFile,
  scenarioOfTheSession,
  controlModeTerm,
  seedTerm,
  shipsHeading,
  navyHeading,
  sessionEndedFirst,
  // The opening line: who won, when, and what each side lost.
  blueWon,
  redWon,
  bothLost,
  stopped,
  cutShort,
  sideLost,
  sideLostNothing,
  lostNames,
  sideLeftMap,
  listSeparator,
  sentenceSeparator,
  sentenceEnd,
  // The charts.
  afloatChart,
  afloatAxis,
  firepowerChart,
  firepowerAxis,
  turnAxis,
  // The win chances.
  chanceHeading,
  chanceChart,
  chanceAxis,
  chanceNote,
  blueWinsSeries,
  redWinsSeries,
  drawSeries,
  turningPointsHeading,
  turningPoint,
  nothingSunk,
  noTurningPoint,
  eventSunkBy,
  eventSunk,
  eventLeftMap,
  eventDamaged,
  // The ship tables.
  shipColumn,
  nameColumn,
  salvosColumn,
  hitsColumn,
  hitsTakenColumn,
  statusColumn,
  sunkByColumn,
  sideColumn,
  fleetColumn,
  endStatusColumn,
  collision,
  // As the game shows it at a battle's end: its "battle over" text, in the
  // session's language, and the turn.
  endListHeading,
  // Ship states.
  intact,
  damaged,
  sunk,
  leftMap,
  notEntered,
  // The control mode as the setup screen words it: who orders what.
  controlMode,
  byPlayer,
  byComputer,
  // The CSV files' first lines: column names as machine-friendly words.
  eventsCsvHeader,
  chanceCsvHeader,
  count
};

inline constexpr std::size_t kReportTextCount = static_cast<std::size_t>(Id::count);

}  // namespace kestra::report::text
