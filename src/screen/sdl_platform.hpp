#pragma once
// The game's window. This header names no SDL type, so app/ can use it
// without seeing SDL.
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "screen/platform.hpp"
#include "screen/press_debounce.hpp"
#include "screen/real_time.hpp"

namespace kestra::screen {

struct WindowOptions {
  int scale = 0;             // whole scale to open at; 0: as large as the desktop allows
  bool fullscreen = false;   // open on the whole desktop
  std::string settingsFile;  // where the window's size and fullscreen state are remembered; empty: nowhere
  bool remember = true;      // false: the settings file is read, never written
};

// No display could be opened, and no video driver was asked for.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SdlPlatform : public Platform {
 public:
  // Opens the window titled "ＫＥＳＴＲＡ". Throws NoDisplay, or
  // std::runtime_error when the window cannot be made.
  explicit SdlPlatform(const WindowOptions& options = {});
  ~SdlPlatform() override;

  void present(const Surface& surface) override;
  std::optional<InputEvent> waitEvent(const Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<InputEvent> pollEvent() override;
  void pause(const Surface& surface, int units) override;
  LocalTime localTime() override;
  std::int64_t nowMs() override;
  // Files are kept where they are written.
  void filesChanged() override {}
  // The title becomes "ＫＥＳＴＲＡ" and the line.
  void showStatus(const std::string& line) override;
  void decisionAt(Decision) override {}

 private:
  struct Window;
  std::unique_ptr<Window> window_;
  std::deque<InputEvent> pending_;  // events that arrived during a pause
  PressDebounce debounce_;          // a press made twice by accident reaches the game once
  PauseDeadlines deadlines_;
  static constexpr std::int64_t kPumpIntervalUs = 4'000;  // the longest a poll leaves the OS unasked
  std::int64_t lastPumpUs_ = 0;

  // Takes one SDL event off the queue, waiting up to timeoutMs (-1: no limit, 0: not at all).
  std::optional<InputEvent> nextSdlEvent(int timeoutMs);
};

}  // namespace kestra::screen
