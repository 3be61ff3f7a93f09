/*
 * Estimates the chances at each turn start by playing continuations, and picks the turns between
 * which those chances moved most. winChances shares the continuations out among threads through
 * one counter, and WinChanceRun gathers the results. turningPoints works on the finished figures,
 * comparing each turn start with the next and taking the events of the turn from the battle log.
 */
#include "report/win_chance.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "report/report_texts.hpp"
#include "report/win_chance_run.hpp"

namespace kestra::report {

namespace {

// Turns marked as turning points: at most this many, each moving the chances by at least a tenth.
constexpr std::size_t kMostTurningPoints = 3;
constexpr double kNoticeableMove = 0.1;

// How far apart two sets of chances are: half the sum of the moves, so a
// battle turned from certain loss to certain win moved by 1.
double distance(const TurnChances& a, const TurnChances& b) {
  double sum = 0;
  // Share that leaves one outcome arrives at another and is counted twice, hence the halving: from
  // 50/40/10 % to 60/30/10 % the sum is 0.2 and the distance 0.1.
  for (int o = 0; o < kChanceOutcomes; ++o) sum += std::abs(a.chances[o].share - b.chances[o].share);
  return sum / 2;
}

std::vector<std::string> eventsOf(const BattleLog& log, int turn) {
  std::vector<std::string> events;
  int damaged = 0;
  for (const auto& row : log.rows) {
    const auto* status = std::get_if<StatusRow>(&row);
    if (!status || status->turn != turn) continue;
    const engine::ShipStatusChange& c = status->change;
    std::string side(sideName(c.side)), ship = log.ship(c.side, c.ship).name;
    switch (c.change) {
      // Damage is only counted here and becomes one event at the end of the list, after the
      // sinkings and departures, which keep the order of the log.
      case engine::StatusChange::Damaged: ++damaged; break;
      case engine::StatusChange::Sunk:
        // The firer is looked up on the other side; a firer of 0 gives the text without one.
        events.push_back(c.firer ? text::fill(log.reportLanguage, text::Id::eventSunkBy,
                                              {side, ship, log.ship(1 - c.side, c.firer).name})
                                 : text::fill(log.reportLanguage, text::Id::eventSunk, {side, ship}));
        break;
      case engine::StatusChange::LeftMap:
        events.push_back(text::fill(log.reportLanguage, text::Id::eventLeftMap, {side, ship}));
        break;
    }
  }
  if (damaged) events.push_back(text::fill(log.reportLanguage, text::Id::eventDamaged, {std::to_string(damaged)}));
  return events;
}

}  // namespace

std::vector<TurnChances> winChances(const std::vector<engine::TurnStartState>& states, const std::vector<int>& turns,
                                    int continuations, int jobs) {
  WinChanceRun run(states, turns, continuations);
  if (jobs <= 1) {
    while (run.playNext()) {}
    return run.chances();
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // Each thread has a workspace of its own, since play works in the one it is handed.
    engine::ContinuationWorkspace workspace;
    // fetch_add hands out every index once, so no two threads write the same outcome. Which thread
    // plays an index does not change its state or seed.
    for (std::size_t i; (i = next.fetch_add(1)) < run.total();) run.play(workspace, i);
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
  // Every thread must be done before the outcomes are counted.
  for (std::thread& t : threads) t.join();
  return run.chances();
}

std::vector<TurningPoint> turningPoints(const BattleLog& log, const std::vector<TurnChances>& chances) {
  std::vector<TurningPoint> points;
  // The last turn start has no successor to compare with, so it is never a turning point. Writing
  // i + 1 also keeps an empty list from wrapping below 0.
  for (std::size_t i = 0; i + 1 < chances.size(); ++i) {
    double moved = distance(chances[i], chances[i + 1]);
    if (moved >= kNoticeableMove)
      points.push_back({chances[i].turn, moved, chances[i], chances[i + 1], eventsOf(log, chances[i].turn)});
  }
  // Equal moves stay in the order of the turns. The sort must come before the cut, or large late
  // moves would be lost.
  std::stable_sort(points.begin(), points.end(),
                   [](const TurningPoint& a, const TurningPoint& b) { return a.moved > b.moved; });
  if (points.size() > kMostTurningPoints) points.resize(kMostTurningPoints);
  return points;
}

}  // namespace kestra::report
