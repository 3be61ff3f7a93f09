#pragma once
// The X desktop's settings (the XSETTINGS manager's _XSETTINGS_SETTINGS
// property), read for the double-click time. The bytes come from another
// program: every length is checked against what is there.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestra::screen {

// The desktop's name for its double-click time, in milliseconds.
inline constexpr std::string_view kDoubleClickSetting = "Net/DoubleClickTime";

// The integer setting of this name; nothing when the property holds none or
// is not well formed.
std::optional<std::int32_t> xsettingsInteger(std::span<const std::uint8_t> property, std::string_view name);

}  // namespace kestra::screen
