#pragma once
// The figures of a set of battles played under the same conditions, with
// honest margins: 95 % Wilson score intervals for rates (sound also near 0 %
// and 100 % and for few battles), Student's t intervals for means.
#include <array>
#include <cstddef>
#include <vector>

#include "battle_run.hpp"

namespace kestra::lab {

// The normal distribution's two-sided 95 % point.
inline constexpr double kZ95 = 1.959963984540054;

struct Interval {
  double low = 0;
  double high = 0;
};

// The 95 % Wilson score interval of a proportion; trials must be above 0.
Interval wilsonInterval(long successes, long trials);
// Student's t distribution's two-sided 95 % point for the degrees of freedom (at least 1).
double studentT95(long degreesOfFreedom);

struct Proportion {
  long count = 0;
  long trials = 0;
  double rate = 0;
  Interval interval;
};
Proportion proportion(long count, long trials);

struct MeanFigure {
  double mean = 0;
  Interval interval;  // 95 %, by Student's t; the mean itself for a single value
};
MeanFigure meanWithInterval(const std::vector<double>& values);

// End turns of the battles that came to an end.
struct TurnFigures {
  long battles = 0;
  double mean = 0;
  double median = 0;
  int low = 0;   // the 5 % point, by nearest rank
  int high = 0;  // the 95 % point, by nearest rank
  int shortest = 0;
  int longest = 0;
};
TurnFigures turnFigures(std::vector<int> turns);

struct ShipFigures {
  Proportion sunk;
  double hitsTaken = 0;  // mean over the battles
  double hitsScored = 0;
};

struct Summary {
  long battles = 0;
  std::array<Proportion, kBattleEnds> ends{};  // by BattleEnd
  TurnFigures endTurn;
  std::array<MeanFigure, 2> shipsSunk{};  // by side
  std::array<double, 2> shipsLeftMap{};   // mean, by side
  std::array<std::vector<ShipFigures>, 2> ships;
};
// The battles must be of one scenario, at least one of them.
Summary summarise(const std::vector<BattleRecord>& records, std::size_t first, std::size_t count);

}  // namespace kestra::lab
