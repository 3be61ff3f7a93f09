#pragma once
// How a failing test shows the screen's values: a text cell as its character
// and colour, a colour as its three components.
#include <ostream>
#include <string>

#include "screen/palette.hpp"
#include "screen/surface.hpp"
#include "screen/utf8.hpp"

namespace kestra::screen {

inline void PrintTo(const TextCell& cell, std::ostream* out) {
  std::string ch;
  if (cell.ch != 0) appendUtf8(ch, cell.ch);
  *out << (cell.ch == 0 ? "blank" : "'" + ch + "'") << " colour " << int{cell.colour}
       << (cell.rightHalf ? " (right half)" : "");
}

inline void PrintTo(const Rgb& colour, std::ostream* out) {
  *out << "rgb(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ")";
}

}  // namespace kestra::screen
