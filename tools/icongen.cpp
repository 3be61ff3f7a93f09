// kestra-icongen DIR NAME: writes the game's icon, drawn through the surface,
// as DIR/<size>x<size>/apps/NAME.png in every size the desktop menus want.
#include <filesystem>
#include <iostream>
#include <string>

#include "screen/icon.hpp"
#include "screen/png.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace kestra::screen;
  if (argc != 3) {
    std::cerr << "usage: kestra-icongen DIR NAME\n";
    return 2;
  }
  for (int size : kIconSizes) {
    const std::string side = std::to_string(size);
    const fs::path dir = fs::path(argv[1]) / (side + "x" + side) / "apps";
    // Makes missing parents as well; a directory already there is no error, so the tool can run
    // again on the same DIR.
    fs::create_directories(dir);
    const auto argb = iconPixels(size);
    const std::string png = encodePng(size, size, [&](int x, int y) {
      // Pixels lie row by row, so (x, y) is at y * size + x. Each cast keeps the low eight bits
      // and the top byte is dropped: 0xFF204060 becomes red 0x20, green 0x40, blue 0x60.
      const std::uint32_t p = argb[static_cast<size_t>(y) * size + x];
      return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
    });
    if (!writeFile(png, (dir / (std::string(argv[2]) + ".png")).string())) {
      std::cerr << "kestra-icongen: cannot write in " << dir << "\n";
      return 1;
    }
  }
  return 0;
}
