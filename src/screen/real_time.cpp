#include "screen/real_time.hpp"

#include <chrono>
#include <ctime>

namespace kestra::screen {

namespace {

constexpr std::int64_t kMicrosecondsPerUnit = 10'000;
// A pause asked for within this long of the last deadline continues from it.
constexpr std::int64_t kFollowingPauseUs = 50'000;

}  // namespace

std::int64_t steadyMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

LocalTime machineLocalTime() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t PauseDeadlines::next(std::int64_t nowUs, int units) {
  std::int64_t start = (lastUs_ >= 0 && nowUs - lastUs_ < kFollowingPauseUs) ? lastUs_ : nowUs;
  lastUs_ = start + std::int64_t{units} * kMicrosecondsPerUnit;
  return lastUs_;
}

}  // namespace kestra::screen
