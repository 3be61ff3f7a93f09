// Measures the real window: `first-frame` prints the wall-clock time (ns
// since the epoch) when the main menu's first frame is presented, then ends;
// `pauses` runs 100 pauses of 4 units (40 ms) and prints how long they took.
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "game.hpp"
#include "screen/sdl_platform.hpp"
#include "shell/control.hpp"
#include "shell/program.hpp"

using namespace kestra;

namespace {

struct FirstFramePlatform : screen::SdlPlatform {
  void present(const screen::Surface& s) override {
    SdlPlatform::present(s);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::cout << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << "\n";
    throw shell::ProgramEnd{0};
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "first-frame") {
    FirstFramePlatform platform;
    auto game = std::make_unique<Game>(platform);
    return shell::startProgram(*game);
  }
  if (mode == "pauses") {
    screen::SdlPlatform platform;
    screen::Surface surface;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) platform.pause(surface, 4);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << took.count() << "\n";
    return 0;
  }
  std::cerr << "usage: kestra-window-bench first-frame|pauses\n";
  return 2;
}
