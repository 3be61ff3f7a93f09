#pragma once
// The continuations of a battle's turn starts, each played into a slot of its
// own: on threads in any order, or in the caller's own time a few at a time
// (the page plays them between frames). The chances depend on the states and
// the number a turn alone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/engine/continuation.hpp"
#include "report/win_chance.hpp"

namespace kestra::report {

class WinChanceRun {
 public:
  // Seeds 0..continuations-1 from each state; the states and turns outlive the run.
  WinChanceRun(const std::vector<engine::TurnStartState>& states, const std::vector<int>& turns, int continuations);

  std::size_t total() const { return outcomes_.size(); }
  // How many the calls below have played.
  std::size_t played() const { return next_; }

  // Plays continuation `index` in `workspace`: one workspace a thread, each index once.
  void play(engine::ContinuationWorkspace& workspace, std::size_t index);
  // Plays the next one here; false when none was left.
  bool playNext();
  // Plays the next ones for about budgetUs (at least one); false once none is left.
  bool playFor(std::int64_t budgetUs);

  // The chances at each turn start, once every continuation is played.
  std::vector<TurnChances> chances() const;

 private:
  const std::vector<engine::TurnStartState>& states_;
  const std::vector<int>& turns_;
  const int continuations_;
  std::vector<ChanceOutcome> outcomes_;
  std::size_t next_ = 0;
  engine::ContinuationWorkspace workspace_;  // for the ones played here
};

}  // namespace kestra::report
