#pragma once
// Where the player's scenario files live: $XDG_DATA_HOME/kestra (by default
// ~/.local/share/kestra), made on first start and given every built-in
// scenario it lacks. A directory that cannot be made or written is reported,
// and the game starts read-only where it can.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "text/language.hpp"

namespace kestra {
struct Game;
}

namespace kestra::storage {

// $<xdgVariable>/kestra, else $HOME/<underHome>/kestra; nothing when neither
// variable is set (an empty value counts as unset).
std::optional<std::filesystem::path> userDirectory(const char* xdgVariable, const char* underHome);

// The built-in scenarios beside an executable: the installed data directory
// relative to it, or, in a build tree, the scenarios the build made.
std::filesystem::path builtinScenarioDirectory(const std::filesystem::path& executable);

// The running program's own file.
std::filesystem::path runningExecutable(const char* argv0);

struct DataDirectory {
  std::string path;                 // where scenario files are read and saved
  bool readOnly = false;            // saving there fails; the player is told at start-up
  std::vector<std::string> report;  // what went wrong, one line each, for standard error
  std::vector<std::string> notice;  // the same for the window, in the game's words and language
};

// chosen: the directory the player named (--data-dir); nothing: the player's
// data directory, or the current directory when there is none.
DataDirectory openDataDirectory(const std::optional<std::filesystem::path>& chosen,
                                const std::filesystem::path& builtinScenarios,
                                text::Language language = text::Language::Japanese);

// Starts the game in the directory: its files are read and saved there, and
// what went wrong goes to `report` now and to the window at start-up.
void startIn(Game& game, const DataDirectory& directory, std::ostream& report);

}  // namespace kestra::storage
