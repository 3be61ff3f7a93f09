// kestra-headless [--dir DIR] [--seconds S] SCRIPT
// The whole game on the scripted platform. DIR is the working directory
// (scenario files), S (0..59) the seconds of the local time at start-up,
// which seed the random generator. Exit status: 0 when the script is used up,
// 2 for a usage or script error (also a `shot` or `text` file that cannot be
// written), 3 when the game halted after an error.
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

namespace fs = std::filesystem;
using namespace kestra;

namespace {

// A `shot` or `text` line whose file could not be written. Not a
// std::exception, so that the game's own failure handling never takes it.
struct OutputFailed {
  int line;
  fs::path path;
};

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
      int line = shot->line;
      platform.pushAction([path, line](const screen::Surface& s) {
        if (!screen::writePng(s, path.string())) throw OutputFailed{line, path};
      });
    } else {
      const auto& text = std::get<screen::TextCommand>(command);
      fs::path path = startDir / text.path;
      int line = text.line;
      platform.pushAction([path, line](const screen::Surface& s) {
        std::ofstream out(path, std::ios::binary);
        out << s.textDump();
        out.close();
        if (!out) throw OutputFailed{line, path};
      });
    }
  }

  auto game = std::make_unique<Game>(platform);
  try {
    return shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {
    return game->shell.halted ? shell::kHaltExitStatus : 0;
  } catch (const OutputFailed& failure) {
    // A picture or a text the script asked for and did not get is a failed run.
    std::cerr << scriptPath << ":" << failure.line << ": cannot write " << failure.path << "\n";
    return 2;
  }
}
