#pragma once
// The room a window has on the desktop and the sizes it takes there: the
// desktop's usable area (panels and docks left out) less the frame the window
// manager puts around the window. Plain C++ so that the window code and the
// tests share it.
#include "screen/window_settings.hpp"

namespace kestra::screen {

// The window manager's frame around the window, in pixels on each side.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The largest window, frame included, the usable area holds.
WindowSize roomOnDesktop(const WindowSize& usable, const FrameExtents& frame);

// The size a window opens at in that room: `wanted` (the size remembered from
// the last run) where it fits, otherwise the picture as large as the room
// holds; never smaller than the surface itself.
WindowSize openingWindowSize(const WindowSize& room, const WindowSize& wanted = {});

// The size remembered for the next run: never larger than the room (the
// window manager may have let the window grow past it).
WindowSize sizeToRemember(const WindowSize& windowed, const WindowSize& room);

}  // namespace kestra::screen
