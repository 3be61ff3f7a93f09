#include "screen/utf8.hpp"

#include "screen/font.hpp"

namespace kestra::screen {

char32_t nextCodePoint(std::string_view text, size_t& at) {
  unsigned char c = static_cast<unsigned char>(text[at]);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  bool ok = extra >= 0 && at + extra < text.size();
  char32_t cp = ok ? static_cast<char32_t>(c & (0x7f >> extra)) : 0;
  for (int k = 1; ok && k <= extra; ++k) {
    unsigned char cont = static_cast<unsigned char>(text[at + k]);
    ok = (cont & 0xc0) == 0x80;
    cp = (cp << 6) | (cont & 0x3f);
  }
  at += ok ? extra + 1 : 1;
  return ok ? cp : U'\uFFFD';
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char32_t cp : CodePoints(text)) out.push_back(cp);
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  }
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
