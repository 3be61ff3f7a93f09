#pragma once
// The game's window. This header names no SDL type, so app/ can use it
// without seeing SDL.
#include <deque>
#include <memory>

#include "screen/platform.hpp"
#include "screen/real_time.hpp"

namespace kestra::screen {

class SdlPlatform : public Platform {
 public:
  // Opens the window titled "ＫＥＳＴＲＡ" at the given scale (0: 2x where the desktop allows).
  explicit SdlPlatform(int scale = 0);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void present(const Surface& surface) override;
  std::optional<InputEvent> waitEvent(const Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<InputEvent> pollEvent() override;
  void pause(const Surface& surface, int units) override;
  LocalTime localTime() override;
  std::int64_t nowMs() override;

 private:
  struct Window;
  std::unique_ptr<Window> window_;
  std::deque<InputEvent> pending_;  // events that arrived during a pause
  PauseDeadlines deadlines_;

  // Takes one SDL event off the queue, waiting up to timeoutMs (-1: no limit, 0: not at all).
  std::optional<InputEvent> nextSdlEvent(int timeoutMs);
  void redraw();
};

}  // namespace kestra::screen
