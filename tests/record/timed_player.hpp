#pragma once
// A player at the keyboard, on a clock of the test's own: each event arrives
// at its time, so polls before it find nothing and timed waits that end
// before it run out, as in a window.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "screen/platform.hpp"

namespace kestra::test {

class TimedPlayer : public screen::Platform {
 public:
  void at(std::int64_t ms, screen::InputEvent event) { events_.emplace_back(ms, event); }
  void clickAt(std::int64_t ms, int x, int y) { at(ms, {screen::InputEvent::Kind::LeftPress, x, y}); }
  void keyAt(std::int64_t ms, screen::Key key) { at(ms, {screen::InputEvent::Kind::KeyPress, 0, 0, key}); }

  void present(const screen::Surface& surface) override { shown_ = surface.textDump(); }
  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override {
    present(surface);
    if (events_.empty()) throw screen::ScriptExhausted();
    std::int64_t arrives = events_.front().first;
    if (timeoutMs && clockMs_ + *timeoutMs < arrives) {
      clockMs_ += *timeoutMs;
      return std::nullopt;
    }
    clockMs_ = std::max(clockMs_, arrives);
    return take();
  }
  std::optional<screen::InputEvent> pollEvent() override {
    if (events_.empty() || events_.front().first > clockMs_) return std::nullopt;
    return take();
  }
  void pause(const screen::Surface&, int units) override { clockMs_ += units * 10; }
  screen::LocalTime localTime() override { return {}; }
  std::int64_t nowMs() override { return clockMs_; }
  void filesChanged() override {}
  void showStatus(const std::string& line) override { status_ = line; }

  // The text grid last shown, and the status line.
  const std::string& shown() const { return shown_; }
  const std::string& status() const { return status_; }
  void decisionAt(screen::Decision) override {}

 private:
  screen::InputEvent take() {
    screen::InputEvent e = events_.front().second;
    events_.pop_front();
    return e;
  }
  std::deque<std::pair<std::int64_t, screen::InputEvent>> events_;
  std::int64_t clockMs_ = 0;
  std::string shown_, status_;
};

}  // namespace kestra::test
