/*
 * Estimates win chances on the page's only thread by spending the game's waits on them. A turn
 * start replaces the job, waits advance it slice by slice, and the finished line is shown once.
 */
#include "web_win_chance.hpp"

#include <algorithm>

#include "analysis/win_chance_watch.hpp"
#include "game.hpp"

namespace kestra::app {

namespace {

// Continuations between two looks for input: about a frame of work.
constexpr std::int64_t kSliceMs = 12;

}  // namespace

void PageWinChances::turnBeginning(const Game& game) {
  if (!screen::pageWantsWinChances()) {
    job_.reset();
    return;
  }
  Job job{engine::turnStartState(game), {}, game.language};
  // Numbered one past the game's counter: a counter of 4 gives turn 5.
  job.chance.turn = game.battle.turn + 1;
  job_ = std::move(job);
}

void PageWinChances::battleEnded() {
  job_.reset();
  showStatus("");  // the battle is decided: the last chance shown no longer holds
}

// Needs a job in place. The clock is read between single continuations, so a slice can overrun by
// one; the count so far serves as the seed.
bool PageWinChances::workOneSlice() {
  const std::int64_t end = nowMs() + kSliceMs;
  while (job_->chance.battles < analysis::kContinuationsPerTurn && nowMs() < end)
    engine::addContinuations(job_->chance, workspace_, job_->state, static_cast<std::uint32_t>(job_->chance.battles),
                             1);
  return job_->chance.battles >= analysis::kContinuationsPerTurn;
}

std::optional<screen::InputEvent> PageWinChances::waitEvent(const screen::Surface& surface,
                                                            std::optional<int> timeoutMs) {
  present(surface);
  const std::int64_t deadline = timeoutMs ? nowMs() + *timeoutMs : 0;
  while (job_) {
    // The unfinished job stays, and the next wait resumes it.
    if (auto event = pollEvent()) return event;  // the player comes first
    if (timeoutMs && nowMs() >= deadline) return std::nullopt;
    if (workOneSlice()) {
      showStatus(engine::winChanceLine(job_->language, job_->chance));
      job_.reset();
    }
  }
  if (!timeoutMs) return PlatformWrapper::waitEvent(surface, std::nullopt);
  // Slices used up part of the timeout: 100 ms with 70 spent leaves 30.
  const std::int64_t left = deadline - nowMs();
  if (left <= 0) return pollEvent();
  return PlatformWrapper::waitEvent(surface, static_cast<int>(left));
}

}  // namespace kestra::app
