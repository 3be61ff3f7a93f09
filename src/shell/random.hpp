#pragma once
// The game's one random generator: uniform numbers in [0, 1). A test can hand
// the rules a scripted sequence instead, to reach every branch of a roll.
#include <cstddef>
#include <random>
#include <stdexcept>
#include <vector>

namespace kestra::shell {

class RandomSource {
 public:
  void seed(unsigned value) { engine_.seed(value); }
  double uniform() {
    if (!scripted_.empty()) {
      if (next_ >= scripted_.size()) throw std::logic_error("scripted random numbers used up");
      return scripted_[next_++];
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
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
