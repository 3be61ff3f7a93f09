/*
 * Keeps colour-index pixels and a grid of text cells side by side, and puts off painting glyphs
 * until their pixels matter. Printing stores the text cell at once and flags its glyph in
 * unpainted, with unpaintedCount matching the number of flags. Reading the pixels paints what is
 * flagged; drawing first paints the cells it touches, then overwrites pixels and blanks the
 * covered text. Without a canvas, drawing does nothing and reads give black and blanks, but the
 * cursor still moves as if text were printed.
 */
#include "screen/surface.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "screen/font.hpp"
#include "screen/number_text.hpp"
#include "screen/utf8.hpp"

namespace kestra::screen {

namespace {
// What a surface never shown reads back: black, without text.
const std::array<std::uint8_t, kSurfaceWidth * kSurfaceHeight> kBlackPixels{};
const TextCell kBlankCell{};
}  // namespace

// A fresh canvas is all black without text, as a clear leaves it.
Surface::Surface() : canvas_(std::make_unique<Canvas>()) {}

Surface::Surface(const Surface& other)
    : canvas_(other.canvas_ ? std::make_unique<Canvas>(*other.canvas_) : nullptr),
      column_(other.column_),
      row_(other.row_),
      textColour_(other.textColour_) {}

Surface& Surface::operator=(const Surface& other) {
  if (this == &other) return *this;
  if (!other.canvas_) canvas_.reset();
  else if (canvas_) *canvas_ = *other.canvas_;
  else canvas_ = std::make_unique<Canvas>(*other.canvas_);
  column_ = other.column_;
  row_ = other.row_;
  textColour_ = other.textColour_;
  return *this;
}

Surface::~Surface() = default;

void Surface::setNeverShown() {
  clear();
  canvas_.reset();
}

void Surface::clear() {
  column_ = 0;
  row_ = 0;
  if (!canvas_) return;
  canvas_->pixels.fill(0);
  canvas_->unpainted.fill(UnpaintedCell{});
  canvas_->unpaintedCount = 0;
  canvas_->cells.fill(TextCell{});
}

const std::array<std::uint8_t, kSurfaceWidth * kSurfaceHeight>& Surface::pixels() const {
  if (!canvas_) return kBlackPixels;
  // Painting changes the canvas even from this const reader. Text printed later may be missing
  // from the returned array until the next call.
  if (canvas_->unpaintedCount > 0) paintAllCells();
  return canvas_->pixels;
}

// The indices aren't checked: column must be 0 to 79 and row 0 to 23. cursorRow() can be 24 after
// text ran off the bottom.
const TextCell& Surface::cell(int column, int row) const {
  return canvas_ ? canvas_->cells[row * kTextColumns + column] : kBlankCell;
}

void Surface::locate(int column, int row) {
  column_ = std::clamp(column, 0, kTextColumns - 1);
  row_ = std::clamp(row, 0, kTextRows - 1);
}

void Surface::setTextColour(int textColour) { textColour_ = textColour & 7; }

void Surface::print(std::string_view text) {
  if (!canvas_) return moveCursorOver(text);
  for (char32_t ch : CodePoints(text)) {
    int width = ch < 0x80 ? 1 : cellWidth(ch);  // every ASCII character is one byte of code page 932
    // Wrapping waits for the next character, so after column 79 is written the cursor rests at 80.
    // A full-width character at column 79 gives 81 > 80 and moves down whole, leaving column 79 as
    // it was.
    if (column_ + width > kTextColumns) {       // the line is full: go on at the next row
      column_ = 0;
      ++row_;
    }
    // row_ stays at 24 here, so further prints stop at once until locate, printLine or clear
    // brings the cursor back.
    if (row_ >= kTextRows) return;  // nothing is printed below the last row
    // The left half goes first: putCell takes a right half already standing beside a new left one
    // for a leftover and blanks it.
    for (int half = 0; half < width; ++half) {
      putCell(column_ + half, row_, ch, half == 1);
      UnpaintedCell& paint = canvas_->unpainted[row_ * kTextColumns + column_ + half];
      if (!paint.waiting) ++canvas_->unpaintedCount;
      paint = UnpaintedCell{ch, static_cast<std::uint8_t>(textColour_), static_cast<std::uint8_t>(half), true};
    }
    column_ += width;
  }
}

namespace {
// Where the run of ASCII bytes from `at` ends, eight bytes at a time.
std::size_t asciiRunEnd(std::string_view text, std::size_t at) {
  // A byte outside ASCII has its top bit set, so one mask tests eight bytes in either byte order.
  // The byte loop below finds the exact end and handles the tail.
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if (word & kHighBits) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}
}  // namespace

void Surface::moveCursorOver(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    // A run of ASCII characters, one cell each, moves the cursor a line at a time.
    std::size_t run = asciiRunEnd(text, at);
    // 100 characters from column 70 take steps of 10, 80 and 10, ending at column 10 two rows
    // down. Wrapping is tested before each step, so an exactly filled row leaves the cursor at 80,
    // as print does.
    for (int left = static_cast<int>(run - at); left > 0;) {
      if (column_ >= kTextColumns) {
        column_ = 0;
        ++row_;
      }
      if (row_ >= kTextRows) return;
      int step = std::min(left, kTextColumns - column_);
      column_ += step;
      left -= step;
    }
    at = run;
    if (at == text.size()) return;
    int width = cellWidth(nextCodePoint(text, at));
    if (column_ + width > kTextColumns) {
      column_ = 0;
      ++row_;
    }
    if (row_ >= kTextRows) return;
    column_ += width;
  }
}

