#pragma once
// The compiled-in glyph table: unifont glyphs for every code page 932 character.
#include <array>
#include <cstddef>
#include <cstdint>

namespace kestra::screen {

struct FontEntry {
  char32_t codePoint;
  std::uint8_t cells;                 // 1 or 2: the character's code page 932 byte length
  std::array<std::uint8_t, 32> rows;  // 16 rows, two bytes each, most significant bit leftmost
};

extern const FontEntry kFontEntries[];
extern const std::size_t kFontEntryCount;

// The glyph of a character, or nullptr when code page 932 cannot encode it.
const FontEntry* findGlyph(char32_t codePoint);

// Cells a character takes on the text grid (1 for characters outside code page 932).
int cellWidth(char32_t codePoint);

// Whether pixel (column, row) of the glyph is set; column 0..8*cells-1, row 0..15.
bool glyphPixel(const FontEntry& glyph, int column, int row);

}  // namespace kestra::screen
