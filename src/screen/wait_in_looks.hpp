#pragma once
// A wait for input cut into short looks while some work beside the game goes
// on, so the work gets its turns between them; the wait's time limit, and
// the input, are the game's as before.
#include <functional>
#include <optional>

#include "screen/platform.hpp"

namespace kestra::screen {

// While `busy` says so, waits at most lookMs at a time and runs
// `afterEmptyLook` after each look that found nothing; then the rest of the
// time (or no limit) is one wait. The input, or nothing once timeoutMs is over.
std::optional<InputEvent> waitInLooks(Platform& platform, const Surface& surface, std::optional<int> timeoutMs,
                                      int lookMs, const std::function<bool()>& busy,
                                      const std::function<void()>& afterEmptyLook);

}  // namespace kestra::screen
