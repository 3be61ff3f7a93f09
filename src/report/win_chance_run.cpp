/*
 * Plays continuations into a flat list of outcomes and counts them by turn start. The list holds
 * all seeds of the first state, then all of the second, and play and chances must agree on that
 * layout.
 */
#include "report/win_chance_run.hpp"

#include <chrono>

namespace kestra::report {

namespace {

ChanceOutcome outcomeOf(engine::ContinuationEnd end) {
  switch (end) {
    case engine::ContinuationEnd::BlueWins: return kBlueWinsChance;
    case engine::ContinuationEnd::RedWins: return kRedWinsChance;
    // Neither side has won, so both ends count as a draw.
    case engine::ContinuationEnd::BothSunk:
    case engine::ContinuationEnd::Unfinished: break;
  }
  return kDrawChance;
}

}  // namespace

// Outcomes start as draws, so one not yet played would be counted as a draw by chances().
WinChanceRun::WinChanceRun(const std::vector<engine::TurnStartState>& states, const std::vector<int>& turns,
                           int continuations)
    : states_(states),
      turns_(turns),
      continuations_(continuations),
      outcomes_(states.size() * static_cast<std::size_t>(continuations), kDrawChance) {}

void WinChanceRun::play(engine::ContinuationWorkspace& workspace, std::size_t index) {
  const auto perTurn = static_cast<std::size_t>(continuations_);
  // With 200 continuations a state, index 450 is state 2 with seed 50.
  outcomes_[index] = outcomeOf(
      engine::continueBattle(workspace, states_[index / perTurn], static_cast<std::uint32_t>(index % perTurn)).end);
}

bool WinChanceRun::playNext() {
  if (next_ >= total()) return false;
  // Only this path moves next_; calling play directly leaves played() unchanged.
  play(workspace_, next_++);
  return true;
}

bool WinChanceRun::playFor(std::int64_t budgetUs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::microseconds(budgetUs);
  do {
    // The clock is read after each continuation, so the last one may run past the budget.
    if (!playNext()) return false;
  } while (Clock::now() < end);
  return next_ < total();
}

std::vector<TurnChances> WinChanceRun::chances() const {
  const auto perTurn = static_cast<std::size_t>(continuations_);
  std::vector<TurnChances> result;
  for (std::size_t s = 0; s < states_.size(); ++s) {
    TurnChances turn;
    turn.turn = turns_[s];
    turn.continuations = continuations_;
    std::array<long, kChanceOutcomes> counts{};
    // The same index layout as in play.
    for (std::size_t c = 0; c < perTurn; ++c) ++counts[outcomes_[s * perTurn + c]];
    for (int o = 0; o < kChanceOutcomes; ++o)
      turn.chances[o] = {counts[o], static_cast<double>(counts[o]) / static_cast<double>(continuations_),
                         wilsonInterval(counts[o], continuations_)};
    result.push_back(turn);
  }
  return result;
}

}  // namespace kestra::report
