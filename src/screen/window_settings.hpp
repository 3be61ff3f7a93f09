#pragma once
// The window's size and fullscreen state, remembered from one run to the next
// in a small text file ("width 1280", "height 864", "fullscreen 0"), and the
// language the player chose ("language en"), on the file's last line.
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
// (written beside it, then renamed over it), keeping the remembered language.
// False when that failed.
bool writeWindowSettings(const std::string& path, const WindowSettings& settings);

// The language code the file remembers, whatever it says of the window.
std::optional<std::string> readRememberedLanguage(const std::string& path);
// Remembers the language code in the file, keeping what it says of the window.
bool rememberLanguage(const std::string& path, const std::string& code);

}  // namespace kestra::screen
