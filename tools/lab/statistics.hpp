#pragma once
// The figures of a set of battles played under the same conditions, with
// honest margins: 95 % Wilson score intervals for rates (sound also near 0 %
// and 100 % and for few battles), Student's t intervals for means.
#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "battle_run.hpp"
#include "report/share_interval.hpp"

namespace kestra::lab {

using report::Interval;
using report::kZ95;
using report::wilsonInterval;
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
// The same from the count, the sum and the sum of squares of the values.
MeanFigure meanWithInterval(long count, double sum, double sumOfSquares);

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
// The same from how many battles ended at each turn.
TurnFigures turnFigures(const std::map<int, long>& battlesByTurn);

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

// A summary gathered one battle at a time, in the battles' order: what it
// keeps does not grow with their number (the end turns are counted by turn),
// and its sums are of whole numbers, so the figures are exact and the same
// whatever the order of the threads that played them.
class SummaryBuilder {
 public:
  void add(const BattleRecord& record);
  long battles() const { return battles_; }
  Summary summary() const;

 private:
  long battles_ = 0;
  std::array<long, kBattleEnds> ends_{};
  std::map<int, long> endTurns_;
  std::array<long, 2> sunk_{}, sunkSquares_{}, leftMap_{};
  std::array<std::vector<long>, 2> shipSunk_, shipTaken_, shipScored_;
};

}  // namespace kestra::lab
