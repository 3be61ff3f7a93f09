// kestra in a web page: the game on the browser platform, with the player's
// scenario files in the browser's lasting store, each session recorded there.
// The page hands over what its address asks for as a command line:
// "--seed N" plays with that seed and "--language en|ja" in that language, as
// the window game takes them (Japanese when none is given); "--replay FILE"
// plays a record back, touching none of the player's files; "--join ADDRESS"
// plays the guest of a host on a desktop (app/web_join.hpp).
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "record/number_option.hpp"
#include "screen/browser_platform.hpp"
#include "shell/fresh_seed.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scenario_import.hpp"
#include "text/language.hpp"
#include "web_join.hpp"
#include "web_session.hpp"

using namespace kestra;

namespace {

using app::kBuiltinDirectory;
using app::kDataDirectory;

int play(screen::BrowserPlatform& platform, std::optional<std::uint32_t> seed, text::Language language) {
  screen::openBrowserStore(kDataDirectory);
  // On a first visit every built-in scenario goes into the store; a file of
  // the player's under a slot's name is never replaced.
  auto copied = storage::copyMissingBuiltinScenarios(kBuiltinDirectory, kDataDirectory);
  for (const std::string& failure : copied.failures) std::cerr << "kestra: " << failure << "\n";
  if (copied.added > 0) platform.filesChanged();
  return app::playRecordedSession(platform, seed ? *seed : shell::freshSeed(), language);
}

}  // namespace

// The page's upload: a slot file checked and stored as a load and a save
// would; the answer is an ImportOutcome.
extern "C" int kestraImportScenario(int slot, const char* bytes, int size) {
  return static_cast<int>(
      storage::importScenarioFile(kDataDirectory, slot, std::string_view(bytes, static_cast<std::size_t>(size))));
}

int main(int argc, char** argv) {
  int status = EXIT_FAILURE;
  try {
    screen::BrowserPlatform platform;
    std::optional<std::uint32_t> seed;
    std::optional<text::Language> language;
    const char* replay = nullptr;
    const char* join = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string option = argv[i];
      if (option == "--seed") seed = record::parseSeed(argv[i + 1]);
      if (option == "--language") language = text::languageOfCode(argv[i + 1]);
      if (option == "--replay") replay = argv[i + 1];
      if (option == "--join") join = argv[i + 1];
    }
    const text::Language playing = language.value_or(text::Language::Japanese);
    status = replay ? app::replayInPage(platform, replay)
             : join ? app::joinFromPage(platform, join, playing)
                    : play(platform, seed, playing);
  } catch (const std::exception& failure) {
    std::cerr << "kestra: " << failure.what() << "\n";
  }
  screen::reportProgramEnd(status);
  return status;
}
