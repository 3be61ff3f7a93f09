#pragma once
// The game's one random generator: uniform numbers in [0, 1). A test can hand
// the rules a scripted sequence instead, to reach every branch of a roll.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace kestra::shell {

// The uniform number made from two successive 32-bit outputs of the engine,
// first then second: (first + second * 2^32) * 2^-64, the sum rounded to the
// nearest double. A sum that rounds up to 2^64 gives the largest double below 1.
// The formula is the game's own, not left to the standard library, so a seed
// plays the same battle in every build.
inline double uniformFromOutputs(std::uint32_t first, std::uint32_t second) {
  constexpr double kTwoTo32 = 4294967296.0;
  constexpr double kTwoToMinus64 = 1.0 / (kTwoTo32 * kTwoTo32);
  double r = (static_cast<double>(first) + static_cast<double>(second) * kTwoTo32) * kTwoToMinus64;
  return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

class RandomSource {
 public:
  // Seeds are 32-bit: the engine takes its seed modulo 2^32.
  void seed(std::uint32_t value) { engine_.seed(value); }
  double uniform() {
    if (!scripted_.empty()) {
      if (next_ >= scripted_.size()) throw std::logic_error("scripted random numbers used up");
      return scripted_[next_++];
    }
    std::uint32_t first = static_cast<std::uint32_t>(engine_());
    std::uint32_t second = static_cast<std::uint32_t>(engine_());
    return uniformFromOutputs(first, second);
  }
  void script(std::vector<double> numbers) {
    scripted_ = std::move(numbers);
    next_ = 0;
  }
  std::size_t scriptedUsed() const { return next_; }

 private:
  std::mt19937 engine_{0};
  std::vector<double> scripted_;
  std::size_t next_ = 0;
};

// Two dice: floor(6r) + floor(6r) + 2 with two fresh numbers.
inline int roll2d6(RandomSource& random) {
  int first = static_cast<int>(6 * random.uniform());
  int second = static_cast<int>(6 * random.uniform());
  return first + second + 2;
}

}  // namespace kestra::shell
