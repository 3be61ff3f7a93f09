/*
 * Works out window sizes from the desktop's usable area: the frame is taken off first, and the
 * room left then limits both the opening size and the remembered one.
 */
#include "screen/window_room.hpp"

#include <algorithm>

#include "screen/palette.hpp"
#include "screen/window_scaling.hpp"

namespace kestra::screen {

namespace {

bool fits(const WindowSize& size, const WindowSize& room) {
  return size.width <= room.width && size.height <= room.height;
}

}  // namespace

WindowSize roomOnDesktop(const WindowSize& usable, const FrameExtents& frame) {
  // A negative extent counts as 0, so it cannot enlarge the room.
  return {std::max(0, usable.width - std::max(0, frame.left) - std::max(0, frame.right)),
          std::max(0, usable.height - std::max(0, frame.top) - std::max(0, frame.bottom))};
}

WindowSize openingWindowSize(const WindowSize& room, const WindowSize& wanted) {
  // The default `wanted` of 0x0 fails here and leads to the fitted size.
  if (wanted.width > 0 && wanted.height > 0 && fits(wanted, room)) return wanted;
  // A room of 1400x900 gives scale 2, so 1280x864.
  const Placement fit = placeSurface(std::max(room.width, 1), std::max(room.height, 1));
  return {std::max(fit.width, kSurfaceWidth), std::max(fit.height, kSurfaceHeight)};
}

WindowSize sizeToRemember(const WindowSize& windowed, const WindowSize& room) {
  // The window never opens below the surface's own size, whatever the room.
  return {std::max(kSurfaceWidth, std::min(windowed.width, room.width)),
          std::max(kSurfaceHeight, std::min(windowed.height, room.height))};
}

}  // namespace kestra::screen
