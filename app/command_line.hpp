#pragma once
// The window game's command line: one table of options, read by getopt_long.
// An option is added by one entry in the table (command_line.cpp) and, when it
// carries a setting, one member here.
#include <cstdint>
#include <optional>
#include <string>

namespace kestra::app {

struct GameOptions {
  int scale = 0;  // --scale N: open the window at N times the surface; 0: as large as fits
  bool fullscreen = false;
  std::string dataDir;                // --data-dir DIR; empty: the player's data directory
  std::optional<std::uint32_t> seed;  // --seed N; nothing: a fresh seed
  bool record = true;                 // --no-record: no session record
  std::string replay;                 // --replay RECORD: play a session record back
  int keepRecords = 100;              // --keep-records N: the newest N records stay; 0: all
  int keepRecordsMb = 50;             // --keep-records-mb M: and no more than M MB of them; 0: no bound
};

// Either the options to run with, or what to print and the status to exit with
// (--help and --version: standard output, status 0; a wrong command line:
// standard error, status 2).
struct CommandLine {
  GameOptions options;
  std::optional<int> exitStatus;
  std::string output;
};

CommandLine parseCommandLine(int argc, char** argv);

}  // namespace kestra::app
