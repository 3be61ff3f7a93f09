#pragma once
// The 64-byte blocks of a message as SHA-1 and SHA-256 take them: the bytes,
// a 0x80 marker, zeros, and the length in bits, big-endian.
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestra::net {

template <class Compress>
void forEachPaddedBlock(std::string_view bytes, Compress compress) {
  constexpr size_t kBlock = 64;
  const size_t whole = bytes.size() / kBlock * kBlock;
  for (size_t at = 0; at < whole; at += kBlock) compress(reinterpret_cast<const std::uint8_t*>(bytes.data() + at));
  std::vector<std::uint8_t> tail(bytes.begin() + static_cast<std::ptrdiff_t>(whole), bytes.end());
  tail.push_back(0x80);
  while (tail.size() % kBlock != kBlock - 8) tail.push_back(0);
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  for (int shift = 56; shift >= 0; shift -= 8) tail.push_back(static_cast<std::uint8_t>(bits >> shift));
  for (size_t at = 0; at < tail.size(); at += kBlock) compress(tail.data() + at);
}

}  // namespace kestra::net
