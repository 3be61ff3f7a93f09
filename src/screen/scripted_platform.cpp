#include "screen/scripted_platform.hpp"

namespace kestra::screen {

std::optional<InputEvent> ScriptedPlatform::waitEvent(const Surface& surface, std::optional<int>) {
  present(surface);
  while (!steps_.empty()) {
    ScriptStep step = std::move(steps_.front());
    steps_.pop_front();
    if (step.event) return step.event;
    step.action(surface);
  }
  throw ScriptExhausted();
}

void ScriptedPlatform::pause(const Surface& surface, int units) {
  present(surface);
  clockMs_ += static_cast<std::int64_t>(units) * 10;
  ++pauseCount_;
  if (onPause) onPause(surface, units);
}

}  // namespace kestra::screen
