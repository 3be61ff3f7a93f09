#include "screen/window_settings.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screen/palette.hpp"

namespace kestra::screen {

namespace {

// A remembered size beyond this is not a window anyone had.
constexpr int kLargestSide = 1 << 15;

bool usable(const WindowSize& size) {
  return size.width >= kSurfaceWidth && size.height >= kSurfaceHeight && size.width <= kLargestSide &&
         size.height <= kLargestSide;
}

}  // namespace

std::optional<WindowSettings> readWindowSettings(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  WindowSettings settings;
  std::string name;
  long value;
  while (in >> name >> value) {
    if (name == "width") settings.windowed.width = static_cast<int>(value);
    if (name == "height") settings.windowed.height = static_cast<int>(value);
    if (name == "fullscreen") settings.fullscreen = value != 0;
  }
  if (!usable(settings.windowed)) return std::nullopt;
  return settings;
}

bool writeWindowSettings(const std::string& path, const WindowSettings& settings) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  const std::string side = path + "." + std::to_string(::getpid());
  {
    std::ofstream out(side, std::ios::trunc);
    out << "width " << settings.windowed.width << "\nheight " << settings.windowed.height << "\nfullscreen "
        << (settings.fullscreen ? 1 : 0) << "\n";
    out.close();
    if (!out) {
      fs::remove(side, error);
      return false;
    }
  }
  if (std::rename(side.c_str(), path.c_str()) == 0) return true;
  fs::remove(side, error);
  return false;
}

}  // namespace kestra::screen
