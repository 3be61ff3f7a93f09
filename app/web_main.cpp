// kestra in a web page: the game on the browser platform, with the player's
// scenario files in the browser's lasting store.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>

#include "game.hpp"
#include "screen/browser_platform.hpp"
#include "shell/program.hpp"
#include "storage/scenario_import.hpp"

using namespace kestra;

namespace {

// The player's files, kept in the browser's store.
constexpr char kDataDirectory[] = "/kestra";

}  // namespace

// The page's upload: a slot file checked and stored as a load and a save
// would; the answer is an ImportOutcome.
extern "C" int kestraImportScenario(int slot, const char* bytes, int size) {
  return static_cast<int>(storage::importScenarioFile(kDataDirectory, slot, std::string_view(bytes, static_cast<std::size_t>(size))));
}

int main() {
  int status = EXIT_FAILURE;
  try {
    screen::BrowserPlatform platform;
    screen::openBrowserStore(kDataDirectory);
    auto game = std::make_unique<Game>(platform);
    game->workingDirectory = kDataDirectory;
    status = shell::startProgram(*game);
  } catch (const std::exception& failure) {
    std::cerr << "kestra: " << failure.what() << "\n";
  }
  screen::reportProgramEnd(status);
  return status;
}
