#include "battle/engine/win_chance_slices.hpp"

#include <algorithm>
#include <utility>

#include "game.hpp"
#include "screen/real_time.hpp"

namespace kestra::engine {

WinChanceSlices::WinChanceSlices(std::function<bool()> wanted, int continuationsPerTurn)
    : wanted_(std::move(wanted)), continuations_(continuationsPerTurn) {}

void WinChanceSlices::turnBeginning(const Game& game) {
  job_.reset();
  if (!wanted_()) return;
  job_ = Job{turnStartState(game), game.language, {}};
  job_->tally.turn = job_->state.battle.turn + 1;
}

void WinChanceSlices::battleEnded(const Game&) {
  job_.reset();
  line_ = std::string();
}

bool WinChanceSlices::working() {
  if (job_ && !wanted_()) job_.reset();  // switched off meanwhile
  return job_.has_value();
}

void WinChanceSlices::workFor(std::int64_t budgetUs) {
  if (!working()) return;
  const std::int64_t start = screen::steadyMicroseconds();
  do {
    // The seeds 0, 1, ... of every turn start, as the window's.
    addContinuations(job_->tally, workspace_, job_->state, static_cast<std::uint32_t>(job_->tally.battles), 1);
  } while (job_->tally.battles < continuations_ && screen::steadyMicroseconds() - start < budgetUs);
  if (job_->tally.battles < continuations_) return;
  line_ = winChanceLine(job_->language, job_->tally);
  job_.reset();
}

std::optional<std::string> WinChanceSlices::takeLine() { return std::exchange(line_, std::nullopt); }

void SlicedWaitPlatform::showFreshLine() {
  if (auto line = slices_.takeLine()) inner().showStatus(*line);
}

std::optional<screen::InputEvent> SlicedWaitPlatform::waitEvent(const screen::Surface& surface,
                                                                std::optional<int> timeoutMs) {
  const std::int64_t start = inner().nowMs();
  for (;;) {
    showFreshLine();
    std::optional<int> left;
    if (timeoutMs) left = static_cast<int>(std::max<std::int64_t>(0, *timeoutMs - (inner().nowMs() - start)));
    if (!slices_.working()) return inner().waitEvent(surface, left);
    const bool lastLook = left && *left <= kBetweenSlicesMs;
    auto event = inner().waitEvent(surface, lastLook ? *left : kBetweenSlicesMs);
    if (event || lastLook) return event;
    slices_.workFor(kSliceUs);
  }
}

}  // namespace kestra::engine
