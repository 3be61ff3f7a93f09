/*
 * Finds one integer setting by name in the raw bytes of an XSETTINGS property. Settings vary in
 * length and have no index, so xsettingsInteger walks them in order, stepping over each value by
 * its type until the name matches. Reader holds the position and byte order; a read that would
 * pass the end leaves the position alone and ends the search with nothing.
 */
#include "screen/xsettings.hpp"

#include <cstddef>

namespace kestra::screen {

namespace {

enum SettingType : std::uint8_t { kInteger = 0, kString = 1, kColour = 2 };
constexpr std::uint8_t kMostSignificantFirst = 1;
constexpr std::size_t kHeaderBytes = 12;  // byte order and 3 unused, serial, number of settings
constexpr std::size_t kColourBytes = 8;   // four 16-bit channels

// Reads the property's fields in its byte order; every read past the end fails.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, bool mostFirst) : bytes_(bytes), mostFirst_(mostFirst) {}

  bool skip(std::size_t n) {
    // Compares with the bytes left, since at_ + n could wrap round; at_ never exceeds the size, so
    // the subtraction cannot.
    if (n > bytes_.size() - at_) return false;
    at_ += n;
    return true;
  }
  // Fields are padded to a multiple of four: 5 bytes take up 8. The first test keeps n + 3 from
  // wrapping.
  bool skipPadded(std::size_t n) { return n <= bytes_.size() && skip((n + 3) / 4 * 4); }
  std::optional<std::uint32_t> number(std::size_t width) {
    if (width > bytes_.size() - at_) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      // The most significant byte comes first either way: 2c 01 with the least significant first
      // reads as 0x012c, 300.
      const std::uint32_t byte = bytes_[at_ + (mostFirst_ ? i : width - 1 - i)];
      value = (value << 8) | byte;
    }
    at_ += width;
    return value;
  }
  std::string_view text(std::size_t n) const {
    if (n > bytes_.size() - at_) return {};
    return {reinterpret_cast<const char*>(bytes_.data() + at_), n};
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool mostFirst_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<std::int32_t> xsettingsInteger(std::span<const std::uint8_t> property, std::string_view name) {
  if (property.size() < kHeaderBytes) return std::nullopt;
  Reader in(property, property[0] == kMostSignificantFirst);
  in.skip(8);
  const std::optional<std::uint32_t> count = in.number(4);
  if (!count) return std::nullopt;
  // A count larger than the data holds ends at the first read past the end.
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto type = in.number(1);
    if (!type || !in.skip(1)) return std::nullopt;
    const auto nameLength = in.number(2);
    if (!nameLength) return std::nullopt;
    const std::string_view settingName = in.text(*nameLength);
    // text() gives an empty view when it fails, so comparing lengths tells that from a truly empty
    // name.
    if (settingName.size() != *nameLength || !in.skipPadded(*nameLength) || !in.skip(4)) return std::nullopt;
    switch (*type) {
      case kInteger: {
        const auto value = in.number(4);
        if (!value) return std::nullopt;
        // The name is compared for integers only; a string or colour of that name is stepped over.
        if (settingName == name) return static_cast<std::int32_t>(*value);
        break;
      }
      case kString: {
        const auto length = in.number(4);
        if (!length || !in.skipPadded(*length)) return std::nullopt;
        break;
      }
      case kColour:
        if (!in.skip(kColourBytes)) return std::nullopt;
        break;
      default: return std::nullopt;  // a type this reader cannot step over
    }
  }
  return std::nullopt;
}

}  // namespace kestra::screen
