#pragma once
// Code page 932 and Unicode, both ways, generated at build time (kestra-cp932gen).
#include <cstddef>
#include <cstdint>

namespace kestra::storage {

// A character's bytes: one byte as 0x00XX, a pair as lead << 8 | trail.
struct Cp932Mapping {
  std::uint16_t bytes;
  char32_t codePoint;
};

// Every byte sequence that is one character, sorted by bytes.
extern const Cp932Mapping kCp932Decode[];
extern const std::size_t kCp932DecodeCount;
// Every character code page 932 can hold and the bytes it is written as, sorted by character.
extern const Cp932Mapping kCp932Encode[];
extern const std::size_t kCp932EncodeCount;

}  // namespace kestra::storage
