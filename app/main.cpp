// kestra: the game in its window. `kestra --help` tells the options.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "command_line.hpp"
#include "network_session.hpp"
#include "record/interruption.hpp"
#include "screen/sdl_platform.hpp"
#include "shell/fresh_seed.hpp"
#include "storage/data_directory.hpp"
#include "window_session.hpp"

namespace {

constexpr int kCannotStart = 1;
constexpr const char* kWindowSettingsFile = "window";
constexpr const char* kRecordsDirectory = "records";
// Decimal megabytes: a bound of 50 is 50,000,000 bytes.
constexpr std::uintmax_t kBytesPerMegabyte = 1000 * 1000;

}  // namespace

int main(int argc, char** argv) {
  using namespace kestra;
  app::CommandLine commandLine = app::parseCommandLine(argc, argv);
  if (commandLine.exitStatus) {
    (*commandLine.exitStatus == 0 ? std::cout : std::cerr) << commandLine.output;
    return *commandLine.exitStatus;
  }
  const app::GameOptions& options = commandLine.options;
  const bool replay = !options.replay.empty();
  try {
    screen::WindowOptions window{options.scale, options.fullscreen, {}};
    if (auto config = storage::userDirectory("XDG_CONFIG_HOME", ".config"))
      window.settingsFile = (*config / kWindowSettingsFile).string();
    // A replay changes nothing of the player's: the window's size is read, not remembered, and it plays in its
    // record's language.
    window.remember = !replay;
    // A replay passes an empty settings file name, so the choice neither reads nor changes the
    // remembered language.
    const text::Language language =
        app::chooseLanguage(options.language, replay ? std::string() : window.settingsFile, std::getenv("LC_ALL"),
                            std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    // Declared inside the try block, so an exception destroys the platform before the handler
    // prints the failure.
    screen::SdlPlatform platform(window);
    if (replay) {
      // Noted from here on instead of SDL's quit, so that the replay's directory goes before the game ends.
      record::noteEndingSignals();
      try {
        return app::replaySession(platform, options.replay);
      } catch (const record::ReplayInterrupted& interrupted) {
        // Unwinding has already destroyed replaySession's locals here, so their cleanup is done
        // before the signal is acted on.
        record::endAsSignalled(interrupted.signal);
      }
    }
    std::optional<std::filesystem::path> chosen;
    if (!options.dataDir.empty()) chosen = options.dataDir;
    const storage::DataDirectory data = storage::openDataDirectory(
        chosen, storage::builtinScenarioDirectory(storage::runningExecutable(argv[0])), language);
    app::Recording recording;
    // With --no-record the directory stays empty, which playNetworkSession takes as the sign to
    // open no record file.
    if (options.record) recording.directory = (std::filesystem::path(data.path) / kRecordsDirectory).string();
    // The cast comes before the multiplication: the largest accepted bound, 1000000 * 1000000 =
    // 10^12, would overflow a 32-bit int.
    recording.bound = {options.keepRecords, static_cast<std::uintmax_t>(options.keepRecordsMb) * kBytesPerMegabyte};
    // The parser has already refused both ends together, as well as a seed or a replay with
    // either, so no setting is dropped silently here.
    if (options.host || options.join)
      return app::playNetworkSession(platform, options.host, options.join, recording, data, language);
    // A given seed of 0 is used as it is; only a missing one is replaced by a fresh seed.
    return app::playSession(platform, options.seed ? *options.seed : shell::freshSeed(), recording, data, language,
                            options.winChance);
  } catch (const std::exception& failure) {
    std::cerr << "kestra: " << failure.what() << "\n";
    return kCannotStart;
  }
}
