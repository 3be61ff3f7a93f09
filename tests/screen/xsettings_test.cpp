// The desktop's double-click time from the X settings manager's property,
// whose bytes another program wrote: read in either byte order, past
// settings of every type, and never past the end of a short or lying one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screen/xsettings.hpp"

namespace kestra::screen {
namespace {

// Writes a property as an X settings manager does.
struct Property {
  bool mostFirst = false;
  std::vector<std::uint8_t> bytes;
  std::uint32_t settings = 0;

  explicit Property(bool msb = false) : mostFirst(msb) {
    bytes = {static_cast<std::uint8_t>(msb ? 1 : 0), 0, 0, 0};
    number(7, 4);  // serial
    number(0, 4);  // the number of settings, filled in by done()
  }
  void number(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
      const int shift = 8 * (mostFirst ? width - 1 - i : i);
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  void padded(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    while (bytes.size() % 4) bytes.push_back(0);
  }
  void head(std::uint8_t type, const std::string& name) {
    bytes.push_back(type);
    bytes.push_back(0);
    number(static_cast<std::uint32_t>(name.size()), 2);
    padded(name);
    number(1, 4);  // last-change serial
    ++settings;
  }
  Property& integer(const std::string& name, std::int32_t value) {
    head(0, name);
    number(static_cast<std::uint32_t>(value), 4);
    return *this;
  }
  Property& string(const std::string& name, const std::string& value) {
    head(1, name);
    number(static_cast<std::uint32_t>(value.size()), 4);
    padded(value);
    return *this;
  }
  Property& colour(const std::string& name) {
    head(2, name);
    for (int channel = 0; channel < 4; ++channel) number(0xffff, 2);
    return *this;
  }
  std::vector<std::uint8_t> done() const {
    std::vector<std::uint8_t> out = bytes;
    for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<std::uint8_t>(settings >> (8 * (mostFirst ? 3 - i : i)));
    return out;
  }
};

TEST(XSettings, TheDoubleClickTimeIsFoundPastOtherSettings) {
  for (bool msb : {false, true}) {
    SCOPED_TRACE(msb ? "most significant byte first" : "least significant byte first");
    const auto property = Property(msb)
                              .string("Net/ThemeName", "Adwaita")
                              .colour("Gtk/Colour")
                              .integer("Net/CursorBlinkTime", 1200)
                              .integer("Net/DoubleClickTime", 250)
                              .done();
    EXPECT_EQ(xsettingsInteger(property, kDoubleClickSetting), 250);
    EXPECT_EQ(xsettingsInteger(property, "Net/CursorBlinkTime"), 1200);
    EXPECT_EQ(xsettingsInteger(property, "Net/ThemeName"), std::nullopt) << "a string is no integer";
    EXPECT_EQ(xsettingsInteger(property, "Net/DndDragThreshold"), std::nullopt);
  }
}

TEST(XSettings, AShortOrLyingPropertyGivesNothing) {
  const auto whole = Property().string("Net/ThemeName", "Adwaita").integer("Net/DoubleClickTime", 250).done();
  // Every cut of the property ends before the value: nothing is read past the end.
  for (std::size_t size = 0; size + 4 <= whole.size(); ++size) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_EQ(xsettingsInteger(cut, kDoubleClickSetting), std::nullopt) << size << " bytes";
  }
  auto lying = whole;
  lying[8] = 0xff, lying[9] = 0xff, lying[10] = 0xff, lying[11] = 0xff;  // more settings than there are
  EXPECT_EQ(xsettingsInteger(lying, "Net/Missing"), std::nullopt);
  auto longString = Property().string("Net/ThemeName", "Adwaita").integer("Net/DoubleClickTime", 250).done();
  const std::size_t stringLength = 12 + 4 + 16 + 4;  // header, type and name length, padded name, serial
  longString[stringLength] = 0xff, longString[stringLength + 3] = 0xff;
  EXPECT_EQ(xsettingsInteger(longString, kDoubleClickSetting), std::nullopt);
  auto unknownType = whole;
  unknownType[12] = 9;
  EXPECT_EQ(xsettingsInteger(unknownType, kDoubleClickSetting), std::nullopt);
}

}  // namespace
}  // namespace kestra::screen
