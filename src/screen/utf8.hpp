#pragma once
// UTF-8 is the program's internal text encoding.
#include <string>
#include <string_view>

namespace kestra::screen {

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// The character that starts at byte `at`, moving `at` past it: printing walks
// its text with this, so it decodes without building a string.
inline char32_t nextCodePoint(std::string_view text, size_t& at) {
  unsigned char c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) {  // most of what the game prints
    ++at;
    return c;
  }
  int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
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

// The characters of a text, one after another, decoded as they are read.
class CodePoints {
 public:
  explicit CodePoints(std::string_view text) : text_(text) {}
  struct Iterator {
    std::string_view text;
    size_t at;
    size_t next;
    char32_t ch;
    char32_t operator*() const { return ch; }
    Iterator& operator++() {
      at = next;
      if (at < text.size()) ch = nextCodePoint(text, next);
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at != other.at; }
  };
  Iterator begin() const {
    Iterator it{text_, 0, 0, 0};
    if (!text_.empty()) it.ch = nextCodePoint(text_, it.next);
    return it;
  }
  Iterator end() const { return Iterator{text_, text_.size(), text_.size(), 0}; }

 private:
  std::string_view text_;
};
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);
// The most bytes one character takes in UTF-8.
inline constexpr int kUtf8MaxBytes = 4;
// Writes the character's UTF-8 bytes at `at` (room for kUtf8MaxBytes) and
// returns the end of them.
char* putUtf8(char* at, char32_t cp) noexcept;

// Cells the text takes on the grid: each character's code page 932 byte length.
int textCells(std::string_view text);

}  // namespace kestra::screen
