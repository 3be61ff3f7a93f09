// kestra: the game in its window.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "game.hpp"
#include "screen/sdl_platform.hpp"
#include "shell/program.hpp"

int main() {
  try {
    kestra::screen::SdlPlatform platform;
    auto game = std::make_unique<kestra::Game>(platform);
    return kestra::shell::startProgram(*game);
  } catch (const std::exception& failure) {
    std::cerr << "kestra: " << failure.what() << "\n";
    return EXIT_FAILURE;
  }
}
