/*
 * Splits one wait for input into short ones as long as busy() holds, and returns the first event
 * or nothing.
 */
#include "screen/wait_in_looks.hpp"

#include <algorithm>
#include <cstdint>

namespace kestra::screen {

std::optional<InputEvent> waitInLooks(Platform& platform, const Surface& surface, std::optional<int> timeoutMs,
                                      int lookMs, const std::function<bool()>& busy,
                                      const std::function<void()>& afterEmptyLook) {
  const std::int64_t start = platform.nowMs();
  for (;;) {
    std::optional<int> left;
    // Measured from the start each round, so time spent in afterEmptyLook also counts against the
    // limit.
    if (timeoutMs) left = static_cast<int>(std::max<std::int64_t>(0, *timeoutMs - (platform.nowMs() - start)));
    if (!busy()) return platform.waitEvent(surface, left);
    // With 30 ms left and looks of 50, this look waits 30 and ends the call.
    const bool lastLook = left && *left <= lookMs;
    auto event = platform.waitEvent(surface, lastLook ? *left : lookMs);
    if (event || lastLook) return event;
    afterEmptyLook();
  }
}

}  // namespace kestra::screen
