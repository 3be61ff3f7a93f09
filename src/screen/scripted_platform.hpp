#pragma once
// The platform for tests and the headless driver: events come from a queue,
// pauses advance a virtual clock and take no real time.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "screen/platform.hpp"

namespace kestra::screen {

// A step of a script: an event to hand over, or something to do with the
// surface once the program has taken every event before it (a `shot` or a
// `text` line of the headless driver).
struct ScriptStep {
  std::optional<InputEvent> event;             // handed to the program, or
  std::function<void(const Surface&)> action;  // carried out on the surface
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(LocalTime startTime = {}) : startTime_(startTime) {}

  void pushEvent(const InputEvent& event) { steps_.push_back(ScriptStep{event, {}}); }
  void pushClick(int x, int y) { pushEvent({InputEvent::Kind::LeftPress, x, y}); }
  void pushKey(Key key, char32_t character = 0) { pushEvent({InputEvent::Kind::KeyPress, 0, 0, key, character}); }
  void pushAction(std::function<void(const Surface&)> action) {
    steps_.push_back(ScriptStep{std::nullopt, std::move(action)});
  }
  size_t pendingSteps() const { return steps_.size(); }
  // Carries out the steps that stand before the script's next event, as if
  // the program waited now (the end of a network session, where the game's
  // waits were the other player's).
  void runActions(const Surface& surface);

  void present(const Surface&) override { ++presentCount_; }
  std::optional<InputEvent> waitEvent(const Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<InputEvent> pollEvent() override;
  void pause(const Surface& surface, int units) override;
  LocalTime localTime() override { return startTime_; }
  std::int64_t nowMs() override { return clockMs_; }
  void filesChanged() override { ++filesChangedCount_; }
  void showStatus(const std::string& line) override { status_ = line; }
  void decisionAt(Decision) override {}

  // Virtual time that pauses have taken, and how many pauses there were.
  std::int64_t clockMs() const { return clockMs_; }
  int pauseCount() const { return pauseCount_; }
  int presentCount() const { return presentCount_; }
  int filesChangedCount() const { return filesChangedCount_; }
  // The status line last shown.
  const std::string& status() const { return status_; }
  // Runs after every pause; tests use it to watch what the screen shows then.
  std::function<void(const Surface&, int units)> onPause;
  // Runs at every look for events without a wait; the tools' watchdog uses it.
  std::function<void()> onPoll;

 private:
  LocalTime startTime_;
  std::deque<ScriptStep> steps_;
  std::int64_t clockMs_ = 0;
  int pauseCount_ = 0;
  int presentCount_ = 0;
  int filesChangedCount_ = 0;
  std::string status_;
};

}  // namespace kestra::screen
