#pragma once
// The game's icon: "艦" of the title in yellow on navy, drawn through the
// surface with the game's own font. The window shows it, and the build
// writes it in every size the desktop menus want.
#include <cstdint>
#include <vector>

namespace kestra::screen {

// The glyph is 16 pixels square; an icon is a whole multiple of it.
inline constexpr int kIconGlyphSize = 16;
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// size x size pixels, ARGB with 8 bits a channel, row by row. size must be a
// multiple of kIconGlyphSize up to 256.
std::vector<std::uint32_t> iconPixels(int size);

}  // namespace kestra::screen
