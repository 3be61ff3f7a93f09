#pragma once
// The platform in front of the window that shows the background win chances:
// whenever the game looks for events, pauses or presents, a freshly finished
// estimate goes to the status line (the window's title). While one is being
// worked on, a wait for input looks again every kLookEveryMs, so the line
// comes while the player thinks; otherwise waits go on as the game asked.
// The picture and the events are the window's own, untouched.
#include "analysis/win_chance_watch.hpp"
#include "screen/platform_wrapper.hpp"

namespace kestra::analysis {

inline constexpr int kLookEveryMs = 100;

class WinChancePlatform : public screen::PlatformWrapper {
 public:
  WinChancePlatform(screen::Platform& inner, WinChanceWatch& watch) : PlatformWrapper(inner), watch_(watch) {}

  void present(const screen::Surface& surface) override;
  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<screen::InputEvent> pollEvent() override;
  void pause(const screen::Surface& surface, int units) override;

 private:
  void showFreshLine();
  WinChanceWatch& watch_;
};

}  // namespace kestra::analysis
