#include "record/replay_platform.hpp"

namespace kestra::record {

namespace {

// Between two of the record's events in a window, so that the viewer sees
// each screen the player acted on.
constexpr int kEventBeatMs = 300;
constexpr int kUnitMs = 10;

const char* callName(int call) {
  static const char* const kNames[] = {"polled for input", "waited for input with a time limit", "waited for input"};
  return kNames[call];
}

const char* entryName(RecordEntry::Kind kind) {
  switch (kind) {
    case RecordEntry::Kind::Nothing: return "a poll that found nothing";
    case RecordEntry::Kind::Timeout: return "a timed wait that ran out";
    case RecordEntry::Kind::Event: break;
  }
  return "an event";
}

}  // namespace

void ReplayPlatform::present(const screen::Surface& surface) {
  surface_ = &surface;
  display().present(surface);
}

bool ReplayPlatform::atEnd() const {
  const auto& entries = record_.entries;
  if (next_ >= entries.size()) return true;
  bool lastIsClose = next_ + 1 == entries.size() && entries[next_].kind == RecordEntry::Kind::Event &&
                     entries[next_].event.kind == screen::InputEvent::Kind::Quit;
  return lastIsClose && !options_.untilEnd;
}

void ReplayPlatform::checkEnd(const screen::Surface& surface) {
  if (!endMatched_) endMatched_ = surface.textDump() == record_.finalText;
}

void ReplayPlatform::viewerWait(int ms) {
  if (!options_.paced || !surface_) return;
  std::int64_t deadline = display().nowMs() + ms;
  while (!closing_) {
    std::int64_t left = deadline - display().nowMs();
    auto event = left > 0 ? display().waitEvent(*surface_, static_cast<int>(left)) : display().pollEvent();
    if (!event) {
      if (left <= 0) return;
      continue;
    }
    if (event->kind == screen::InputEvent::Kind::Quit) closing_ = true;
    else return;  // a key or a click skips the rest
  }
}

std::optional<screen::InputEvent> ReplayPlatform::take(Call call, std::optional<int> timeoutMs) {
  if (closing_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
  const RecordEntry& entry = record_.entries[next_];
  if (entry.kind == RecordEntry::Kind::Event) {
    viewerWait(kEventBeatMs);
    if (closing_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
    // The session's last event: what the screen showed then is where it ended.
    if (++next_ == record_.entries.size() && surface_) checkEnd(*surface_);
    return entry.event;
  }
  bool fits = (entry.kind == RecordEntry::Kind::Timeout) == (call == Call::TimedWait);
  if (!fits)
    throw ReplayDiverged{entry.line, std::string("the game ") + callName(static_cast<int>(call)) +
                                         " where the record has " + entryName(entry.kind)};
  if (++usedOfRun_ == entry.count) {
    usedOfRun_ = 0;
    ++next_;
  }
  if (timeoutMs) {
    clockMs_ += *timeoutMs;
    viewerWait(*timeoutMs);
  }
  return std::nullopt;
}

std::optional<screen::InputEvent> ReplayPlatform::waitEvent(const screen::Surface& surface,
                                                            std::optional<int> timeoutMs) {
  present(surface);
  if (!atEnd()) return take(timeoutMs ? Call::TimedWait : Call::Wait, timeoutMs);
  checkEnd(surface);
  if (!options_.paced) return display().waitEvent(surface, timeoutMs);
  // The replay is over: the window shows its last screen until it is closed.
  while (!closing_) viewerWait(kEventBeatMs);
  return screen::InputEvent{screen::InputEvent::Kind::Quit};
}

std::optional<screen::InputEvent> ReplayPlatform::pollEvent() {
  if (!atEnd()) return take(Call::Poll, std::nullopt);
  if (surface_) checkEnd(*surface_);
  if (closing_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
  return options_.paced ? std::nullopt : display().pollEvent();
}

void ReplayPlatform::pause(const screen::Surface& surface, int units) {
  present(surface);
  clockMs_ += static_cast<std::int64_t>(units) * kUnitMs;
  if (!options_.paced) {
    display().pause(surface, units);
    return;
  }
  viewerWait(units * kUnitMs);
}

}  // namespace kestra::record
