// The window's size on a desktop with panels and a window manager's frame:
// a 1366x768 laptop with a task bar must show the whole game.
#include <gtest/gtest.h>

#include "screen/window_room.hpp"

namespace kestra::screen {
namespace {

// A frame as a window manager draws it: a title bar above, thin borders elsewhere.
constexpr FrameExtents kTitledFrame{1, 1, 20, 5};
constexpr int kPanelHeight = 30;

TEST(WindowRoom, TheFirstWindowFitsTheUsableAreaLessItsFrame) {
  struct Case {
    const char* desktop;
    WindowSize usable;
    FrameExtents frame;
    WindowSize room, window;
  } cases[] = {
      // No panel and no frame: the whole display, the picture's height filling it.
      {"bare 1366x768", {1366, 768}, {}, {1366, 768}, {1138, 768}},
      // A task bar and a titled frame: 768 - 30 - 25 rows are left, and the
      // picture's 640:432 keeps its shape within them.
      {"1366x768 with a panel and a frame", {1366, 768 - kPanelHeight}, kTitledFrame, {1364, 713}, {1056, 713}},
      // Twice the surface fits in what a 1920x1080 desktop leaves.
      {"1920x1080 with a panel and a frame", {1920, 1080 - kPanelHeight}, kTitledFrame, {1918, 1025}, {1280, 864}},
      // Less room than the surface: the window keeps the surface's own size.
      {"600x400", {600, 400}, kTitledFrame, {598, 375}, {640, 432}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktop);
    const WindowSize room = roomOnDesktop(c.usable, c.frame);
    EXPECT_EQ(room, c.room);
    const WindowSize window = openingWindowSize(room);
    EXPECT_EQ(window, c.window);
  }
}

TEST(WindowRoom, ARememberedSizeIsTakenOnlyWhereItFits) {
  const WindowSize laptop = roomOnDesktop({1366, 768 - kPanelHeight}, kTitledFrame);
  const WindowSize large = roomOnDesktop({1920, 1080 - kPanelHeight}, kTitledFrame);
  EXPECT_EQ(openingWindowSize(large, {1500, 1000}), (WindowSize{1500, 1000}));
  EXPECT_EQ(openingWindowSize(laptop, {1500, 1000}), (WindowSize{1056, 713}))
      << "a size from a larger desktop gives way to the largest that fits";
  EXPECT_EQ(openingWindowSize(laptop, {1138, 768}), (WindowSize{1056, 713}))
      << "the whole display's height is more than the room";
}

TEST(WindowRoom, NoSizeLargerThanTheRoomIsRemembered) {
  const WindowSize room{1364, 713};
  EXPECT_EQ(sizeToRemember({1056, 713}, room), (WindowSize{1056, 713}));
  EXPECT_EQ(sizeToRemember({1138, 768}, room), (WindowSize{1138, 713}));
  EXPECT_EQ(sizeToRemember({2000, 2000}, room), room);
  EXPECT_EQ(sizeToRemember({1000, 800}, {598, 375}), (WindowSize{640, 432})) << "never below the surface";
}

}  // namespace
}  // namespace kestra::screen
