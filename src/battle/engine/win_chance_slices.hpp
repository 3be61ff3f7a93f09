#pragma once
// Win chances worked out without a thread of their own (the page): each turn
// start's state is kept, and continuations from it are played in short
// slices while the game waits for the player's input, the browser getting its
// turn between slices. A press waits at most one slice, a turn start not at
// all; the next turn start or the battle's end drops the work. The game's
// events and waits are untouched, so a record is the same with or without.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/continuation.hpp"
#include "battle/engine/win_chance.hpp"
#include "screen/platform_wrapper.hpp"
#include "text/language.hpp"

namespace kestra::engine {

// How long a slice plays continuations: the most a press waits for it
// (beyond the one continuation it finishes).
inline constexpr std::int64_t kSliceUs = 4000;
// Between slices the game waits this long for input, giving the browser its turn.
inline constexpr int kBetweenSlicesMs = 1;

class WinChanceSlices : public BattleListener {
 public:
  // `wanted` says whether the player has the win chances on; asked at every
  // turn start and every look at the work.
  explicit WinChanceSlices(std::function<bool()> wanted, int continuationsPerTurn = kContinuationsPerTurn);

  // Keeps the state (a copy, nothing more) and drops the last turn's work.
  void turnBeginning(const Game& game) override;
  // The battle is decided: its last chance no longer holds (an empty line).
  void battleEnded(const Game& game) override;

  // Some turn start's chance is still to be worked out (and wanted).
  bool working();
  // Plays continuations for about budgetUs: as many as start within it, at least one.
  void workFor(std::int64_t budgetUs);
  // The line of a chance finished since the last call, once.
  std::optional<std::string> takeLine();

 private:
  struct Job {
    TurnStartState state;
    text::Language language = text::Language::Japanese;
    WinChance tally;
  };
  const std::function<bool()> wanted_;
  const int continuations_;
  std::optional<Job> job_;
  std::optional<std::string> line_;
  ContinuationWorkspace workspace_;
};

// In front of the page, behind the recorder: a wait for input while a chance
// is being worked out is a run of short waits with a slice of work after each
// that finds nothing, until an input comes or the game's time runs out; a
// finished chance goes to the status line.
class SlicedWaitPlatform : public screen::PlatformWrapper {
 public:
  SlicedWaitPlatform(screen::Platform& inner, WinChanceSlices& slices) : PlatformWrapper(inner), slices_(slices) {}

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override;

 private:
  void showFreshLine();
  WinChanceSlices& slices_;
};

}  // namespace kestra::engine
