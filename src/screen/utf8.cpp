/*
 * Turns UTF-8 into code points and back: reading goes through CodePoints, while writing goes
 * through putUtf8, which appendUtf8 and encodeUtf8 build on.
 */
#include "screen/utf8.hpp"

#include "screen/font.hpp"

namespace kestra::screen {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // Each character takes at least one byte, so this is room enough and the loop doesn't
  // reallocate.
  out.reserve(text.size());
  for (char32_t cp : CodePoints(text)) out.push_back(cp);
  return out;
}

char* putUtf8(char* at, char32_t cp) noexcept {
  // U+3042 falls in the third range and becomes e3 81 82. The value isn't checked for validity.
  if (cp < 0x80) {
    *at++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *at++ = static_cast<char>(0xc0 | (cp >> 6));
    *at++ = static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    *at++ = static_cast<char>(0xe0 | (cp >> 12));
    *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    *at++ = static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    *at++ = static_cast<char>(0xf0 | (cp >> 18));
    *at++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    *at++ = static_cast<char>(0x80 | (cp & 0x3f));
  }
  return at;
}

void appendUtf8(std::string& out, char32_t cp) {
  char bytes[kUtf8MaxBytes];
  out.append(bytes, putUtf8(bytes, cp));
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) appendUtf8(out, cp);
  return out;
}

int textCells(std::string_view text) {
  int cells = 0;
  for (char32_t cp : CodePoints(text)) cells += cellWidth(cp);
  return cells;
}

}  // namespace kestra::screen
