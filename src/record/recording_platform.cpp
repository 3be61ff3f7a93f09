/*
 * Passes input calls on to the wrapped platform and writes their results to the record's stream.
 * Events are written at once, while results of nothing are gathered in run_ and written as one
 * counted line when the run ends.
 */
#include "record/recording_platform.hpp"

#include "text/texts.hpp"

namespace kestra::record {

void RecordingPlatform::flushRun() {
  if (run_.count > 0) out_ << entryLine(run_);
  run_.count = 0;
}

void RecordingPlatform::note(RecordEntry::Kind nothingKind, const std::optional<screen::InputEvent>& event) {
  if (!event) {
    // Polls and timed waits never share a line: two empty polls, then three timeouts, give a run
    // of 2 and a run of 3.
    if (run_.count > 0 && run_.kind != nothingKind) flushRun();
    run_.kind = nothingKind;
    run_.count += 1;
    return;
  }
  // The run came before this event, so its line must stand before the event's.
  flushRun();
  RecordEntry entry;
  entry.event = *event;
  out_ << entryLine(entry);
  ++events_;
}

std::optional<screen::InputEvent> RecordingPlatform::waitEvent(const screen::Surface& surface,
                                                               std::optional<int> timeoutMs) {
  // The game is idle until the wait returns: the moment to put the record on disk.
  out_.flush();
  // A failed stream stays failed, so failed_ keeps the status line from being set again at every
  // wait.
  if (!out_ && !failed_) {
    failed_ = true;
    showStatus(std::string(text::get(language_, text::Id::recordingStopped)));
  }
  auto event = PlatformWrapper::waitEvent(surface, timeoutMs);
  note(timeoutMs ? RecordEntry::Kind::Timeout : RecordEntry::Kind::Nothing, event);
  return event;
}

std::optional<screen::InputEvent> RecordingPlatform::pollEvent() {
  auto event = PlatformWrapper::pollEvent();
  note(RecordEntry::Kind::Nothing, event);
  return event;
}

void RecordingPlatform::finish(const std::string& finalText) {
  flushRun();
  out_ << recordTrailer(finalText);
  out_.flush();
}

}  // namespace kestra::record
