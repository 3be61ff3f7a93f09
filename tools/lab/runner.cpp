#include "runner.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kestra::lab {

namespace {
constexpr auto kProgressInterval = std::chrono::milliseconds(100);
}  // namespace

RunResult runBattles(const std::vector<BattleTask>& tasks, int jobs, const std::atomic<bool>& stop,
                     const std::function<void(std::size_t done)>& progress) {
  std::vector<BattleRecord> records(tasks.size());
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  int working = jobs;
  auto work = [&] {
    for (;;) {
      if (stop.load()) break;
      std::size_t i = next.fetch_add(1);
      if (i >= tasks.size()) break;
      const BattleTask& task = tasks[i];
      records[i] = playBattle(*task.prepared, *task.conditions, task.seed);
      done.fetch_add(1);
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (--working == 0) finished.notify_one();
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (!finished.wait_for(lock, kProgressInterval, [&] { return working == 0; })) {
      lock.unlock();
      progress(done.load());
      lock.lock();
    }
  }
  for (std::thread& t : threads) t.join();
  progress(done.load());
  // Every task taken before the stop has been played: they are the first ones.
  RunResult result;
  std::size_t taken = std::min(next.load(), tasks.size());
  result.complete = taken == tasks.size();
  records.resize(taken);
  result.records = std::move(records);
  return result;
}

}  // namespace kestra::lab
