#include "record/replay_platform.hpp"

#include <algorithm>

#include "record/interruption.hpp"

namespace kestra::record {

namespace {

// Between two of the record's events in a window, so that the viewer sees
// each screen the player acted on.
constexpr int kEventBeatMs = 300;
constexpr int kUnitMs = 10;
// The longest the viewer's window goes unheard while the replay waits: a
// signal noted meanwhile is acted on within it.
constexpr int kListenSliceMs = 20;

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
    throwIfInterrupted();
    std::int64_t left = deadline - display().nowMs();
    auto event = left > 0
                     ? display().waitEvent(*surface_, static_cast<int>(std::min<std::int64_t>(left, kListenSliceMs)))
                     : display().pollEvent();
    if (!event) {
      if (left <= 0) return;
      continue;
    }
    if (event->kind == screen::InputEvent::Kind::Quit) closing_ = true;
    else return;  // a key or a click skips the rest
  }
}

void ReplayPlatform::glanceAtViewer() {
  throwIfInterrupted();
  if (!options_.paced || closing_) return;
  // Keys and clicks have nothing to skip here; the window's own poll asks the system only every few ms.
  if (auto event = display().pollEvent(); event && event->kind == screen::InputEvent::Kind::Quit) closing_ = true;
}

std::optional<screen::InputEvent> ReplayPlatform::take(Call call, std::optional<int> timeoutMs) {
  glanceAtViewer();
  if (closing_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
  const RecordEntry& entry = record_.entries[next_];
  if (entry.kind == RecordEntry::Kind::Event) {
    viewerWait(kEventBeatMs);
    if (closing_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
    // The window closed as the session's last event: what the screen showed
    // then is where it ended. After any other last event the session went on
    // to its next call, which compares.
    if (++next_ == record_.entries.size() && surface_ && entry.event.kind == screen::InputEvent::Kind::Quit)
      checkEnd(*surface_);
    return entry.event;
  }
  // Only polls found nothing; a wait without a time limit returns an event.
  if (call == Call::Wait)
    throw ImpossibleRecord{entry.line, std::string("the game ") + callName(static_cast<int>(call)) +
                                           " where the record has " + entryName(entry.kind) +
                                           ", which no session records: such a wait ends only with an event"};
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
  if (closing_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
  if (options_.paced) throw ReplayFinished{};
  throwIfInterrupted();
  return display().waitEvent(surface, timeoutMs);
}

std::optional<screen::InputEvent> ReplayPlatform::pollEvent() {
  if (!atEnd()) return take(Call::Poll, std::nullopt);
  if (surface_) checkEnd(*surface_);
  if (closing_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
  if (options_.paced) throw ReplayFinished{};
  throwIfInterrupted();
  return display().pollEvent();
}

void ReplayPlatform::pause(const screen::Surface& surface, int units) {
  present(surface);
  clockMs_ += static_cast<std::int64_t>(units) * kUnitMs;
  throwIfInterrupted();
  if (!options_.paced) {
    display().pause(surface, units);
    return;
  }
  viewerWait(units * kUnitMs);
}

}  // namespace kestra::record
