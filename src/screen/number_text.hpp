#pragma once
// How the game writes numbers, on the screen and in scenario files: a sign
// position (blank or "-"), the digits and one trailing blank.
#include <string>

namespace kestra::screen {

inline std::string numberText(long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  return (value < 0 ? "-" : " ") + digits + " ";
}

// A number made into text for scaled text: the sign position, no trailing blank.
inline std::string scaledNumberText(long value) {
  std::string text = numberText(value);
  text.pop_back();
  return text;
}

// Right-aligned in a field of the given width (no sign position, no trailing blank).
inline std::string rightAligned(long value, int width) {
  std::string digits = std::to_string(value);
  return digits.size() >= static_cast<size_t>(width) ? digits : std::string(width - digits.size(), ' ') + digits;
}

}  // namespace kestra::screen
