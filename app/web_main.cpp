// kestra in a web page: the game on the browser platform, with the player's
// scenario files in the browser's lasting store. The page's address may ask
// for a seed ("?seed=N"), which the page hands over as the command line
// "--seed N", as the window game takes it; the page's language comes the same
// way, "--language en" or "--language ja" (Japanese when none is given).
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game.hpp"
#include "record/number_option.hpp"
#include "screen/browser_platform.hpp"
#include "shell/fresh_seed.hpp"
#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scenario_import.hpp"
#include "text/language.hpp"

using namespace kestra;

namespace {

// The player's files, kept in the browser's store.
constexpr char kDataDirectory[] = "/kestra";
// The built-in scenarios, which the build puts inside the program.
constexpr char kBuiltinDirectory[] = "/builtin";

}  // namespace

// The page's upload: a slot file checked and stored as a load and a save
// would; the answer is an ImportOutcome.
extern "C" int kestraImportScenario(int slot, const char* bytes, int size) {
  return static_cast<int>(
      storage::importScenarioFile(kDataDirectory, slot, std::string_view(bytes, static_cast<std::size_t>(size))));
}

int main(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  std::optional<text::Language> language;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seed") seed = record::parseSeed(argv[i + 1]);
    if (option == "--language") language = text::languageOfCode(argv[i + 1]);
  }
  int status = EXIT_FAILURE;
  try {
    screen::BrowserPlatform platform;
    screen::openBrowserStore(kDataDirectory);
    // On a first visit every built-in scenario goes into the store; a file of
    // the player's under a slot's name is never replaced.
    auto copied = storage::copyMissingBuiltinScenarios(kBuiltinDirectory, kDataDirectory);
    for (const std::string& failure : copied.failures) std::cerr << "kestra: " << failure << "\n";
    if (copied.added > 0) platform.filesChanged();
    auto game = std::make_unique<Game>(platform);
    game->workingDirectory = kDataDirectory;
    game->seed = seed ? *seed : shell::freshSeed();
    game->language = language.value_or(text::Language::Japanese);
    status = shell::startProgram(*game);
  } catch (const std::exception& failure) {
    std::cerr << "kestra: " << failure.what() << "\n";
  }
  screen::reportProgramEnd(status);
  return status;
}
