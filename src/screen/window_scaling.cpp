/*
 * Fits the surface into a window and produces its scaled pixels. openingScale picks the scale and
 * placeSurface centres the picture with it; surfacePointAt goes the other way, from a window pixel
 * to a surface pixel. mapAxis works out beforehand which source pixels each window pixel blends,
 * and paintRows only looks that up, so a range of rows can be painted alone.
 */
#include "screen/window_scaling.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kestra::screen {

namespace {

// The smallest whole scale at which the picture looks crisp without help.
constexpr int kCrispScale = 2;
constexpr int kWeightOne = 256;

double fittingScale(int width, int height) {
  return std::min(static_cast<double>(width) / kSurfaceWidth, static_cast<double>(height) / kSurfaceHeight);
}

// Mixes two packed colours channel by channel: weight/256 of `b`.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  // Two channels share each multiplication. They lie 16 bits apart, and 255 * 256 still fits in 16
  // bits, so neither spills into the other. The two weights add up to 256, which the shift by 8
  // divides out again.
  constexpr std::uint32_t kEvenChannels = 0x00ff00ffu;
  std::uint32_t keep = kWeightOne - weight;
  std::uint32_t even = (((a & kEvenChannels) * keep + (b & kEvenChannels) * weight) >> 8) & kEvenChannels;
  std::uint32_t odd = ((((a >> 8) & kEvenChannels) * keep + ((b >> 8) & kEvenChannels) * weight) >> 8) & kEvenChannels;
  return even | (odd << 8);
}

}  // namespace

double openingScale(int usableWidth, int usableHeight) {
  double fit = fittingScale(usableWidth, usableHeight);
  // A 1500x1000 area fits 2.31 times and gets 2; 960x648 keeps its 1.5.
  return fit >= kCrispScale ? std::floor(fit) : fit;
}

Placement placeSurface(int windowWidth, int windowHeight) {
  double scale = openingScale(windowWidth, windowHeight);
  int width = std::min(windowWidth, static_cast<int>(std::lround(kSurfaceWidth * scale)));
  int height = std::min(windowHeight, static_cast<int>(std::lround(kSurfaceHeight * scale)));
  // An odd leftover pixel goes to the right or bottom border. Sides of at least 1 let
  // surfacePointAt divide by them.
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, std::max(width, 1), std::max(height, 1)};
}

bool surfacePointAt(const Placement& placement, int wx, int wy, SurfacePoint& point) {
  if (!placement.contains(wx, wy)) return false;
  // contains() keeps the offset below the placement's width, so the result stays below
  // kSurfaceWidth: at 2x, offset 5 gives column 2.
  point.x = static_cast<int>(std::int64_t{wx - placement.x} * kSurfaceWidth / placement.width);
  point.y = static_cast<int>(std::int64_t{wy - placement.y} * kSurfaceHeight / placement.height);
  return true;
}

AxisMap mapAxis(int sourceLength, int windowLength) {
  // Repeat each source pixel `repeat` times, then fit that picture linearly:
  // window pixel d samples the repeated picture at (d + 1/2) * scale - 1/2.
  const int repeat = std::max(1, (windowLength + sourceLength - 1) / sourceLength);
  const std::int64_t repeated = std::int64_t{sourceLength} * repeat;
  const std::int64_t twice = 2 * std::int64_t{windowLength};
  AxisMap map;
  map.near.resize(windowLength);
  map.far.resize(windowLength);
  map.farWeight.resize(windowLength);
  for (int d = 0; d < windowLength; ++d) {
    // The formula above multiplied by 2 * windowLength, to stay in whole numbers: the quotient by
    // `twice` is the sample, the remainder its fraction. Fitting 2 source pixels into 3 gives
    // repeat 2 and repeated 4; for d = 1, at is 9 and twice is 6, so samples 1 and 2 show source
    // pixels 0 and 1 with weight 128.
    std::int64_t at = std::max<std::int64_t>(0, (2 * std::int64_t{d} + 1) * repeated - windowLength);
    std::int64_t first = std::min(at / twice, repeated - 1);
    // The last sample has no neighbour after it and pairs with itself, which keeps `far` inside
    // the source.
    std::int64_t second = std::min(first + 1, repeated - 1);
    map.near[d] = static_cast<std::int16_t>(first / repeat);
    map.far[d] = static_cast<std::int16_t>(second / repeat);
    // Below kWeightOne, since at % twice < twice: the weight fits its byte.
    map.farWeight[d] = static_cast<std::uint8_t>(map.near[d] == map.far[d] ? 0 : (at % twice) * kWeightOne / twice);
  }
  return map;
}

void ScaledPicture::paintRows(std::span<const std::uint8_t> surfacePixels, const WindowPalette& palette, int firstRow,
                              int lastRow, std::uint32_t* out, int pitch) const {
  const int width = static_cast<int>(columns.near.size());
  // The mask keeps the index within the 16 palette entries whatever the byte holds.
  auto colourAt = [&](int row, int column) { return palette[surfacePixels[row * kSurfaceWidth + column] & 15]; };
  for (int r = firstRow; r <= lastRow; ++r) {
    std::uint32_t* line = out + std::int64_t{r - firstRow} * pitch;
    const int nearRow = rows.near[r], farRow = rows.far[r], rowWeight = rows.farWeight[r];
    // A whole-scale row repeats the one above it when both show the same source row.
    if (r > firstRow && rowWeight == 0 && rows.farWeight[r - 1] == 0 && rows.near[r - 1] == nearRow) {
      // Needs r > firstRow: only then does the row above belong to this call's output.
      std::memcpy(line, line - pitch, sizeof(std::uint32_t) * width);
      continue;
    }
    for (int c = 0; c < width; ++c) {
      const int nearColumn = columns.near[c], columnWeight = columns.farWeight[c];
      std::uint32_t top = colourAt(nearRow, nearColumn);
      if (columnWeight) top = mix(top, colourAt(nearRow, columns.far[c]), columnWeight);
      // Both rows are blended across first, then with each other, so up to four source pixels make
      // one window pixel. At a whole scale both weights are 0 and a single lookup does.
      if (rowWeight) {
        std::uint32_t bottom = colourAt(farRow, nearColumn);
        if (columnWeight) bottom = mix(bottom, colourAt(farRow, columns.far[c]), columnWeight);
        top = mix(top, bottom, rowWeight);
      }
      line[c] = top;
    }
  }
}

}  // namespace kestra::screen
