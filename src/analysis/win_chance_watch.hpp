#pragma once
// Win chances worked out in the background while the player fights: at every
// turn start the battle's state is handed to a thread of its own, which plays
// a bounded number of continuations from it; a turn that moves on cancels the
// work for the last one. The game's thread never waits for it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/continuation.hpp"
#include "battle/engine/win_chance.hpp"
#include "text/language.hpp"

namespace kestra::analysis {

class WinChanceWatch : public engine::BattleListener {
 public:
  explicit WinChanceWatch(int continuationsPerTurn = engine::kContinuationsPerTurn);
  ~WinChanceWatch() override;  // cancels the work and joins the thread
  WinChanceWatch(const WinChanceWatch&) = delete;
  WinChanceWatch& operator=(const WinChanceWatch&) = delete;

  // Hands the state over and cancels the work on the last one; returns at once.
  void turnBeginning(const Game& game) override;
  // The battle is over: its last estimate is not wanted any more, and the
  // line shown goes (an empty line).
  void battleEnded(const Game& game) override;

  // The line of an estimate finished since the last call, once; empty when
  // the battle ended since.
  std::optional<std::string> takeLine();
  // Some turn start's estimate is still being worked on.
  bool working();
  // Waits until no estimate is being worked on, at most `limit`; true when none is.
  bool waitUntilIdle(std::chrono::milliseconds limit);

 private:
  struct Job {
    engine::TurnStartState state;
    text::Language language = text::Language::Japanese;
    std::uint64_t generation = 0;
  };
  void work();
  bool cancelled(std::uint64_t generation);

  const int continuations_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a job came, or the watch closes
  std::condition_variable idle_;  // the worker finished a job
  std::optional<Job> pending_;
  std::uint64_t generation_ = 0;  // raised by every turn start and battle end
  bool busy_ = false;
  bool closing_ = false;
  std::optional<std::string> line_;
  std::thread worker_;  // last: started when everything above is ready
};

}  // namespace kestra::analysis
