#pragma once
// The two palettes of the screen. The surface stores drawing colours 0..15;
// every text colour 0..7 is one of them.
#include <array>
#include <cstdint>

namespace kestra::screen {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline constexpr int kSurfaceWidth = 640;
inline constexpr int kSurfaceHeight = 432;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 24;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 18;

inline constexpr std::array<Rgb, 16> kDrawingPalette = {{
    {0, 0, 0},       {128, 128, 128}, {0, 0, 128},   {0, 0, 255},
    {128, 0, 0},     {255, 0, 0},     {128, 0, 128}, {255, 0, 255},
    {0, 128, 0},     {0, 255, 0},     {0, 128, 128}, {0, 255, 255},
    {128, 128, 0},   {255, 255, 0},   {192, 192, 192}, {255, 255, 255},
}};

// Text colours black, blue, red, magenta, green, cyan, yellow, white.
inline constexpr std::array<std::uint8_t, 8> kTextToDrawing = {0, 3, 5, 7, 9, 11, 13, 15};

inline constexpr Rgb textColourRgb(int textColour) { return kDrawingPalette[kTextToDrawing[textColour & 7]]; }

// A colour packed as 0xAARRGGBB, opaque: how windows and icons take pixels.
inline constexpr std::uint32_t packedArgb(const Rgb& c) {
  return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace kestra::screen
