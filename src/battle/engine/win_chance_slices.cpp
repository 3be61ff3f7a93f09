/*
 * Works out win chances piecemeal while the game waits for input. A turn start stores a job, each
 * slice run from waitEvent adds continuations to its tally, and the finished text is held until
 * showFreshLine hands it to the inner platform. At most one job and one line exist at a time.
 */
#include "battle/engine/win_chance_slices.hpp"

#include <utility>

#include "game.hpp"
#include "screen/real_time.hpp"
#include "screen/wait_in_looks.hpp"

namespace kestra::engine {

WinChanceSlices::WinChanceSlices(std::function<bool()> wanted, int continuationsPerTurn)
    : wanted_(std::move(wanted)), continuations_(continuationsPerTurn) {}

void WinChanceSlices::turnBeginning(const Game& game) {
  job_.reset();
  if (!wanted_()) return;
  job_ = Job{turnStartState(game), game.language, {}};
  // turnStart calls the listener before it raises the turn counter, so the saved state is still
  // one turn behind.
  job_->tally.turn = job_->state.battle.turn + 1;
}

void WinChanceSlices::battleEnded(const Game&) {
  job_.reset();
  // An empty line is still a value, so takeLine returns it and the status is overwritten; nullopt
  // would leave the old chance showing.
  line_ = std::string();
}

bool WinChanceSlices::working() {
  if (job_ && !wanted_()) job_.reset();  // switched off meanwhile
  return job_.has_value();
}

void WinChanceSlices::workFor(std::int64_t budgetUs) {
  if (!working()) return;
  const std::int64_t start = screen::steadyMicroseconds();
  // The tally's count doubles as the next seed: after a slice of 3 runs the next one starts at
  // seed 3. An unfinished job stays in place for it.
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
  // battleEnded sets its line outside a slice, so it is collected here before the wait.
  showFreshLine();
  return screen::waitInLooks(
      inner(), surface, timeoutMs, kBetweenSlicesMs, [this] { return slices_.working(); },
      [this] {
        slices_.workFor(kSliceUs);
        showFreshLine();
      });
}

}  // namespace kestra::engine
