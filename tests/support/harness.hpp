#pragma once
// A Game on the scripted platform: queue clicks and keys, run a routine until
// the script is used up, then look at what the player sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/prompts.hpp"

namespace kestra::test {

struct Harness {
  screen::ScriptedPlatform platform;
  Game game{platform};

  // startTime: the local time the platform gives.
  explicit Harness(screen::LocalTime startTime = {});

  void click(int x, int y) { platform.pushClick(x, y); }
  void click(shell::Point at) { platform.pushClick(at.x, at.y); }
  void key(screen::Key k = screen::Key::Return) { platform.pushKey(k); }
  // Runs the routine until it waits for input with nothing left to give.
  // True when the script ran out (the routine was still waiting).
  bool run(const std::function<void(Game&)>& routine);
  // Captures the screen at the moment the program asks for the next event
  // after those queued so far.
  void snapshot(std::function<void(const screen::Surface&)> look) { platform.pushAction(std::move(look)); }

  // The text on the grid from (column, row), as many cells as the text takes.
  std::string textAt(int column, int row, int cells) const;
  // True when text stands at (column, row) in the text colour, both in the
  // grid's record and in the pixels, which must be those of the font.
  bool showsText(int column, int row, std::string_view text, int textColour) const;
};

// Renders text as the program prints it, onto a fresh surface at (column, row),
// and compares those cells' pixels with the surface.
bool cellsMatch(const screen::Surface& surface, int column, int row, std::string_view text, int textColour);

// How many pixels of the rectangle (inclusive) have the drawing colour.
int countPixels(const screen::Surface& surface, int x1, int y1, int x2, int y2, int colour);

// A press at (x, y) and what a screen should make of it.
template <typename T>
struct PressCase {
  int x, y;
  T expected;
};

// Checks each press of the table against hitTest(x, y).
template <typename Cases, typename HitTest>
void expectPresses(const Cases& cases, HitTest hitTest) {
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(hitTest(c.x, c.y), c.expected);
  }
}

}  // namespace kestra::test
