#pragma once
// The names of the texts the laboratory prints and writes, one table a
// language (lab_english.cpp, lab_japanese.cpp) in this order.
#include <cstddef>

namespace kestra::lab::labtext {

enum class Id : std::size_t {
  // The readable table.
  scenarioHeading,
  battlesAndSeeds,
  modeAndTime,
  endsHeader,
  endTurnLine,
  shipsSunkLine,
  shipHeaderStart,
  shipColumn,
  shipHeaderEnd,
  incompleteAfter,
  killChanceHeld,
  // How the battles ended, one line each.
  blueWon,
  redWon,
  bothSunk,
  unfinished,
  halted,
  // A sweep's table.
  sweepLine,
  sweepValueColumn,
  sweepBlueColumn,
  sweepRedColumn,
  sweepHeaderEnd,
  fewerBattles,
  // The balance table.
  incomplete,
  balanceHeader,
  balanceNote,
  // The CSV file's first line.
  csvHeader,
  // The plot.
  blueWins,
  redWins,
  winRateAxis,
  intervalNote,
  held,
  plotSubtitle,
  plotIncomplete,
  // The progress bar, on standard error.
  secondsLeft,
  progressLine,
  // A recorded moment.
  recordedMoment,
  // Even contests.
  evenHeading,
  evenInterrupted,
  evenBefore,
  evenFound,
  evenConfirmed,
  evenRate,
  evenOptions,
  evenSetup,
  setupSide,
  setupBaseHit,
  setupBaseHitDefault,
  setupRule,
  setupDone,
  count
};

inline constexpr std::size_t kLabTextCount = static_cast<std::size_t>(Id::count);

}  // namespace kestra::lab::labtext
