/*
 * Runs game routines on scripted input and compares what they leave on the screen with expected
 * text and colours. showsText joins the checks: textAt reads the characters back from the grid,
 * and cellsMatch compares pixels with a fresh rendering.
 */
#include "harness.hpp"

#include "screen/utf8.hpp"

namespace kestra::test {

// The struct declares platform before game, so it is already built when game takes it.
Harness::Harness(screen::LocalTime startTime) : platform(startTime) { game.shell.displayTime = 4; }

// Only the end of the script is caught; any other exception reaches the test. The game keeps the
// state it had when the routine was cut off, ready to be looked at.
bool Harness::run(const std::function<void(Game&)>& routine) {
  try {
    routine(game);
  } catch (const screen::ScriptExhausted&) {
    return true;
  }
  return false;
}

std::string Harness::textAt(int column, int row, int cells) const {
  std::string line = game.screen.textRow(row);
  // Walk the row's characters by cells to find the slice.
  std::u32string chars = screen::decodeUtf8(line);
  std::string out;
  int cell = 0;
  for (char32_t ch : chars) {
    std::string one = screen::encodeUtf8(std::u32string(1, ch));
    int width = screen::textCells(one);
    // Only characters wholly inside the slice are kept: with column 24, a two-cell character
    // starting at cell 23 is dropped.
    if (cell >= column && cell + width <= column + cells) out += one;
    cell += width;
  }
  return out;
}

bool cellsMatch(const screen::Surface& surface, int column, int row, std::string_view text, int textColour) {
  screen::Surface expected;
  expected.printAt(column, row, textColour, text);
  int cells = screen::textCells(text);
  for (int c = column; c < column + cells; ++c) {
    // Text that runs past the last column goes on at column 0 of the next row.
    int cc = c % screen::kTextColumns;
    int rr = row + c / screen::kTextColumns;
    // A cell is 8 by 18 pixels, so row 3 covers y 54 to 71. The background is compared too, and a
    // stray pixel behind the text fails the match.
    for (int y = rr * 18; y < rr * 18 + 18; ++y)
      for (int x = cc * 8; x < cc * 8 + 8; ++x)
        if (surface.at(x, y) != expected.at(x, y)) return false;
  }
  return true;
}

bool Harness::showsText(int column, int row, std::string_view text, int textColour) const {
  int cells = screen::textCells(text);
  if (textAt(column, row, cells) != text) return false;
  // Cells with no character recorded are left out of the colour check.
  for (int c = column; c < column + cells; ++c)
    if (game.screen.cell(c, row).ch != 0 && game.screen.cell(c, row).colour != textColour) return false;
  return cellsMatch(game.screen, column, row, text, textColour);
}

int countPixels(const screen::Surface& surface, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (surface.at(x, y) == colour) ++n;
  return n;
}

}  // namespace kestra::test
