#pragma once
// The window game's command line: one table of options, read by getopt_long.
// An option is added by one entry in the table (command_line.cpp) and, when it
// carries a setting, one member here.
#include <cstdint>
#include <optional>
#include <string>

#include "net/address.hpp"
#include "text/language.hpp"

namespace kestra::app {

struct GameOptions {
  int scale = 0;  // --scale N: open the window at N times the surface; 0: as large as fits
  bool fullscreen = false;
  std::string dataDir;                     // --data-dir DIR; empty: the player's data directory
  std::optional<std::uint32_t> seed;       // --seed N; nothing: a fresh seed
  bool record = true;                      // --no-record: no session record
  std::string replay;                      // --replay RECORD: play a session record back
  std::optional<text::Language> language;  // --language en|ja; nothing: as remembered, else the locale's
  bool winChance = false;                  // --win-chance: each side's win chance in the title at every turn start
  std::optional<net::Address> host;        // --host: wait there for a guest
  std::optional<net::Address> join;        // --join: the host to play with
  int keepRecords = 100;                   // --keep-records N: the newest N records stay; 0: all
  int keepRecordsMb = 50;                  // --keep-records-mb M: and no more than M MB of them; 0: no bound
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

// The language the window game plays in: the one --language asked for, which
// is then remembered in the settings file; else the one remembered there; else
// the locale's (LC_ALL, LC_MESSAGES, LANG; null when unset). settingsFile empty:
// nothing is remembered.
text::Language chooseLanguage(const std::optional<text::Language>& asked, const std::string& settingsFile,
                              const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace kestra::app
