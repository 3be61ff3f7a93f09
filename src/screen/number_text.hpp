#pragma once
// How the game writes numbers, on the screen and in scenario files: a sign
// position (blank or "-"), the digits and one trailing blank.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace kestra::screen {

// Room for a field of a whole screen row, the widest a number is printed in;
// a sign position, the digits of any long and a trailing blank take 22.
inline constexpr int kNumberTextRoom = 80;

// A number's text built in place. Battle screens print hundreds of numbers a
// turn: this one needs no allocation, and nothing to clean up after the
// print (in the page a call made while a string temporary lives goes through
// the exception trampolines).
class NumberChars {
 public:
  operator std::string_view() const { return {chars_.data(), size_}; }

 private:
  friend NumberChars numberChars(long value);
  friend NumberChars rightAlignedChars(long value, int width);
  std::array<char, kNumberTextRoom> chars_;
  std::size_t size_ = 0;
};

inline NumberChars numberChars(long value) {
  NumberChars text;
  char* begin = text.chars_.data();
  begin[0] = value < 0 ? '-' : ' ';
  unsigned long magnitude = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  char* end = std::to_chars(begin + 1, begin + kNumberTextRoom - 1, magnitude).ptr;
  *end++ = ' ';
  text.size_ = static_cast<std::size_t>(end - begin);
  return text;
}

// Right-aligned in a field of the given width (no sign position, no trailing
// blank); a field wider than a screen row is one screen row wide.
inline NumberChars rightAlignedChars(long value, int width) {
  char digits[kNumberTextRoom];
  char* digitsEnd = std::to_chars(digits, digits + kNumberTextRoom, value).ptr;
  const int digitCount = static_cast<int>(digitsEnd - digits);
  const int blanks = std::clamp(width - digitCount, 0, kNumberTextRoom - digitCount);
  NumberChars text;
  char* at = std::fill_n(text.chars_.data(), blanks, ' ');
  at = std::copy(digits, digitsEnd, at);
  text.size_ = static_cast<std::size_t>(at - text.chars_.data());
  return text;
}

inline std::string numberText(long value) { return std::string(std::string_view(numberChars(value))); }

// A number made into text for scaled text: the sign position, no trailing blank.
inline std::string scaledNumberText(long value) {
  std::string text = numberText(value);
  text.pop_back();
  return text;
}

inline std::string rightAligned(long value, int width) {
  return std::string(std::string_view(rightAlignedChars(value, width)));
}

}  // namespace kestra::screen