void Surface::printLine(std::string_view text) {
  print(text);
  column_ = 0;
  // Nothing scrolls: on the last row the cursor returns to its start and the next text overwrites
  // it. The limit also brings back a cursor that print left at row 24.
  row_ = std::min(row_ + 1, kTextRows - 1);
}

void Surface::printNumber(long value) { print(numberChars(value)); }

void Surface::printAt(int column, int row, int textColour, std::string_view text) {
  locate(column, row);
  setTextColour(textColour);
  print(text);
}

void Surface::blanks(int column, int row, int count) {
  static const std::string kBlankRow(kTextColumns, ' ');
  locate(column, row);
  // A count of 100 prints 80 spaces, then 20. The spaces are queued for painting like other text,
  // so they also black out drawings there.
  for (; count > 0; count -= kTextColumns) print(std::string_view(kBlankRow).substr(0, std::min(count, kTextColumns)));
}

void Surface::putCell(int column, int row, char32_t ch, bool rightHalf) {
  auto& cells = canvas_->cells;
  TextCell& target = cells[row * kTextColumns + column];
  // Overwriting half of a full-width character leaves no whole character behind.
  if (target.rightHalf && column > 0) cells[row * kTextColumns + column - 1] = TextCell{};
  if (!target.rightHalf && column + 1 < kTextColumns && cells[row * kTextColumns + column + 1].rightHalf)
    cells[row * kTextColumns + column + 1] = TextCell{};
  // A space is stored as 0, so coverCells and the text readers treat it as blank, though it keeps
  // its colour.
  target = TextCell{ch == U' ' ? 0 : ch, static_cast<std::uint8_t>(textColour_), rightHalf};
}

namespace {
// For each byte of glyph bits, the eight pixel bytes 0xff where a bit is set,
// leftmost bit first: one cell row is then painted with one 64-bit store.
const std::array<std::uint64_t, 256> kBitsToBytes = [] {
  std::array<std::uint64_t, 256> table{};
  for (int bits = 0; bits < 256; ++bits) {
    std::uint8_t bytes[8];
    for (int x = 0; x < 8; ++x) bytes[x] = (bits & (0x80 >> x)) ? 0xff : 0;
    // Copying in memory order puts the leftmost pixel first on either endianness: 0xa0 gives ff 00
    // ff and then five zero bytes.
    std::memcpy(&table[bits], bytes, 8);
  }
  return table;
}();
}  // namespace

