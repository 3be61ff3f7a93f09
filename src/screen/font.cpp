#include "screen/font.hpp"

#include <algorithm>

namespace kestra::screen {

const FontEntry* findGlyph(char32_t codePoint) {
  const FontEntry* end = kFontEntries + kFontEntryCount;
  const FontEntry* it = std::lower_bound(kFontEntries, end, codePoint,
                                         [](const FontEntry& e, char32_t cp) { return e.codePoint < cp; });
  return (it != end && it->codePoint == codePoint) ? it : nullptr;
}

int cellWidth(char32_t codePoint) {
  const FontEntry* glyph = findGlyph(codePoint);
  return glyph ? glyph->cells : 1;
}

bool glyphPixel(const FontEntry& glyph, int column, int row) {
  std::uint8_t byte = glyph.rows[row * 2 + column / 8];
  return (byte >> (7 - column % 8)) & 1;
}

}  // namespace kestra::screen
