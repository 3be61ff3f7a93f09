/*
 * Turns battle records into rates, means and turn figures. SummaryBuilder::add keeps whole-number
 * totals, and summary converts them through proportion, meanWithInterval and turnFigures;
 * summarise sends a range of stored records through the same builder. The overloads that take a
 * vector reduce it to sums or counts and call their counterparts, so both ways share one
 * calculation.
 */
#include "statistics.hpp"

#include <algorithm>
#include <cmath>

namespace kestra::lab {

namespace {

// Two-sided 95 % points of Student's t for 1..30 degrees of freedom.
constexpr std::array<double, 30> kStudentT95 = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                                2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                                                2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};

// The rank, counted from 1, of the value for the share p among n sorted
// values: the smallest value with at least p of all at or below it.
long nearestRank(long n, double p) {
  // With 50 values, the share 0.05 gives ceil(2.5) = rank 3 and 0.95 gives ceil(47.5) = rank 48.
  // The clamp needs n to be at least 1.
  return std::clamp<long>(static_cast<long>(std::ceil(p * static_cast<double>(n))), 1, n);
}

constexpr double kLowShare = 0.05;
constexpr double kHighShare = 0.95;

}  // namespace

double studentT95(long degreesOfFreedom) {
  // Entry 0 belongs to one degree of freedom, hence the minus one: 2 degrees give 4.303.
  if (degreesOfFreedom <= static_cast<long>(kStudentT95.size())) return kStudentT95[degreesOfFreedom - 1];
  // Beyond the table, the first Cornish-Fisher term is accurate to 0.003.
  return kZ95 + (kZ95 * kZ95 * kZ95 + kZ95) / (4 * static_cast<double>(degreesOfFreedom));
}

Proportion proportion(long count, long trials) {
  if (trials == 0) return {count, trials, 0, {}};
  return {count, trials, static_cast<double>(count) / static_cast<double>(trials), wilsonInterval(count, trials)};
}

MeanFigure meanWithInterval(const std::vector<double>& values) {
  double sum = 0, squares = 0;
  for (double v : values) {
    sum += v;
    squares += v * v;
  }
  return meanWithInterval(static_cast<long>(values.size()), sum, squares);
}

MeanFigure meanWithInterval(long count, double sum, double sumOfSquares) {
  if (count == 0) return {};
  const double n = static_cast<double>(count), mean = sum / n;
  // A single value has no spread to estimate, and n - 1 below would be 0.
  if (count == 1) return {mean, {mean, mean}};
  // Sample variance from the totals: the values 1, 2, 3 have sum 6 and squares 14, so (14 - 6 * 2)
  // / 2 = 1, and the margin is 4.303 * sqrt(1 / 3), about 2.48. Rounding can push a spread of zero
  // slightly below it, and the square root would then be NaN; max prevents that.
  const double variance = std::max(0.0, (sumOfSquares - sum * mean) / (n - 1));
  const double margin = studentT95(count - 1) * std::sqrt(variance / n);
  return {mean, {mean - margin, mean + margin}};
}

TurnFigures turnFigures(std::vector<int> turns) {
  std::map<int, long> byTurn;
  for (int t : turns) ++byTurn[t];
  return turnFigures(byTurn);
}

TurnFigures turnFigures(const std::map<int, long>& battlesByTurn) {
  TurnFigures figures;
  double sum = 0;
  for (auto [turn, count] : battlesByTurn) {
    figures.battles += count;
    sum += static_cast<double>(turn) * static_cast<double>(count);
  }
  if (figures.battles == 0) return figures;
  figures.mean = sum / static_cast<double>(figures.battles);
  // The value of rank k (from 1) in the sorted turns.
  auto ranked = [&](long k) {
    // The map is ordered by turn, so taking each count off k walks the sorted list without
    // building it.
    for (auto [turn, count] : battlesByTurn) {
      if (k <= count) return turn;
      k -= count;
    }
    return battlesByTurn.rbegin()->first;
  };
  const long n = figures.battles;
  // An even number has two middle ranks: with two battles ending at turn 3, one at 5 and one at 8,
  // ranks 2 and 3 are turns 3 and 5, and the median is 4.
  figures.median = n % 2 ? ranked(n / 2 + 1) : (ranked(n / 2) + ranked(n / 2 + 1)) / 2.0;
  figures.low = ranked(nearestRank(n, kLowShare));
  figures.high = ranked(nearestRank(n, kHighShare));
  figures.shortest = battlesByTurn.begin()->first;
  figures.longest = battlesByTurn.rbegin()->first;
  return figures;
}

void SummaryBuilder::add(const BattleRecord& r) {
  if (battles_++ == 0)
    for (int side : {0, 1}) {
      // The first battle fixes how many ships a side has; the loop below ignores any ship beyond
      // that number.
      shipSunk_[side].assign(r.ships[side].size(), 0);
      shipTaken_[side] = shipScored_[side] = shipSunk_[side];
    }
  ++ends_[static_cast<int>(r.end)];
  if (r.end != BattleEnd::Unfinished && r.end != BattleEnd::Halted) ++endTurns_[r.endTurn];
  for (int side : {0, 1}) {
    for (std::size_t i = 0; i < r.ships[side].size() && i < shipSunk_[side].size(); ++i) {
      const ShipOutcome& ship = r.ships[side][i];
      shipSunk_[side][i] += isSunk(ship);
      shipTaken_[side][i] += ship.hitsTaken;
      shipScored_[side][i] += ship.hitsScored;
    }
    const long sunk = countSunk(r.ships[side]);
    sunk_[side] += sunk;
    // The square is of this battle's own count; summed, it lets summary work out the spread
    // without keeping the battles.
    sunkSquares_[side] += sunk * sunk;
    leftMap_[side] += countLeftMap(r.ships[side]);
  }
}

Summary SummaryBuilder::summary() const {
  Summary summary;
  summary.battles = battles_;
  for (int e = 0; e < kBattleEnds; ++e) summary.ends[e] = proportion(ends_[e], battles_);
  summary.endTurn = turnFigures(endTurns_);
  // The plain means below divide by n, so at least one battle must have been added.
  const double n = static_cast<double>(battles_);
  for (int side : {0, 1}) {
    summary.shipsSunk[side] =
        meanWithInterval(battles_, static_cast<double>(sunk_[side]), static_cast<double>(sunkSquares_[side]));
    summary.shipsLeftMap[side] = static_cast<double>(leftMap_[side]) / n;
    for (std::size_t i = 0; i < shipSunk_[side].size(); ++i)
      summary.ships[side].push_back({proportion(shipSunk_[side][i], battles_),
                                     static_cast<double>(shipTaken_[side][i]) / n,
                                     static_cast<double>(shipScored_[side][i]) / n});
  }
  return summary;
}

Summary summarise(const std::vector<BattleRecord>& records, std::size_t first, std::size_t count) {
  SummaryBuilder builder;
  for (std::size_t b = first; b < first + count; ++b) builder.add(records[b]);
  return builder.summary();
}

}  // namespace kestra::lab