// The cell must be waiting, or the count would drop once too often. The full 8 by 18 pixels are
// overwritten, so a missing glyph leaves a black cell.
void Surface::paintCell(int index) const {
  UnpaintedCell& paint = canvas_->unpainted[index];
  const FontEntry* glyph = findGlyph(paint.ch);
  const std::uint64_t ink = kTextToDrawing[paint.colour] * 0x0101010101010101ull;
  int row = index / kTextColumns, column = index % kTextColumns;
  std::uint8_t* cellTop = &canvas_->pixels[row * kCellHeight * kSurfaceWidth + column * kCellWidth];
  for (int y = 0; y < kCellHeight; ++y) {
    // The glyph's 16 rows sit between a blank row above and below.
    std::uint8_t bits = (glyph && y >= 1 && y <= 16) ? glyph->rows[(y - 1) * 2 + paint.half] : 0;
    std::uint64_t line = kBitsToBytes[bits] & ink;
    std::memcpy(cellTop + y * kSurfaceWidth, &line, 8);
  }
  paint.waiting = false;
  --canvas_->unpaintedCount;
}

void Surface::paintAllCells() const {
  for (int i = 0; i < kTextColumns * kTextRows && canvas_->unpaintedCount > 0; ++i)
    if (canvas_->unpainted[i].waiting) paintCell(i);
}

void Surface::paintCellsIn(int left, int top, int right, int bottom) const {
  // Expects a canvas and ordered corners within the surface, as fillBox has clipped them; the
  // indices aren't checked here.
  if (canvas_->unpaintedCount == 0) return;
  for (int r = top / kCellHeight; r <= bottom / kCellHeight; ++r)
    for (int c = left / kCellWidth; c <= right / kCellWidth; ++c)
      if (canvas_->unpainted[r * kTextColumns + c].waiting) paintCell(r * kTextColumns + c);
}

// Blanks text cells without touching pixels. Coordinates are pixels, so x from 5 to 20 covers
// columns 0 to 2. A full-width character half inside loses its other half too, even outside the
// box.
void Surface::coverCells(int x1, int y1, int x2, int y2) {
  if (!canvas_) return;
  auto& cells = canvas_->cells;
  int c1 = std::max(0, std::min(x1, x2) / kCellWidth);
  int c2 = std::min(kTextColumns - 1, std::max(x1, x2) / kCellWidth);
  int r1 = std::max(0, std::min(y1, y2) / kCellHeight);
  int r2 = std::min(kTextRows - 1, std::max(y1, y2) / kCellHeight);
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      TextCell& cell = cells[r * kTextColumns + c];
      if (cell.ch == 0 && !cell.rightHalf) continue;
      if (cell.rightHalf && c > 0) cells[r * kTextColumns + c - 1] = TextCell{};
      if (!cell.rightHalf && c + 1 < kTextColumns && cells[r * kTextColumns + c + 1].rightHalf)
        cells[r * kTextColumns + c + 1] = TextCell{};
      cell = TextCell{};
    }
  }
}

void Surface::setPixel(int x, int y, int colour) {
  // Points off the surface are dropped here, which is what clips line and scaledText.
  if (!canvas_ || x < 0 || y < 0 || x >= kSurfaceWidth || y >= kSurfaceHeight) return;
  const int cellIndex = (y / kCellHeight) * kTextColumns + x / kCellWidth;
  if (canvas_->unpainted[cellIndex].waiting) paintCell(cellIndex);  // the glyph first, then the pixel over it
  canvas_->pixels[y * kSurfaceWidth + x] = static_cast<std::uint8_t>(colour & 15);
  const TextCell& covered = canvas_->cells[cellIndex];
  if (covered.ch != 0 || covered.rightHalf) coverCells(x, y, x, y);
}

