#pragma once
// How the game writes numbers, on the screen and in scenario files: a sign
// position (blank or "-"), the digits and one trailing blank.
#include <algorithm>
#include <charconv>
#include <string>

namespace kestra::screen {

// Room for a sign position, the digits of any long and a trailing blank.
inline constexpr int kNumberTextRoom = 24;

inline std::string numberText(long value) {
  // Built in place: numbers are printed all over every battle screen.
  char text[kNumberTextRoom];
  text[0] = value < 0 ? '-' : ' ';
  unsigned long magnitude = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  char* end = std::to_chars(text + 1, text + kNumberTextRoom - 1, magnitude).ptr;
  *end++ = ' ';
  return std::string(text, end);
}

// A number made into text for scaled text: the sign position, no trailing blank.
inline std::string scaledNumberText(long value) {
  std::string text = numberText(value);
  text.pop_back();
  return text;
}

// Right-aligned in a field of the given width (no sign position, no trailing blank).
inline std::string rightAligned(long value, int width) {
  char digits[kNumberTextRoom];
  char* end = std::to_chars(digits, digits + kNumberTextRoom, value).ptr;
  std::string text(static_cast<size_t>(std::max<long>(0, width - (end - digits))), ' ');
  return text.append(digits, end);
}

}  // namespace kestra::screen
