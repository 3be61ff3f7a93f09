/*
 * Checks how text and drawing share one 640 by 432 surface of palette indices, and the number
 * text, palette and glyph lookups behind it. A print paints pixels and also records its characters
 * in a grid of 80 by 24 cells, each 8 by 18 pixels. The tests read back both sides: pixels through
 * at and countPixels, the record through cell, textRow and textDump. Drawing alters the record
 * too, so the order of prints and fills within a test matters.
 */
#include <gtest/gtest.h>

#include "screen/font.hpp"
#include "screen/number_text.hpp"
#include "screen/palette.hpp"
#include "screen/surface.hpp"
#include "support/harness.hpp"
#include "support/screen_printers.hpp"

namespace kestra::screen {
namespace {

// A number of zero or more has a blank where the minus would stand: 5 prints as " 5 ", and the
// scaled form drops only the trailing blank.
TEST(NumberText, SignPositionDigitsAndOneTrailingBlank) {
  struct Case {
    long value;
    const char* screen;
    const char* scaled;
  } cases[] = {
      {5, " 5 ", " 5"}, {-3, "-3 ", "-3"}, {0, " 0 ", " 0"}, {1201, " 1201 ", " 1201"}, {-100, "-100 ", "-100"}};
  for (const Case& c : cases) {
    EXPECT_EQ(numberText(c.value), c.screen) << c.value;
    EXPECT_EQ(scaledNumberText(c.value), c.scaled) << c.value;
  }
  // No sign position is added here, and a number wider than its field is kept whole instead of
  // being cut.
  EXPECT_EQ(rightAligned(7, 3), "  7");
  EXPECT_EQ(rightAligned(1234, 3), "1234");
}

// Each bit of a text colour turns on one channel, 1 blue, 2 red and 4 green, so 6 is yellow. The
// drawing palette has its own order, with the same yellow at 13.
TEST(Palette, ExactColours) {
  const Rgb text[8] = {{0, 0, 0},   {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
                       {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(textColourRgb(i), text[i]) << "text colour " << i;
  const Rgb drawing[16] = {{0, 0, 0},     {128, 128, 128}, {0, 0, 128},     {0, 0, 255},
                           {128, 0, 0},   {255, 0, 0},     {128, 0, 128},   {255, 0, 255},
                           {0, 128, 0},   {0, 255, 0},     {0, 128, 128},   {0, 255, 255},
                           {128, 128, 0}, {255, 255, 0},   {192, 192, 192}, {255, 255, 255}};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(kDrawingPalette[i], drawing[i]) << "drawing colour " << i;
}

// Code page 932 keeps half-width katakana in one byte but Greek letters and circled digits in two,
// so α takes two cells however narrow its glyph is.
TEST(Font, CellWidthIsTheCodePage932ByteLength) {
  struct Case {
    char32_t ch;
    int cells;
  } cases[] = {{U'A', 1},
               {U' ', 1},
               {U'\uFF65', 1} /* ･ */,
               {U'\uFF71', 1} /* ｱ */,
               {U'Ｋ', 2},
               {U'艦', 2},
               {U'　', 2},
               {U'ー', 2},
               {U'α', 2},
               {U'①', 2}};
  for (const Case& c : cases) {
    ASSERT_NE(findGlyph(c.ch), nullptr) << static_cast<unsigned>(c.ch);
    EXPECT_EQ(cellWidth(c.ch), c.cells) << static_cast<unsigned>(c.ch);
  }
  EXPECT_EQ(findGlyph(U'\u00E9'), nullptr) << "é is not in code page 932";
}

TEST(Font, HalfWidthGlyphOfATwoCellCharacterIsCentred) {
  // Greek alpha is drawn 8 pixels wide by unifont but takes two cells: no ink
  // in the outer four columns of either side.
  const FontEntry* alpha = findGlyph(U'α');
  ASSERT_NE(alpha, nullptr);
  bool any = false;
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 16; ++col) {
      bool on = glyphPixel(*alpha, col, row);
      any = any || on;
      if (col < 4 || col >= 12) {
        EXPECT_FALSE(on) << col << "," << row;
      }
    }
  }
  // An empty glyph would pass the loop above, so some ink must have been seen.
  EXPECT_TRUE(any);
}

TEST(Surface, PrintPaintsCellsOpaquelyAndRecordsThem) {
  Surface s;
  // On a grey ground a print that let the background through would show grey inside its cells.
  // Cell (3, 2) starts at x 3 * 8 = 24 and y 2 * 18 = 36.
  s.fillBox(0, 0, 639, 431, kDrawingGrey);
  s.printAt(3, 2, kTextYellow, "A艦");
  // Every pixel of the three cells is black or the text colour's drawing colour 13.
  for (int y = 36; y < 54; ++y)
    for (int x = 24; x < 48; ++x)
      EXPECT_TRUE(s.at(x, y) == kDrawingBlack || s.at(x, y) == kDrawingYellow) << x << "," << y;
  EXPECT_EQ(s.at(23, 40), kDrawingGrey) << "left of the text is untouched";
  EXPECT_EQ(s.at(48, 40), kDrawingGrey) << "right of the text is untouched";
  // The glyph sits one blank row down in its 18-row cell.
  for (int x = 24; x < 48; ++x) {
    EXPECT_EQ(s.at(x, 36), kDrawingBlack);
    EXPECT_EQ(s.at(x, 53), kDrawingBlack);
  }
  EXPECT_EQ(s.cell(3, 2).ch, U'A');
  EXPECT_EQ(s.cell(4, 2).ch, U'艦');
  EXPECT_TRUE(s.cell(5, 2).rightHalf);
  EXPECT_EQ(s.cursorColumn(), 6);
  // The length is in UTF-8 bytes: three blanks, A, three bytes for 艦 and a blank make 8. The right
  // half adds no character of its own.
  EXPECT_EQ(s.textRow(2).substr(0, 8), "   A艦 ");
}

TEST(Surface, BlanksEraseAndLineEndMovesToColumnZero) {
  Surface s;
  s.printAt(10, 5, kTextWhite, "Click Left Button");
  s.blanks(10, 5, 17);
  EXPECT_EQ(test::countPixels(s, 80, 90, 80 + 17 * 8 - 1, 107, kDrawingWhite), 0);
  EXPECT_EQ(s.textRow(5), std::string(80, ' '));
  s.locate(70, 3);
  s.printLine("xy");
  EXPECT_EQ(s.cursorColumn(), 0);
  EXPECT_EQ(s.cursorRow(), 4);
}

TEST(Surface, OverwritingHalfAFullWidthCharacterLeavesNeitherHalf) {
  Surface s;
  s.printAt(0, 0, kTextWhite, "艦隊");
  s.printAt(1, 0, kTextWhite, "x");
  // The x lands on the right half of 艦, so the left half turns blank as well; blank, x, three
  // bytes of 隊 and a blank are 6 bytes.
  EXPECT_EQ(s.textRow(0).substr(0, 6), " x隊 ");
}

TEST(Surface, DrawingOverTextBlanksTheTextRecord) {
  Surface s;
  s.printAt(0, 0, kTextWhite, "ABCDEF");
  s.fillBox(8, 0, 15, 3, kDrawingBlack);  // covers cell 1 only
  // One pixel is enough to blank a cell: x 40 lies in column 40 / 8 = 5, and y 17 is the last
  // pixel row of text row 0.
  s.pixel(40, 17, kDrawingGreen);         // cell 5
  EXPECT_EQ(s.textRow(0).substr(0, 7), "A CDE  ");
}

// The colour a pixel of cell (column, row) shows when the character is printed
// there in the text colour on its own, read from the glyph's bits.
int glyphColour(char32_t ch, int half, int textColour, int x, int y) {
  const FontEntry* glyph = findGlyph(ch);
  // Glyph bits are 16 rows in an 18-row cell, so y 1 to 16 read rows 0 to 15. A half of 1 reads
  // columns 8 to 15, the right cell of a full-width character.
  bool ink = y >= 1 && y <= 16 && glyphPixel(*glyph, half * 8 + x, y - 1);
  return ink ? kTextToDrawing[textColour] : 0;
}

// No pixel is read before the loop, so painting that is put off must still come out in the order
// of the calls.
TEST(Surface, WhatIsShownIsTheSameWhenEverThePixelsAreRead) {
  // Printed, then partly covered: the uncovered part keeps the glyph.
  Surface s;
  s.printAt(2, 1, kTextYellow, "W");
  s.fillBox(20, 18, 23, 35, kDrawingGreen);  // the right half of cell (2, 1)
  // Drawn, then printed over: the print paints its cell opaquely.
  s.fillBox(32, 18, 47, 35, kDrawingRed);
  s.printAt(4, 1, kTextWhite, "艦");
  // Printed, overwritten by another print before anyone looked.
  s.printAt(7, 1, kTextBlue, "A");
  s.printAt(7, 1, kTextRed, "B");
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      // Column 2 starts at x 16 and the fill at 20, so the first four columns keep the W and the
      // rest are green, drawing colour 9.
      EXPECT_EQ(s.at(16 + x, 18 + y), x < 4 ? glyphColour(U'W', 0, 6, x, y) : 9);
      EXPECT_EQ(s.at(32 + x, 18 + y), glyphColour(U'艦', 0, 7, x, y));
      EXPECT_EQ(s.at(40 + x, 18 + y), glyphColour(U'艦', 1, 7, x, y));
      EXPECT_EQ(s.at(56 + x, 18 + y), glyphColour(U'B', 0, 2, x, y));
    }
  }
  s.clear();
  EXPECT_EQ(test::countPixels(s, 0, 0, 639, 431, kDrawingBlack), kSurfaceWidth * kSurfaceHeight)
      << "a clear drops what was unpainted";
}

TEST(Surface, ANeverShownSurfaceKeepsOnlyItsCursorAndColour) {
  Surface s;
  s.printAt(0, 0, kTextWhite, "before");
  // The word printed before this call must not survive in the dump or the pixels compared at the
  // end.
  s.setNeverShown();
  s.printAt(78, 3, kTextCyan, "A艦x");  // the full-width character does not fit: the next row
  // A takes column 78 and leaves one free, 艦 goes to columns 0 and 1 of row 4, and x to column 2,
  // which puts the cursor at 3.
  EXPECT_EQ(s.cursorColumn(), 3);
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.textColour(), kTextCyan);
  s.fillBox(0, 0, 639, 431, kDrawingGreen);
  s.scaledText(0, 100, "K", 2, 2, kDrawingYellow);
  s.line(0, 0, 639, 431, kDrawingBlue);
  EXPECT_EQ(s.textDump(), Surface().textDump());
  EXPECT_EQ(test::countPixels(s, 0, 0, 639, 431, kDrawingBlack), kSurfaceWidth * kSurfaceHeight);
}

