/*
 * Turns text into one SVG path by walking its code points with a pen that moves right by each
 * character's width. The anchor is settled first, by moving the pen back by half or all of the
 * text's width. Each row of a glyph then adds its rectangles to the path.
 */
#include "glyph_text.hpp"

#include "report/svg_chart.hpp"

#include "screen/font.hpp"
#include "screen/palette.hpp"
#include "screen/utf8.hpp"
#include "text_format.hpp"

namespace kestra::lab {

namespace {
constexpr int kGlyphRows = 16;
}  // namespace

// Must agree with the steps the pen takes in glyphText, or middle and end anchors would be off.
double glyphTextWidth(std::string_view text, double scale) {
  return screen::textCells(text) * screen::kCellWidth * scale;
}

std::string glyphText(std::string_view text, double x, double y, double scale, Anchor anchor,
                      const std::string& extra) {
  double penX = x;
  if (anchor == Anchor::Middle) penX -= glyphTextWidth(text, scale) / 2;
  if (anchor == Anchor::End) penX -= glyphTextWidth(text, scale);
  std::string path;
  for (char32_t ch : screen::CodePoints(text)) {
    const int columns = screen::cellWidth(ch) * screen::kCellWidth;
    // A character without a glyph draws nothing, but the pen still moves on by its width.
    if (const screen::FontEntry* glyph = screen::findGlyph(ch)) {
      // One rectangle for each run of set pixels in a glyph row.
      for (int row = 0; row < kGlyphRows; ++row) {
        for (int col = 0; col < columns;) {
          if (!screen::glyphPixel(*glyph, col, row)) {
            ++col;
            continue;
          }
          // Pixels 2 to 4 set at scale 2 give one rectangle starting 4 units from the pen, 6 wide
          // and 2 high.
          int run = col;
          while (run < columns && screen::glyphPixel(*glyph, run, row)) ++run;
          path += formatted("M%.2f %.2fh%.2fv%.2fh%.2fz", penX + col * scale, y + row * scale, (run - col) * scale,
                            scale, -(run - col) * scale);
          col = run;
        }
      }
    }
    penX += columns * scale;
  }
  // The words themselves go with the picture of them, for screen readers and searches.
  return "<path shape-rendering=\"crispEdges\" aria-label=\"" + report::escapeHtml(std::string(text)) + "\" " + extra +
         " d=\"" + path + "\"/>\n";
}

}  // namespace kestra::lab
