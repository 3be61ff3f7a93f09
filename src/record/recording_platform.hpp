#pragma once
// A platform that passes every call to another one and writes down, in order,
// what each input call returned: the events, and the polls and waits that
// found nothing. Played back by ReplayPlatform, it gives the same session.
#include <ostream>
#include <string>

#include "record/record.hpp"
#include "screen/platform_wrapper.hpp"
#include "text/language.hpp"

namespace kestra::record {

class RecordingPlatform : public screen::PlatformWrapper {
 public:
  // The header must already stand in out; the entries follow it. The status
  // line says in language when the record can no longer be written.
  RecordingPlatform(screen::Platform& inner, std::ostream& out, text::Language language)
      : PlatformWrapper(inner), out_(out), language_(language) {}

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<screen::InputEvent> pollEvent() override;

  // Writes what is still held back and the record's closing lines.
  void finish(const std::string& finalText);
  // Events taken so far (polls and waits that found nothing not counted).
  long eventCount() const { return events_; }
  // The line of the run of nothing still held back, or "": what a copy of the
  // record taken now adds after what stands in the stream.
  std::string heldBack() const { return run_.count > 0 ? entryLine(run_) : std::string(); }

 private:
  void note(RecordEntry::Kind kind, const std::optional<screen::InputEvent>& event);
  void flushRun();

  std::ostream& out_;
  text::Language language_;
  // A run of polls or waits that found nothing, written as one line when it ends.
  RecordEntry run_{RecordEntry::Kind::Nothing, {}, 0, 0};
  long events_ = 0;
  bool failed_ = false;  // writing the record failed: the status line has said so
};

}  // namespace kestra::record
