#pragma once
// A progress bar on standard error while battles are played: battles done,
// battles a second and the time left. Only when standard error is a terminal.
#include <chrono>
#include <cstddef>

namespace kestra::lab {

class ProgressBar {
 public:
  ProgressBar(std::size_t total, bool wanted);
  void update(std::size_t done);
  // Clears the bar's line.
  void finish();

 private:
  std::size_t total_;
  bool shown_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace kestra::lab
