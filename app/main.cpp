// kestra: the game in its window. `kestra --help` tells the options.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "command_line.hpp"
#include "network_session.hpp"
#include "screen/sdl_platform.hpp"
#include "shell/fresh_seed.hpp"
#include "storage/data_directory.hpp"
#include "window_session.hpp"

namespace {

constexpr int kCannotStart = 1;
constexpr const char* kWindowSettingsFile = "window";
constexpr const char* kRecordsDirectory = "records";

}  // namespace

int main(int argc, char** argv) {
  using namespace kestra;
  app::CommandLine commandLine = app::parseCommandLine(argc, argv);
  if (commandLine.exitStatus) {
    (*commandLine.exitStatus == 0 ? std::cout : std::cerr) << commandLine.output;
    return *commandLine.exitStatus;
  }
  const app::GameOptions& options = commandLine.options;
  try {
    screen::WindowOptions window{options.scale, options.fullscreen, {}};
    if (auto config = storage::userDirectory("XDG_CONFIG_HOME", ".config"))
      window.settingsFile = (*config / kWindowSettingsFile).string();
    const text::Language language = app::chooseLanguage(options.language, window.settingsFile, std::getenv("LC_ALL"),
                                                        std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    screen::SdlPlatform platform(window);
    std::optional<std::filesystem::path> chosen;
    if (!options.dataDir.empty()) chosen = options.dataDir;
    const storage::DataDirectory data = storage::openDataDirectory(
        chosen, storage::builtinScenarioDirectory(storage::runningExecutable(argv[0])), language);
    if (!options.replay.empty()) return app::replaySession(platform, options.replay);
    const std::string records = options.record ? (std::filesystem::path(data.path) / kRecordsDirectory).string() : "";
    if (options.host || options.join)
      return app::playNetworkSession(platform, options.host, options.join, records, data, language);
    return app::playSession(platform, options.seed ? *options.seed : shell::freshSeed(), records, data, language,
                            options.winChance);
  } catch (const std::exception& failure) {
    std::cerr << "kestra: " << failure.what() << "\n";
    return kCannotStart;
  }
}
