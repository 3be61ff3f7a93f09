#include "screen/press_debounce.hpp"

#include <algorithm>
#include <cstdlib>

namespace kestra::screen {

int usableDoubleClickMs(std::int64_t desktopMs) {
  return static_cast<int>(std::clamp<std::int64_t>(desktopMs, 0, kLongestDoubleClickMs));
}

bool PressDebounce::takes(int x, int y, std::int64_t timeMs) {
  if (last_) {
    const std::int64_t since = timeMs - last_->timeMs;
    // A clock that went back says nothing of the hand: the press is new.
    const bool soon = since >= 0 && since < doubleClickMs_;
    const bool near = std::abs(x - last_->x) <= kSamePressDistance && std::abs(y - last_->y) <= kSamePressDistance;
    if (soon && near) return false;
  }
  last_ = Press{x, y, timeMs};
  return true;
}

}  // namespace kestra::screen
