/*
 * Converts text between code page 932 and UTF-8 by binary search in two generated tables, one
 * sorted by bytes and one by character. The two directions treat bad input differently: decoding
 * gives up on the whole text, while encoding puts "?" for the character and goes on.
 */
#include "storage/cp932.hpp"

#include <algorithm>
#include <span>

#include "screen/utf8.hpp"
#include "storage/cp932_tables.hpp"

namespace kestra::storage {

namespace {

constexpr int kByteBits = 8;
constexpr unsigned kByteMask = 0xff;

const Cp932Mapping* findBytes(std::uint16_t bytes) {
  std::span<const Cp932Mapping> table(kCp932Decode, kCp932DecodeCount);
  // The search is right only while the table stays sorted by bytes, with a pair's lead byte in the
  // high half.
  auto it = std::lower_bound(table.begin(), table.end(), bytes,
                             [](const Cp932Mapping& m, std::uint16_t b) { return m.bytes < b; });
  return (it != table.end() && it->bytes == bytes) ? &*it : nullptr;
}

const Cp932Mapping* findCharacter(char32_t codePoint) {
  std::span<const Cp932Mapping> table(kCp932Encode, kCp932EncodeCount);
  auto it = std::lower_bound(table.begin(), table.end(), codePoint,
                             [](const Cp932Mapping& m, char32_t cp) { return m.codePoint < cp; });
  return (it != table.end() && it->codePoint == codePoint) ? &*it : nullptr;
}

}  // namespace

std::optional<std::string> cp932ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  size_t i = 0;
  while (i < bytes.size()) {
    auto first = static_cast<unsigned char>(bytes[i]);
    // A byte that is a character on its own never leads a pair.
    const Cp932Mapping* found = findBytes(first);
    // A last byte that is no character alone has no partner, so found stays null and the text is
    // refused. For 0x93 0xFA the first lookup fails, the pair 0x93FA is found and i moves on by 2.
    const bool pair = !found && i + 1 < bytes.size();
    if (pair)
      found = findBytes(static_cast<std::uint16_t>(first << kByteBits | static_cast<unsigned char>(bytes[i + 1])));
    if (!found) return std::nullopt;  // an invalid or cut-short sequence
    screen::appendUtf8(out, found->codePoint);
    i += pair ? 2 : 1;
  }
  return out;
}

std::string utf8ToCp932(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : screen::decodeUtf8(text)) {
    const Cp932Mapping* found = findCharacter(cp);
    if (!found) {
      out.push_back('?');
    } else {
      // Lead byte first: 0x93FA is written as 0x93, then 0xFA, while a value up to 0xFF gives one
      // byte.
      if (found->bytes > kByteMask) out.push_back(static_cast<char>(found->bytes >> kByteBits));
      out.push_back(static_cast<char>(found->bytes & kByteMask));
    }
  }
  return out;
}

}  // namespace kestra::storage
