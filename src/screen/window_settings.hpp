#pragma once
// The window's size and fullscreen state, remembered from one run to the next
// in a small text file ("width 1280", "height 864", "fullscreen 0").
#include <optional>
#include <string>

namespace kestra::screen {

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

struct WindowSettings {
  WindowSize windowed;  // the size of the window when it is not fullscreen
  bool fullscreen = false;
  bool operator==(const WindowSettings&) const = default;
};

// Nothing when the file is missing or does not hold a usable size.
std::optional<WindowSettings> readWindowSettings(const std::string& path);

// Makes the file's directory when need be, and replaces the file whole
// (written beside it, then renamed over it). False when that failed.
bool writeWindowSettings(const std::string& path, const WindowSettings& settings);

}  // namespace kestra::screen
