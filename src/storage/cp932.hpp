#pragma once
// Scenario files keep their names in code page 932; the program keeps UTF-8.
// Both directions use tables made at build time, not the C library.
#include <optional>
#include <string>
#include <string_view>

namespace kestra::storage {

// Nothing when the bytes are not valid code page 932 text.
std::optional<std::string> cp932ToUtf8(std::string_view bytes);

// A character that code page 932 cannot hold (or a malformed UTF-8 byte) is written as "?".
std::string utf8ToCp932(std::string_view text);

}  // namespace kestra::storage
