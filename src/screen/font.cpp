#include "screen/font.hpp"

#include <memory>

namespace kestra::screen {

namespace {
// Code page 932 lies wholly in the Basic Multilingual Plane: one slot per
// code point there, holding the glyph's place in the table plus one (0: none).
constexpr char32_t kIndexedCodePoints = 0x10000;
using GlyphIndex = std::array<std::uint16_t, kIndexedCodePoints>;

const GlyphIndex& glyphIndex() {
  static const std::unique_ptr<GlyphIndex> index = [] {
    auto built = std::make_unique<GlyphIndex>();
    built->fill(0);
    for (std::size_t i = 0; i < kFontEntryCount; ++i)
      if (kFontEntries[i].codePoint < kIndexedCodePoints)
        (*built)[kFontEntries[i].codePoint] = static_cast<std::uint16_t>(i + 1);
    return built;
  }();
  return *index;
}
}  // namespace

const FontEntry* findGlyph(char32_t codePoint) {
  if (codePoint >= kIndexedCodePoints) return nullptr;
  std::uint16_t slot = glyphIndex()[codePoint];
  return slot ? &kFontEntries[slot - 1] : nullptr;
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
