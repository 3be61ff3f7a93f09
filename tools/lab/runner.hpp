#pragma once
// Plays a numbered list of battles on several threads and hands each result
// over in the list's order. Each battle depends only on its own number, so
// the outcome is the same for any number of threads; results are handed
// over as soon as all before them are, and a thread that runs too far ahead
// waits, so memory does not grow with the number of battles.
#include <atomic>
#include <cstddef>
#include <functional>

#include "battle_run.hpp"

namespace kestra::lab {

struct RunResult {
  std::size_t played = 0;  // battles 0..played-1 were played and handed over
  bool complete = true;    // false when stopped before the last
};

// Plays battles 0..count-1 with `play` on `jobs` threads and gives each
// result to `take`, in order, one at a time. When `stop` becomes true no
// further battle is begun; the battles under way are finished, so the
// results are always a whole first part of the list. `progress` is called on
// the calling thread about ten times a second with the number of battles done.
RunResult runBattles(std::size_t count, const std::function<BattleRecord(std::size_t)>& play, int jobs,
                     const std::atomic<bool>& stop, const std::function<void(std::size_t done)>& progress,
                     const std::function<void(std::size_t, const BattleRecord&)>& take);

}  // namespace kestra::lab
