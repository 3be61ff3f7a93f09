/*
 * Wraps the inner platform's calls with looks for a finished line, so the status line is changed
 * by the thread that calls the platform, not by the worker.
 */
#include "analysis/win_chance_platform.hpp"

#include "screen/wait_in_looks.hpp"

namespace kestra::analysis {

void WinChancePlatform::showFreshLine() {
  // An empty string is a line too: it comes after a battle's end and replaces the last chance.
  if (auto line = watch_.takeLine()) inner().showStatus(*line);
}

void WinChancePlatform::present(const screen::Surface& surface) {
  showFreshLine();
  inner().present(surface);
}

std::optional<screen::InputEvent> WinChancePlatform::waitEvent(const screen::Surface& surface,
                                                               std::optional<int> timeoutMs) {
  // Looking again soon while the estimate is worked on: it may come in meanwhile.
  showFreshLine();
  auto event = screen::waitInLooks(
      inner(), surface, timeoutMs, kLookEveryMs, [this] { return watch_.working(); }, [this] { showFreshLine(); });
  // Catches an estimate finished since the last look, before the event is handled.
  showFreshLine();
  return event;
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
