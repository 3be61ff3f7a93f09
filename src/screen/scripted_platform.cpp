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

void ScriptedPlatform::runActions(const Surface& surface) {
  while (!steps_.empty() && !steps_.front().event) {
    ScriptStep step = std::move(steps_.front());
    steps_.pop_front();
    step.action(surface);
  }
}

std::optional<InputEvent> ScriptedPlatform::pollEvent() {
  if (onPoll) onPoll();
  // A scripted Escape is taken at the game's next look for events, so that it
  // also reaches a battle the computer plays without waiting; every other
  // step waits until the game waits.
  if (steps_.empty() || !steps_.front().event) return std::nullopt;
  const InputEvent& next = *steps_.front().event;
  if (next.kind != InputEvent::Kind::KeyPress || next.key != Key::Escape) return std::nullopt;
  InputEvent escape = next;
  steps_.pop_front();
  return escape;
}

void ScriptedPlatform::pause(const Surface& surface, int units) {
  present(surface);
  clockMs_ += static_cast<std::int64_t>(units) * 10;
  ++pauseCount_;
  if (onPause) onPause(surface, units);
}

}  // namespace kestra::screen