void Surface::fillBox(int x1, int y1, int x2, int y2, int colour) {
  int left = std::max(0, std::min(x1, x2));
  int right = std::min(kSurfaceWidth - 1, std::max(x1, x2));
  int top = std::max(0, std::min(y1, y2));
  int bottom = std::min(kSurfaceHeight - 1, std::max(y1, y2));
  if (!canvas_ || left > right || top > bottom) return;
  // Cells wholly under the box are painted as well, which clears their flags; otherwise a later
  // read would paint the old glyphs over the box.
  paintCellsIn(left, top, right, bottom);  // glyphs partly under the box keep their uncovered part
  auto& pixels = canvas_->pixels;
  for (int y = top; y <= bottom; ++y)
    std::fill(pixels.begin() + y * kSurfaceWidth + left, pixels.begin() + y * kSurfaceWidth + right + 1,
              static_cast<std::uint8_t>(colour & 15));
  coverCells(left, top, right, bottom);
}

void Surface::outlineBox(int x1, int y1, int x2, int y2, int colour) {
  line(x1, y1, x2, y1, colour);
  line(x1, y2, x2, y2, colour);
  line(x1, y1, x1, y2, colour);
  line(x2, y1, x2, y2, colour);
}

void Surface::button(int x1, int y1, int x2, int y2) {
  outlineBox(x1, y1, x2, y2, kDrawingWhite);
  fillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kDrawingGrey);
}

void Surface::line(int x1, int y1, int x2, int y2, int colour) {
  if (!canvas_) return;
  // Bresenham, both end points included.
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  // dy is held negative, so err weighs both axes in one sum. From (0,0) to (3,1) err starts at 2
  // and the pixels are (0,0), (1,0), (2,1), (3,1).
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    setPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Surface::scaledText(int x, int y, std::string_view text, int mx, int my, int colour) {
  if (!canvas_) return;
  int penX = x;
  for (char32_t ch : CodePoints(text)) {
    int width = cellWidth(ch);
    if (const FontEntry* glyph = findGlyph(ch)) {
      for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < width * 8; ++col) {
          if (!glyphPixel(*glyph, col, row)) continue;
          int px = penX + col * mx;
          int py = y + (row + 1) * my;  // the glyph sits one row down in its 18-row cell
          for (int j = 0; j < my; ++j)
            for (int i = 0; i < mx; ++i) setPixel(px + i, py + j, colour);
        }
      }
    }
    // The pen advances even where no glyph was found, leaving a gap. A full-width character at mx
    // 2 takes 2 * 8 * 2 = 32 pixels.
    penX += width * kCellWidth * mx;
  }
}

namespace {

// The most bytes a row of the text grid takes in UTF-8.
constexpr int kRowBytes = kTextColumns * kUtf8MaxBytes;

}  // namespace

char* Surface::putRow(int row, char* at) const {
  for (int c = 0; c < kTextColumns; ++c) {
    const TextCell& cell = this->cell(c, row);
    if (cell.rightHalf) continue;  // its character was written with the left half
    if (cell.ch == 0)
      *at++ = ' ';
    else
      at = putUtf8(at, cell.ch);
  }
  return at;
}

std::string Surface::textRow(int row) const {
  std::string out(kRowBytes, ' ');
  out.resize(static_cast<std::size_t>(putRow(row, out.data()) - out.data()));
  return out;
}

std::string Surface::textDump() const {
  // Sized for the longest case, 24 * 321 = 7704 bytes, because putRow writes through a bare
  // pointer and checks no room.
  std::string out(kTextRows * (kRowBytes + 1), ' ');
  char* at = out.data();
  for (int r = 0; r < kTextRows; ++r) {
    at = putRow(r, at);
    *at++ = '\n';
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

}  // namespace kestra::screen
