#include "statistics.hpp"

#include <algorithm>
#include <cmath>

namespace kestra::lab {

namespace {

// Two-sided 95 % points of Student's t for 1..30 degrees of freedom.
constexpr std::array<double, 30> kStudentT95 = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                                2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                                                2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};

// The rank-th smallest value, rank counted from 1, of the sorted values for
// the share p: the smallest value with at least p of all at or below it.
int nearestRank(const std::vector<int>& sorted, double p) {
  auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

constexpr double kLowShare = 0.05;
constexpr double kHighShare = 0.95;

}  // namespace

Interval wilsonInterval(long successes, long trials) {
  const double n = static_cast<double>(trials), p = static_cast<double>(successes) / n, z2 = kZ95 * kZ95;
  const double denominator = 1 + z2 / n;
  const double centre = (p + z2 / (2 * n)) / denominator;
  const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double studentT95(long degreesOfFreedom) {
  if (degreesOfFreedom <= static_cast<long>(kStudentT95.size())) return kStudentT95[degreesOfFreedom - 1];
  // Beyond the table, the first Cornish-Fisher term is accurate to 0.003.
  return kZ95 + (kZ95 * kZ95 * kZ95 + kZ95) / (4 * static_cast<double>(degreesOfFreedom));
}

Proportion proportion(long count, long trials) {
  if (trials == 0) return {count, trials, 0, {}};
  return {count, trials, static_cast<double>(count) / static_cast<double>(trials), wilsonInterval(count, trials)};
}

MeanFigure meanWithInterval(const std::vector<double>& values) {
  const auto n = static_cast<long>(values.size());
  if (n == 0) return {};
  double sum = 0;
  for (double v : values) sum += v;
  const double mean = sum / static_cast<double>(n);
  if (n == 1) return {mean, {mean, mean}};
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  const double margin = studentT95(n - 1) * std::sqrt(squares / static_cast<double>(n - 1) / static_cast<double>(n));
  return {mean, {mean - margin, mean + margin}};
}

TurnFigures turnFigures(std::vector<int> turns) {
  TurnFigures figures;
  figures.battles = static_cast<long>(turns.size());
  if (turns.empty()) return figures;
  std::sort(turns.begin(), turns.end());
  double sum = 0;
  for (int t : turns) sum += t;
  figures.mean = sum / static_cast<double>(turns.size());
  std::size_t middle = turns.size() / 2;
  figures.median = turns.size() % 2 ? turns[middle] : (turns[middle - 1] + turns[middle]) / 2.0;
  figures.low = nearestRank(turns, kLowShare);
  figures.high = nearestRank(turns, kHighShare);
  figures.shortest = turns.front();
  figures.longest = turns.back();
  return figures;
}

Summary summarise(const std::vector<BattleRecord>& records, std::size_t first, std::size_t count) {
  Summary summary;
  summary.battles = static_cast<long>(count);
  std::array<long, kBattleEnds> ends{};
  std::vector<int> turns;
  std::array<std::vector<double>, 2> sunk;
  std::array<long, 2> leftMap{};
  const BattleRecord& sample = records[first];
  std::array<std::vector<long>, 2> shipSunk, shipTaken, shipScored;
  for (int side : {0, 1}) {
    shipSunk[side].assign(sample.ships[side].size(), 0);
    shipTaken[side] = shipScored[side] = shipSunk[side];
  }
  for (std::size_t b = first; b < first + count; ++b) {
    const BattleRecord& r = records[b];
    ++ends[static_cast<int>(r.end)];
    if (r.end != BattleEnd::Unfinished && r.end != BattleEnd::Halted) turns.push_back(r.endTurn);
    for (int side : {0, 1}) {
      for (std::size_t i = 0; i < r.ships[side].size(); ++i) {
        const ShipOutcome& ship = r.ships[side][i];
        shipSunk[side][i] += isSunk(ship);
        shipTaken[side][i] += ship.hitsTaken;
        shipScored[side][i] += ship.hitsScored;
      }
      sunk[side].push_back(countSunk(r.ships[side]));
      leftMap[side] += countLeftMap(r.ships[side]);
    }
  }
  for (int e = 0; e < kBattleEnds; ++e) summary.ends[e] = proportion(ends[e], summary.battles);
  summary.endTurn = turnFigures(std::move(turns));
  const double n = static_cast<double>(count);
  for (int side : {0, 1}) {
    summary.shipsSunk[side] = meanWithInterval(sunk[side]);
    summary.shipsLeftMap[side] = static_cast<double>(leftMap[side]) / n;
    for (std::size_t i = 0; i < shipSunk[side].size(); ++i)
      summary.ships[side].push_back({proportion(shipSunk[side][i], summary.battles),
                                     static_cast<double>(shipTaken[side][i]) / n,
                                     static_cast<double>(shipScored[side][i]) / n});
  }
  return summary;
}

}  // namespace kestra::lab
