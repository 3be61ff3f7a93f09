#pragma once
// Whole-number values of command-line options: seeds, seconds.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace kestra::record {

// The number the whole text spells, when it lies in lowest..highest.
inline std::optional<std::uint64_t> parseWholeNumber(const std::string& text, std::uint64_t lowest,
                                                     std::uint64_t highest) {
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

// A seed as --seed takes it: 0..4294967295.
inline std::optional<std::uint32_t> parseSeed(const std::string& text) {
  auto value = parseWholeNumber(text, 0, UINT32_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

}  // namespace kestra::record
