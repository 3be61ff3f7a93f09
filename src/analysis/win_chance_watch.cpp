#include "analysis/win_chance_watch.hpp"

#include <utility>

#include "battle/engine/win_chance.hpp"
#include "game.hpp"

namespace kestra::analysis {

WinChanceWatch::WinChanceWatch(int continuationsPerTurn)
    : continuations_(continuationsPerTurn), worker_([this] { work(); }) {}

WinChanceWatch::~WinChanceWatch() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    ++generation_;
  }
  wake_.notify_one();
  worker_.join();
}

void WinChanceWatch::turnBeginning(const Game& game) {
  // The copy is made before the lock, so the worker never holds the turn up.
  Job job{engine::turnStartState(game), game.language, 0};
  {
    std::lock_guard lock(mutex_);
    job.generation = ++generation_;
    pending_ = std::move(job);
  }
  wake_.notify_one();
}

void WinChanceWatch::battleEnded(const Game&) {
  std::lock_guard lock(mutex_);
  ++generation_;
  pending_.reset();
  line_ = std::string();  // the battle is decided: the last chance shown no longer holds
}

std::optional<std::string> WinChanceWatch::takeLine() {
  std::lock_guard lock(mutex_);
  return std::exchange(line_, std::nullopt);
}

bool WinChanceWatch::working() {
  std::lock_guard lock(mutex_);
  return busy_ || pending_.has_value();
}

bool WinChanceWatch::waitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return !busy_ && !pending_; });
}

bool WinChanceWatch::cancelled(std::uint64_t generation) {
  std::lock_guard lock(mutex_);
  return generation != generation_;
}

void WinChanceWatch::work() {
  engine::ContinuationWorkspace workspace;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || pending_.has_value(); });
      if (closing_) return;
      job = std::move(*pending_);
      pending_.reset();
      busy_ = true;
    }
    engine::WinChance chance;
    chance.turn = job.state.battle.turn + 1;
    // One continuation at a time, so that a turn moving on stops the work
    // within one battle's time.
    bool finished = true;
    for (int i = 0; i < continuations_ && finished; ++i) {
      finished = !cancelled(job.generation);
      if (finished) engine::addContinuations(chance, workspace, job.state, static_cast<std::uint32_t>(i), 1);
    }
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
      if (finished && job.generation == generation_) line_ = engine::winChanceLine(job.language, chance);
    }
    idle_.notify_all();
  }
}

}  // namespace kestra::analysis
