#pragma once
// The 640x432 drawing surface with its 80x24 text grid. Pure drawing into a
// buffer of drawing-colour indices; it knows nothing about windows.
// Drawing costs only what is seen: printing writes the text cell and notes
// the glyph; the cell's pixels are painted when someone reads the pixels
// (presenting, saving a picture, a test) or a drawing is about to cover the
// cell. What the pixels show is the same as if every print painted at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "screen/palette.hpp"

namespace kestra::screen {

// What the text grid last showed in one cell: the character printed there
// (0 for a blank cell), its text colour, and whether the cell is the right
// half of a full-width character.
struct TextCell {
  char32_t ch = 0;
  std::uint8_t colour = 0;
  bool rightHalf = false;
  bool operator==(const TextCell&) const = default;
};

class Surface {
 public:
  Surface();
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&&) noexcept = default;
  Surface& operator=(Surface&&) noexcept = default;
  ~Surface();

  // From now on the surface is never shown (battles nobody watches): it is
  // cleared once and then keeps only the cursor and the text colour; nothing
  // is drawn or printed into it any more, and it holds no pixels, so copying
  // it costs nothing. Read, it shows a black screen without text.
  void setNeverShown();
  // False once the surface is never shown: whoever draws may skip the work.
  bool isShown() const { return canvas_ != nullptr; }

  // The whole surface, text and drawings, to black; cursor home.
  void clear();

  // Text grid.
  void locate(int column, int row);
  void setTextColour(int textColour);
  int textColour() const { return textColour_; }
  int cursorColumn() const { return column_; }
  int cursorRow() const { return row_; }
  void print(std::string_view text);      // stays on the line
  void printLine(std::string_view text);  // then column 0 of the next row
  void printNumber(long value);
  // Locate, colour and print in one call: the common case on every screen.
  void printAt(int column, int row, int textColour, std::string_view text);
  void blanks(int column, int row, int count);

  // Drawing, corners inclusive, in drawing colours 0..15.
  void outlineBox(int x1, int y1, int x2, int y2, int colour);
  void fillBox(int x1, int y1, int x2, int y2, int colour);
  void line(int x1, int y1, int x2, int y2, int colour);
  void pixel(int x, int y, int colour) {
    if (canvas_) setPixel(x, y, colour);
  }
  // Scaled text with a transparent background; each cell becomes 8*mx by 18*my pixels.
  void scaledText(int x, int y, std::string_view text, int mx, int my, int colour);

  // A button: outlined in white, the inside filled one pixel in with grey.
  void button(int x1, int y1, int x2, int y2);

  // The pixels as shown, every printed cell painted.
  std::uint8_t at(int x, int y) const { return pixels()[y * kSurfaceWidth + x]; }
  const std::array<std::uint8_t, kSurfaceWidth * kSurfaceHeight>& pixels() const;
  const TextCell& cell(int column, int row) const;

  // The text grid as 24 lines of UTF-8, a full-width character once for its
  // two cells, a blank cell as a space.
  std::string textDump() const;
  // One row of the text grid, as textDump writes it (no line end).
  std::string textRow(int row) const;

  // Where something drawn covers cells of the text grid, they no longer show text.
  void coverCells(int x1, int y1, int x2, int y2);

 private:
  // Writes the row's text at `at`, as textRow gives it, and returns its end.
  // Written in place, without a call per character: the page keeps the
  // session's record closed on the screen's text at every wait.
  char* putRow(int row, char* at) const;

  // A printed cell whose pixels are still to be painted: its glyph's half in
  // its text colour, opaquely.
  struct UnpaintedCell {
    char32_t ch = 0;
    std::uint8_t colour = 0;
    std::uint8_t half = 0;
    bool waiting = false;
  };

  void putCell(int column, int row, char32_t ch, bool rightHalf);
  // The cursor moves as printing would move it, on a surface never shown.
  void moveCursorOver(std::string_view text);
  void paintCell(int index) const;
  void paintAllCells() const;
  void paintCellsIn(int left, int top, int right, int bottom) const;
  void setPixel(int x, int y, int colour);

  // What a shown surface holds. Painting happens when the pixels are read,
  // so it may happen in a const reader.
  struct Canvas {
    std::array<std::uint8_t, kSurfaceWidth * kSurfaceHeight> pixels{};
    std::array<UnpaintedCell, kTextColumns * kTextRows> unpainted{};
    int unpaintedCount = 0;
    std::array<TextCell, kTextColumns * kTextRows> cells{};
  };
  std::unique_ptr<Canvas> canvas_;  // none once never shown
  int column_ = 0;
  int row_ = 0;
  int textColour_ = kTextWhite;
};

}  // namespace kestra::screen
