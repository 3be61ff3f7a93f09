#pragma once
// UTF-8 is the program's internal text encoding.
#include <string>
#include <string_view>

namespace kestra::screen {

// Decodes UTF-8; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);

// Cells the text takes on the grid: each character's code page 932 byte length.
int textCells(std::string_view text);

}  // namespace kestra::screen
