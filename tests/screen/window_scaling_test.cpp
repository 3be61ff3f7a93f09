// How the surface fills a window: the opening scale on desktops of common
// sizes, letterboxing, pointer positions, and the scaled pixels themselves.
#include <gtest/gtest.h>

#include <vector>

#include "screen/surface.hpp"
#include "screen/window_scaling.hpp"

namespace kestra::screen {
namespace {

TEST(WindowScaling, OpensAtTheLargestScaleTheDesktopHolds) {
  struct Case {
    int width, height;
    double low, high;
  } cases[] = {
      {1366, 768, 1.7, 1.8},  // 2x does not fit: as large as fits
      {1920, 1080, 2, 2},     // a whole scale where one of 2 or more fits
      {3840, 2160, 5, 5},     // no cap
      {1280, 864, 2, 2},      // exactly 2x
      {1279, 864, 1.99, 2},   // a pixel short of 2x
      {2559, 1727, 3, 3},     // a pixel short of 4x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    double scale = openingScale(c.width, c.height);
    EXPECT_GE(scale, c.low);
    EXPECT_LE(scale, c.high);
  }
}

TEST(WindowScaling, AWholeScaleIsLetterboxedInTheMiddle) {
  Placement p = placeSurface(1500, 1000);
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 864);
  EXPECT_EQ(p.x, 110);
  EXPECT_EQ(p.y, 68);
  Placement fit = placeSurface(1138, 768);
  EXPECT_EQ(fit.height, 768) << "below 2x the picture fills the window's height";
  EXPECT_LE(fit.width, 1138);
}

TEST(WindowScaling, PointerPositionsMapBackToSurfacePixels) {
  Placement p = placeSurface(1500, 1000);
  SurfacePoint at{};
  ASSERT_TRUE(surfacePointAt(p, 110, 68, at));
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 0);
  ASSERT_TRUE(surfacePointAt(p, 110 + 1279, 68 + 863, at));
  EXPECT_EQ(at.x, 639);
  EXPECT_EQ(at.y, 431);
  ASSERT_TRUE(surfacePointAt(p, 110 + 601, 68 + 701, at));
  EXPECT_EQ(at.x, 300);
  EXPECT_EQ(at.y, 350);
  EXPECT_FALSE(surfacePointAt(p, 109, 500, at)) << "the letterbox band is not the surface";
  EXPECT_FALSE(surfacePointAt(p, 500, 68 + 864, at));
}

TEST(WindowScaling, AWholeScaleRepeatsEachPixel) {
  AxisMap map = mapAxis(640, 1920);
  for (int d = 0; d < 1920; ++d) {
    ASSERT_EQ(map.near[d], d / 3) << d;
    ASSERT_EQ(map.farWeight[d], 0) << d;
  }
}

// Repeat to 2x, then a linear fit: every window pixel shows one source pixel,
// or mixes two neighbours, and at least half show one alone, so edges stay sharp.
TEST(WindowScaling, AFractionalScaleMixesOnlyNeighboursAndHalfNone) {
  AxisMap map = mapAxis(432, 768);
  int pure = 0;
  for (int d = 0; d < 768; ++d) {
    ASSERT_TRUE(map.far[d] == map.near[d] || map.far[d] == map.near[d] + 1) << d;
    if (d > 0) {
      ASSERT_GE(map.near[d], map.near[d - 1]) << d;
    }
    if (map.farWeight[d] == 0) ++pure;
  }
  EXPECT_EQ(map.near.front(), 0);
  EXPECT_EQ(map.far.back(), 431);
  EXPECT_GE(pure, 768 / 2);
}

TEST(WindowScaling, ScaledPixelsKeepThePalettesColours) {
  Surface s;
  s.fillBox(0, 0, 319, 431, kDrawingYellow);
  s.pixel(400, 100, kDrawingWhite);
  WindowPalette palette{};
  for (int i = 0; i < 16; ++i) palette[i] = packedArgb(kDrawingPalette[i]);
  ScaledPicture twice(1280, 864);
  std::vector<std::uint32_t> out(1280 * 864);
  twice.paintRows(s.pixels(), palette, 0, 863, out.data(), 1280);
  for (int y = 0; y < 864; ++y)
    for (int x = 0; x < 1280; ++x) ASSERT_EQ(out[y * 1280 + x], palette[s.at(x / 2, y / 2)]) << x << "," << y;

  ScaledPicture fractional(1138, 768);
  std::vector<std::uint32_t> fit(1138 * 768);
  fractional.paintRows(s.pixels(), palette, 0, 767, fit.data(), 1138);
  EXPECT_EQ(fit[0], palette[13]) << "a plain area keeps its colour exactly";
  EXPECT_EQ(fit[767 * 1138 + 1137], palette[0]);
}

}  // namespace
}  // namespace kestra::screen
