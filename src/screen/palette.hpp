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

// The drawing colours, by what they look like; lines, boxes, fills, ship
// glyphs and scaled text take them.
inline constexpr int kDrawingBlack = 0;
inline constexpr int kDrawingGrey = 1;
inline constexpr int kDrawingDarkBlue = 2;
inline constexpr int kDrawingBlue = 3;
inline constexpr int kDrawingDarkRed = 4;
inline constexpr int kDrawingRed = 5;
inline constexpr int kDrawingDarkMagenta = 6;
inline constexpr int kDrawingMagenta = 7;
inline constexpr int kDrawingDarkGreen = 8;
inline constexpr int kDrawingGreen = 9;
inline constexpr int kDrawingDarkCyan = 10;
inline constexpr int kDrawingCyan = 11;
inline constexpr int kDrawingDarkYellow = 12;
inline constexpr int kDrawingYellow = 13;
inline constexpr int kDrawingLightGrey = 14;
inline constexpr int kDrawingWhite = 15;

// The text colours, by what they look like; printed text takes them.
inline constexpr int kTextBlack = 0;
inline constexpr int kTextBlue = 1;
inline constexpr int kTextRed = 2;
inline constexpr int kTextMagenta = 3;
inline constexpr int kTextGreen = 4;
inline constexpr int kTextCyan = 5;
inline constexpr int kTextYellow = 6;
inline constexpr int kTextWhite = 7;

inline constexpr std::array<Rgb, 16> kDrawingPalette = {{
    {0, 0, 0},
    {128, 128, 128},
    {0, 0, 128},
    {0, 0, 255},
    {128, 0, 0},
    {255, 0, 0},
    {128, 0, 128},
    {255, 0, 255},
    {0, 128, 0},
    {0, 255, 0},
    {0, 128, 128},
    {0, 255, 255},
    {128, 128, 0},
    {255, 255, 0},
    {192, 192, 192},
    {255, 255, 255},
}};

// The drawing colour each text colour is: the bright one of its name.
inline constexpr std::array<std::uint8_t, 8> kTextToDrawing = {
    kDrawingBlack, kDrawingBlue, kDrawingRed,    kDrawingMagenta,
    kDrawingGreen, kDrawingCyan, kDrawingYellow, kDrawingWhite,
};

inline constexpr Rgb textColourRgb(int textColour) { return kDrawingPalette[kTextToDrawing[textColour & 7]]; }

// A colour packed as 0xAARRGGBB, opaque: how windows and icons take pixels.
inline constexpr std::uint32_t packedArgb(const Rgb& c) {
  return 0xff000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace kestra::screen
