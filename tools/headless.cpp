// kestra-headless [--dir DIR] [--seconds S] SCRIPT
// The whole game on the scripted platform. DIR is the working directory
// (scenario files), taken as it is; without it the game uses the player's
// data directory as the window game does, with every built-in scenario it
// lacks put there. S (0..59) the seconds of the local time at start-up,
// which seed the random generator. Exit status: 0 when the script is used up,
// 2 for a usage or script error, 3 when the game halted after an error.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "game.hpp"
#include "screen/png.hpp"
#include "screen/script.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/control.hpp"
#include "shell/program.hpp"
#include "storage/data_directory.hpp"

namespace fs = std::filesystem;
using namespace kestra;

namespace {

int usage(const std::string& why) {
  std::cerr << "kestra-headless: " << why << "\n"
            << "usage: kestra-headless [--dir DIR] [--seconds S] SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  int seconds = 0;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "--dir" || arg == "--seconds") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--dir") {
        dir = value;
      } else {
        try {
          size_t used = 0;
          seconds = std::stoi(value, &used);
          if (used != value.size() || seconds < 0 || seconds > 59) return usage("--seconds takes 0..59");
        } catch (const std::exception&) {
          return usage("--seconds takes 0..59");
        }
      }
    } else if (!arg.empty() && arg[0] != '-' && scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return usage("unexpected argument '" + arg + "'");
    }
  }
  if (scriptPath.empty()) return usage("no script given");

  std::ifstream scriptFile(scriptPath, std::ios::binary);
  if (!scriptFile) return usage("cannot read script " + scriptPath);
  std::stringstream text;
  text << scriptFile.rdbuf();
  auto parsed = screen::parseScript(text.str());
  if (auto* error = std::get_if<screen::ScriptError>(&parsed)) {
    std::cerr << scriptPath << ":" << error->line << ": " << error->message << "\n";
    return 2;
  }

  // Output files are named from where the driver was started.
  const fs::path startDir = fs::current_path();
  if (!dir.empty()) {
    std::error_code ec;
    fs::current_path(dir, ec);
    if (ec) return usage("cannot use directory " + dir + ": " + ec.message());
  }

  screen::ScriptedPlatform platform(screen::LocalTime{0, 0, seconds});
  for (const screen::ScriptCommand& command : std::get<std::vector<screen::ScriptCommand>>(parsed)) {
    if (auto* event = std::get_if<screen::InputEvent>(&command)) {
      platform.pushEvent(*event);
    } else if (auto* shot = std::get_if<screen::ShotCommand>(&command)) {
      fs::path path = startDir / shot->path;
      platform.pushAction([path](const screen::Surface& s) {
        if (!screen::writePng(s, path.string())) std::cerr << "kestra-headless: cannot write " << path << "\n";
      });
    } else {
      fs::path path = startDir / std::get<screen::TextCommand>(command).path;
      platform.pushAction([path](const screen::Surface& s) {
        std::ofstream out(path, std::ios::binary);
        out << s.textDump();
        if (!out) std::cerr << "kestra-headless: cannot write " << path << "\n";
      });
    }
  }

  auto game = std::make_unique<Game>(platform);
  if (dir.empty()) {
    storage::startIn(*game,
                     storage::openDataDirectory(std::nullopt, storage::builtinScenarioDirectory(
                                                                  storage::runningExecutable(argv[0]))),
                     std::cerr);
  }
  try {
    return shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {
    return game->shell.halted ? shell::kHaltExitStatus : 0;
  }
}
