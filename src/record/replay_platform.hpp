#pragma once
// Plays a session record back: every input call gets what the same call got
// when the session was recorded. Pauses and timed waits advance a clock of the
// record's own, so the game decides as it did then, whatever the real time.
#include <string>

#include "record/record.hpp"
#include "screen/platform_wrapper.hpp"

namespace kestra::record {

// Thrown when the game asks for input in a way its record does not hold at
// that point: the session went another way than when it was recorded.
// Not a std::exception, so that the game's own failure handling never takes it.
struct ReplayDiverged {
  int line;
  std::string message;
};

// Thrown when the record holds what no session gives: a wait without a time
// limit that found nothing (such a wait ends only with an event, in the
// window and in the page alike). The record is refused.
struct ImpossibleRecord {
  int line;
  std::string message;
};

// Thrown by a paced replay when the record is used up: the viewer is told
// how the replay ended, on the last screen.
struct ReplayFinished {};

struct ReplayOptions {
  // In a window: pauses and timed waits take their real time, and the record's
  // events come a beat apart; a key or a click of the viewer skips the rest of
  // one, closing the window ends the replay, also while the game is busy. The
  // end of the record throws ReplayFinished.
  bool paced = false;
  // Also hands over the record's last event when it closed the window. Without
  // it the replay stops before, on the screen the session ended on.
  bool untilEnd = false;
};

// The display gets every call the replay does not answer from the record: the
// screens and the status line.
class ReplayPlatform : public screen::PlatformWrapper {
 public:
  // display shows the surface (and, paced, takes the viewer's input); without
  // pacing it also answers every call once the record is used up.
  ReplayPlatform(const Record& record, screen::Platform& display, ReplayOptions options)
      : PlatformWrapper(display), record_(record), options_(options) {}

  void present(const screen::Surface& surface) override;
  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<screen::InputEvent> pollEvent() override;
  void pause(const screen::Surface& surface, int units) override;
  screen::LocalTime localTime() override { return {}; }
  std::int64_t nowMs() override { return clockMs_; }
  // The files a replay writes are the record's copies in a directory of its
  // own, never the player's: none is kept in the player's store.
  void filesChanged() override {}

  // Whether the replay has come to the record's end, and whether the text
  // grid there was the one the session ended on.
  bool reachedEnd() const { return endMatched_.has_value(); }
  bool endMatched() const { return endMatched_.value_or(false); }
  // Compares now, if the end has not been met yet (a session that ended with
  // its last event, without asking for input again).
  void checkEnd(const screen::Surface& surface);

 private:
  enum class Call { Poll, TimedWait, Wait };
  std::optional<screen::InputEvent> take(Call call, std::optional<int> timeoutMs);
  bool atEnd() const;
  void viewerWait(int ms);
  // A look at the viewer's window while the game is busy: closing it is heard.
  void glanceAtViewer();

  screen::Platform& display() { return inner(); }

  const Record& record_;
  ReplayOptions options_;
  const screen::Surface* surface_ = nullptr;  // the game's surface, once a call has shown it
  size_t next_ = 0;                           // the entry to give next
  int usedOfRun_ = 0;                         // of that entry's run of nothing
  std::int64_t clockMs_ = 0;
  bool closing_ = false;  // the viewer closed the window
  std::optional<bool> endMatched_;
};

}  // namespace kestra::record
