#pragma once
// How the 640x432 surface is laid into a window of any size: the scale, where
// the picture sits, and the scaled pixels themselves. Plain C++ so that the
// window code and the tests share it.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "screen/palette.hpp"

namespace kestra::screen {

// Where the picture sits in the window, in window pixels.
struct Placement {
  int x = 0, y = 0, width = 0, height = 0;
  bool contains(int wx, int wy) const { return wx >= x && wx < x + width && wy >= y && wy < y + height; }
};

// The scale a new window opens at on a usable desktop of this size: the
// largest whole scale of 2 or more that fits, without any cap; where 2x does
// not fit, the largest scale that fits, fractional.
double openingScale(int usableWidth, int usableHeight);

// The picture in a window of this size: a whole scale where one of 2 or more
// fits (letterboxed), otherwise as large as fits, aspect kept.
Placement placeSurface(int windowWidth, int windowHeight);

// The surface pixel under a window pixel, when the window pixel shows the surface.
struct SurfacePoint {
  int x, y;
};
bool surfacePointAt(const Placement& placement, int wx, int wy, SurfacePoint& point);

// One axis of the scaling: each window pixel along it shows source pixel
// `near`, blended with `far` by farWeight/256. A whole scale is a plain
// repeat (farWeight 0). A fractional one is a repeat to the next whole scale,
// then a linear fit down: edges stay sharp, never a blurred 1x.
struct AxisMap {
  std::vector<std::int16_t> near, far;
  std::vector<std::uint8_t> farWeight;
};
AxisMap mapAxis(int sourceLength, int windowLength);

// The colours, as the window stores them, of the 16 drawing colours.
using WindowPalette = std::array<std::uint32_t, 16>;

// Scaled pixels of the picture's rows firstRow..lastRow (window rows counted
// from the picture's top), written to `out` with `pitch` pixels a row. The
// pixel values are packed as the palette packs them, 8 bits a channel.
struct ScaledPicture {
  AxisMap columns, rows;
  ScaledPicture(int width, int height)
      : columns(mapAxis(kSurfaceWidth, width)), rows(mapAxis(kSurfaceHeight, height)) {}
  void paintRows(std::span<const std::uint8_t> surfacePixels, const WindowPalette& palette, int firstRow, int lastRow,
                 std::uint32_t* out, int pitch) const;
};

}  // namespace kestra::screen
