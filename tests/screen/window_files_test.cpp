// The window's remembered size and the game's icon.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "screen/icon.hpp"
#include "screen/palette.hpp"
#include "screen/window_settings.hpp"

namespace kestra::screen {
namespace {

namespace fs = std::filesystem;

// Holds only a path; the directory is made by the test or the code it calls. The process id keeps
// test programs running at once apart, but tests in one process share the name, so each relies on
// the destructor having removed what the last one left.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("kestra-window-" + std::to_string(::getpid()));
  ~TempDir() { fs::remove_all(path); }
};

TEST(WindowSettings, AreRememberedInADirectoryMadeForThem) {
  TempDir dir;
  const std::string file = (dir.path / "config" / "kestra" / "window").string();
  EXPECT_EQ(readWindowSettings(file), std::nullopt) << "nothing remembered before the first run";
  WindowSettings settings{{1500, 1000}, true};
  ASSERT_TRUE(writeWindowSettings(file, settings));
  EXPECT_EQ(readWindowSettings(file), settings);
  ASSERT_TRUE(writeWindowSettings(file, {{1280, 864}, false})) << "the next run's settings replace them";
  EXPECT_EQ(readWindowSettings(file), (WindowSettings{{1280, 864}, false}));
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), {}), 1) << "no file left beside it";
}

TEST(WindowSettings, ASizeNoWindowCouldHaveIsForgotten) {
  TempDir dir;
  // An ofstream makes no directories, so this one must exist before the loop writes into it.
  fs::create_directories(dir.path);
  const std::string file = (dir.path / "window").string();
  // Too small, without a height, no settings at all, and far too wide: each is refused outright,
  // not brought within bounds.
  for (const char* text : {"width 320\nheight 200\n", "width 1280\n", "garbage", "width 99999999 height 864"}) {
    std::ofstream(file) << text;
    EXPECT_EQ(readWindowSettings(file), std::nullopt) << text;
  }
}

TEST(WindowSettings, KeepTheLanguageChosenBesideTheWindowsSize) {
  TempDir dir;
  const std::string file = (dir.path / "config" / "kestra" / "window").string();
  EXPECT_EQ(readRememberedLanguage(file), std::nullopt);
  ASSERT_TRUE(rememberLanguage(file, "en"));
  EXPECT_EQ(readRememberedLanguage(file), "en");
  EXPECT_EQ(readWindowSettings(file), std::nullopt) << "no size is remembered yet";
  // Size and language live in one file, so each writer must carry over the entry the other one
  // left.
  ASSERT_TRUE(writeWindowSettings(file, {{1500, 1000}, true}));
  EXPECT_EQ(readRememberedLanguage(file), "en") << "the window's settings keep the language";
  ASSERT_TRUE(rememberLanguage(file, "ja"));
  EXPECT_EQ(readRememberedLanguage(file), "ja");
  EXPECT_EQ(readWindowSettings(file), (WindowSettings{{1500, 1000}, true})) << "the language keeps the size";
  for (const char* hostile : {"language ../../etc\n", "language Japanese\n", "language\n", "language enenenenenen\n"}) {
    // Opening the stream empties the file, so no earlier language can answer. A bad language is
    // dropped alone: the size beside it still reads, with the absent flag as false.
    std::ofstream(file) << "width 1280\nheight 864\n" << hostile;
    EXPECT_EQ(readRememberedLanguage(file), std::nullopt) << hostile;
    EXPECT_EQ(readWindowSettings(file), (WindowSettings{{1280, 864}, false})) << hostile;
  }
}

TEST(Icon, IsTheTitlesGlyphInYellowOnNavyAtEverySize) {
  const std::uint32_t navy = packedArgb(kDrawingPalette[2]), yellow = packedArgb(kDrawingPalette[13]);
  const auto small = iconPixels(16);
  ASSERT_EQ(small.size(), 256u);
  int glyph = 0;
  for (std::uint32_t p : small) {
    ASSERT_TRUE(p == navy || p == yellow);
    // The comparison adds 1 for a yellow pixel and 0 for a navy one.
    glyph += p == yellow;
  }
  EXPECT_GT(glyph, 40) << "a kanji of many strokes";
  for (int size : kIconSizes) {
    const auto big = iconPixels(size);
    // Each size is taken as a multiple of 16, with every small pixel repeated k times both ways:
    // at 48, k is 3 and pixel (47, 5) comes from (15, 1).
    const int k = size / 16;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        ASSERT_EQ(big[y * size + x], small[(y / k) * 16 + x / k]) << size << ": " << x << "," << y;
  }
}

}  // namespace
}  // namespace kestra::screen