TEST(Surface, RectanglesHaveInclusiveCorners) {
  Surface s;
  s.outlineBox(204, 166, 436, 211, kDrawingWhite);
  EXPECT_EQ(s.at(204, 166), kDrawingWhite);
  EXPECT_EQ(s.at(436, 211), kDrawingWhite);
  EXPECT_EQ(s.at(205, 167), kDrawingBlack);
  // The corners belong to the top and bottom edges and count once: 2 * 233 + 2 * 44 = 554 pixels.
  EXPECT_EQ(test::countPixels(s, 0, 0, 639, 431, kDrawingWhite), 2 * (436 - 204 + 1) + 2 * (211 - 166 - 1));
  s.fillBox(10, 10, 12, 11, kDrawingRed);
  EXPECT_EQ(test::countPixels(s, 0, 0, 639, 431, kDrawingRed), 6);
  s.line(0, 0, 3, 3, kDrawingDarkBlue);
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(s.at(i, i), kDrawingDarkBlue);
}

TEST(Surface, ScaledTextIsMagnifiedAndTransparent) {
  Surface plain;
  plain.scaledText(0, 0, "K", 1, 1, kDrawingYellow);
  Surface big;
  big.fillBox(0, 0, 639, 431, kDrawingGrey);
  big.scaledText(100, 50, "K", 3, 2, kDrawingYellow);
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 8; ++x) {
      int expected = plain.at(x, y) == kDrawingYellow ? 13 : 1;  // background shows through
      // Each source pixel becomes a block 3 wide and 2 high: (2, 5) covers x 106 to 108 and y 60
      // to 61.
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) ASSERT_EQ(big.at(100 + 3 * x + i, 50 + 2 * y + j), expected) << x << "," << y;
    }
  }
  // Proves that the plain K has ink; without it the comparison above would pass on bare grey.
  EXPECT_GT(test::countPixels(plain, 0, 0, 7, 17, kDrawingYellow), 10);
}

TEST(Surface, ScaledTextOfAFullWidthCharacterTakesTwoCells) {
  Surface s;
  s.scaledText(0, 0, "ＫA", 1, 1, kDrawingYellow);
  Surface a;
  a.scaledText(16, 0, "A", 1, 1, kDrawingYellow);
  for (int y = 0; y < 18; ++y)
    for (int x = 16; x < 24; ++x) EXPECT_EQ(s.at(x, y), a.at(x, y));
}

TEST(Surface, TextDumpHasTwentyFourLines) {
  Surface s;
  s.printAt(0, 23, kTextWhite, "終");
  std::string dump = s.textDump();
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 24);
  // 終 is dumped once but fills two of the 80 columns, so 78 blanks follow it.
  EXPECT_NE(dump.find("終" + std::string(78, ' ') + "\n"), std::string::npos);
}

}  // namespace
}  // namespace kestra::screen
