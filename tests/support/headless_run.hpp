#pragma once
// Runs kestra-headless in a directory on a script written there; its output
// goes to out.log and err.log beside the script. The directory is also the
// player's home, so that a run without --dir never touches the real one.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kestra::test {

// The exit status, or -1 when the driver did not exit by itself.
inline int runHeadless(const std::filesystem::path& dir, const std::string& script, const std::string& options = "") {
  std::ofstream(dir / "script.txt") << script;
  std::string command = "cd '" + dir.string() + "' && env -u XDG_DATA_HOME HOME='" + dir.string() +
                        "' '" KESTRA_HEADLESS "' " + options + " script.txt > out.log 2> err.log";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kestra::test
