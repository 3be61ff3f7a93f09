#include "runner.hpp"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace kestra::lab {

namespace {
constexpr auto kProgressInterval = std::chrono::milliseconds(100);
// How far a thread may run ahead of the first battle not yet handed over, in
// battles a thread: enough that no thread waits for a slow battle of another.
constexpr std::size_t kAheadPerJob = 64;
}  // namespace

RunResult runBattles(std::size_t count, const std::function<BattleRecord(std::size_t)>& play, int jobs,
                     const std::atomic<bool>& stop, const std::function<void(std::size_t done)>& progress,
                     const std::function<void(std::size_t, const BattleRecord&)>& take) {
  const std::size_t ahead = kAheadPerJob * static_cast<std::size_t>(jobs);
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable room, finished;
  std::map<std::size_t, BattleRecord> waiting;  // played, not yet handed over
  std::atomic<std::size_t> handed{0};
  int waitingForRoom = 0;
  int working = jobs;
  auto work = [&] {
    for (;;) {
      if (stop.load()) break;
      std::size_t i = next.fetch_add(1);
      if (i >= count) break;
      if (i >= handed.load() + ahead) {
        // The battles before i are under way on other threads: they are handed over in time.
        std::unique_lock<std::mutex> lock(mutex);
        ++waitingForRoom;
        room.wait(lock, [&] { return i < handed.load() + ahead; });
        --waitingForRoom;
      }
      BattleRecord record = play(i);
      std::lock_guard<std::mutex> lock(mutex);
      waiting.emplace(i, std::move(record));
      for (auto first = waiting.begin(); first != waiting.end() && first->first == handed.load();
           first = waiting.erase(first), handed.fetch_add(1))
        take(first->first, first->second);
      if (waitingForRoom > 0) room.notify_all();
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (--working == 0) finished.notify_one();
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (!finished.wait_for(lock, kProgressInterval, [&] { return working == 0; })) {
      std::size_t done = handed.load() + waiting.size();
      lock.unlock();
      progress(done);
      lock.lock();
    }
  }
  for (std::thread& t : threads) t.join();
  progress(handed.load());
  // Every battle taken before the stop has been played and handed over: they are the first ones.
  return {handed.load(), handed.load() == count};
}

}  // namespace kestra::lab
