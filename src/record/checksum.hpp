#pragma once
// Byte encodings of the session record: CRC-32 to tell a damaged slot file,
// base64 to carry its bytes as text lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestra::record {

// CRC-32 as zlib and PNG compute it (reflected polynomial 0xEDB88320).
std::uint32_t crc32(std::string_view bytes);

std::string base64Encode(std::string_view bytes);
// Nothing when the text is not base64 (a character outside the alphabet, a
// length not a multiple of four, padding in the middle).
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace kestra::record
