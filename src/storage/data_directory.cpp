/*
 * Chooses and prepares the directory for scenario files, then hands the result to the game.
 * openDataDirectory picks a path, makes the directory, copies missing built-in scenarios into it
 * and tests whether it can be written. Trouble on the way is not thrown but gathered in the
 * DataDirectory, as report lines and as a notice for the window. startIn then passes these on.
 */
#include "storage/data_directory.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "game.hpp"
#include "storage/builtin_scenarios.hpp"
#include "text/texts.hpp"

namespace kestra::storage {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameDirectoryName = "kestra";
// Where a build tree keeps the scenarios it made, beside its executables.
constexpr const char* kBuildTreeScenarios = "scenarios";

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::string reason(int error) { return std::strerror(error); }

}  // namespace

std::optional<fs::path> userDirectory(const char* xdgVariable, const char* underHome) {
  // The XDG variable already names the base directory, so underHome is added only on the HOME
  // path.
  if (auto base = environment(xdgVariable)) return fs::path(*base) / kGameDirectoryName;
  if (auto home = environment("HOME")) return fs::path(*home) / underHome / kGameDirectoryName;
  return std::nullopt;
}

fs::path builtinScenarioDirectory(const fs::path& executable) {
  const fs::path beside = executable.parent_path();
  const fs::path installed = beside / KESTRA_SCENARIOS_FROM_BINDIR;
  std::error_code error;
  // With an error code given, a missing directory counts as false and does not throw. The fallback
  // is returned without a check that it exists.
  if (fs::is_directory(installed, error)) return installed.lexically_normal();
  return beside / kBuildTreeScenarios;
}

fs::path runningExecutable(const char* argv0) {
  std::error_code error;
  // The link names the real file even when the program was started through PATH or a symbolic
  // link. The fallback only joins argv0 to the current directory and does not search PATH.
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  return fs::absolute(argv0, error);
}

DataDirectory openDataDirectory(const std::optional<fs::path>& chosen, const fs::path& builtinScenarios,
                                text::Language language) {
  DataDirectory result;
  fs::path dir;
  if (chosen) {
    dir = *chosen;
  } else if (auto player = userDirectory("XDG_DATA_HOME", ".local/share")) {
    dir = *player;
  } else {
    std::error_code error;
    dir = fs::current_path(error);
    result.report.push_back("neither XDG_DATA_HOME nor HOME is set: scenario files are kept in the current directory " +
                            dir.string());
  }
  result.path = dir.string();

  std::error_code made;
  // A directory that already exists is no error, so later starts pass here too.
  fs::create_directories(dir, made);
  if (made) {
    // Nowhere to save: the built-in scenarios can still be played from where they are installed.
    result.path = builtinScenarios.string();
    // Returning early also keeps the copy step from running with the installed directory as both
    // source and target.
    result.readOnly = true;
    result.report.push_back("cannot make the data directory " + dir.string() + ": " + made.message() +
                            "; the built-in scenarios can be played, nothing can be saved");
    result.notice = {std::string(text::get(language, text::Id::dataCannotMake)), dir.string(),
                     std::string(text::get(language, text::Id::dataBuiltInOnly))};
    return result;
  }
  BuiltinScenarioCopy copy = copyMissingBuiltinScenarios(builtinScenarios.string(), result.path);
  // Tested after the copy, and before its failures are reported: in a directory that refuses
  // writing, this one message stands in for a line per scenario.
  if (access(result.path.c_str(), W_OK) != 0) {
    result.readOnly = true;
    result.report.push_back("cannot write in the data directory " + result.path + ": " + reason(errno) +
                            "; scenario files there can be loaded, nothing can be saved");
    result.notice = {std::string(text::get(language, text::Id::dataCannotWrite)), result.path,
                     std::string(text::get(language, text::Id::dataLoadOnly))};
    return result;
  }
  for (const std::string& failure : copy.failures)
    result.report.push_back("cannot put the built-in scenario " + failure + " into " + result.path);
  // A failed copy leaves readOnly false, since the directory itself accepts writing. The report
  // lists each failure, but the notice gives one reason, taken from the first: if that was an I/O
  // error and a later one a full disk, the window says "cannot write".
  if (!copy.failures.empty())
    result.notice = {std::string(text::get(language, text::Id::dataCannotCopy)), result.path,
                     std::string(text::get(
                         language, copy.firstError == ENOSPC ? text::Id::errorDiskFull : text::Id::errorCannotWrite))};
  return result;
}

void startIn(Game& game, const DataDirectory& directory, std::ostream& report) {
  game.workingDirectory = directory.path;
  // Replaces any earlier notice; it is empty when nothing went wrong.
  game.shell.startupNotice = directory.notice;
  for (const std::string& line : directory.report) report << "kestra: " << line << "\n";
}

}  // namespace kestra::storage
