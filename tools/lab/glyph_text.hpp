#pragma once
// Text for pictures drawn with the game's own compiled-in font: each glyph
// pixel becomes a square of an SVG path, so the picture looks the same on
// every machine, with or without Japanese fonts.
#include <string>
#include <string_view>

namespace kestra::lab {

enum class Anchor { Start, Middle, End };

// The text's width in picture units at the scale (one font pixel = scale units).
double glyphTextWidth(std::string_view text, double scale);
// An SVG <path> of the text with its top at y, labelled with the text; `extra` goes into the element
// (a fill, a transform).
std::string glyphText(std::string_view text, double x, double y, double scale, Anchor anchor, const std::string& extra);

}  // namespace kestra::lab
