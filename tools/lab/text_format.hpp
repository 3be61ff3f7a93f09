#pragma once
// Small text helpers for the laboratory's tables and files.
#include <cstdio>
#include <string>
#include <string_view>

#include "screen/utf8.hpp"

namespace kestra::lab {

// printf into a string.
template <typename... Args>
std::string formatted(const char* format, Args... args) {
  int size = std::snprintf(nullptr, 0, format, args...);
  std::string text(static_cast<std::size_t>(size), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}

// Padded with blanks to a width in cells, as a terminal shows full-width
// characters: two cells each, as on the game's own text grid.
inline std::string padded(std::string_view text, int width) {
  std::string out(text);
  for (int cells = screen::textCells(text); cells < width; ++cells) out.push_back(' ');
  return out;
}

inline std::string percent(double share) { return formatted("%5.1f %%", 100 * share); }

}  // namespace kestra::lab
