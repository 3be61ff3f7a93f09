#include "screen/icon.hpp"

#include "screen/surface.hpp"

namespace kestra::screen {

namespace {

constexpr int kIconBackground = kDrawingDarkBlue;
constexpr int kIconGlyphColour = kDrawingYellow;  // as the title's buttons' labels

}  // namespace

std::vector<std::uint32_t> iconPixels(int size) {
  const int magnification = size / kIconGlyphSize;
  Surface s;
  s.fillBox(0, 0, size - 1, size - 1, kIconBackground);
  // Scaled text sits one glyph row down in its cell: start one row higher.
  s.scaledText(0, -magnification, "艦", magnification, magnification, kIconGlyphColour);
  std::vector<std::uint32_t> argb;
  argb.reserve(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) argb.push_back(packedArgb(kDrawingPalette[s.at(x, y)]));
  }
  return argb;
}

}  // namespace kestra::screen
