#pragma once
// Plays a list of battles on several threads. Each battle depends only on
// its own seed and conditions, and results are kept in the list's order, so
// the outcome is the same for any number of threads.
#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "battle_run.hpp"

namespace kestra::lab {

struct BattleTask {
  const PreparedGame* prepared = nullptr;
  const BattleConditions* conditions = nullptr;
  unsigned seed = 0;
};

struct RunResult {
  std::vector<BattleRecord> records;  // the first `records.size()` tasks, in order
  bool complete = true;               // false when stopped before the last task
};

// Plays the tasks on `jobs` threads. When `stop` becomes true no further
// battle is begun; the battles under way are finished, so the records are
// always a whole first part of the list. `progress` is called on the calling
// thread about ten times a second with the number of battles done.
RunResult runBattles(const std::vector<BattleTask>& tasks, int jobs, const std::atomic<bool>& stop,
                     const std::function<void(std::size_t done)>& progress);

}  // namespace kestra::lab
