#include "analysis/win_chance_platform.hpp"

#include <algorithm>
#include <cstdint>

namespace kestra::analysis {

void WinChancePlatform::showFreshLine() {
  if (auto line = watch_.takeLine()) inner().showStatus(*line);
}

void WinChancePlatform::present(const screen::Surface& surface) {
  showFreshLine();
  inner().present(surface);
}

std::optional<screen::InputEvent> WinChancePlatform::waitEvent(const screen::Surface& surface,
                                                               std::optional<int> timeoutMs) {
  const std::int64_t start = inner().nowMs();
  for (;;) {
    showFreshLine();
    std::optional<int> left;
    if (timeoutMs) left = static_cast<int>(std::max<std::int64_t>(0, *timeoutMs - (inner().nowMs() - start)));
    if (!watch_.working()) return inner().waitEvent(surface, left);
    // Looking again soon: the estimate may come in meanwhile.
    const bool lastLook = left && *left <= kLookEveryMs;
    auto event = inner().waitEvent(surface, lastLook ? *left : kLookEveryMs);
    if (event || lastLook) {
      showFreshLine();
      return event;
    }
  }
}

std::optional<screen::InputEvent> WinChancePlatform::pollEvent() {
  showFreshLine();
  return inner().pollEvent();
}

void WinChancePlatform::pause(const screen::Surface& surface, int units) {
  showFreshLine();
  inner().pause(surface, units);
  showFreshLine();
}

}  // namespace kestra::analysis
