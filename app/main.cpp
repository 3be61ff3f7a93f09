// kestra: the game in its window.
//   kestra [--seed N] [--no-record]   play; each session is recorded into records/
//   kestra --replay RECORD            play a session record back
#include <getopt.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "record/number_option.hpp"
#include "screen/sdl_platform.hpp"
#include "shell/fresh_seed.hpp"
#include "window_session.hpp"

namespace {

constexpr int kUsageExitStatus = 2;
constexpr const char* kRecordsDirectory = "records";

enum OptionId { kSeed = 1, kNoRecord, kReplay };

constexpr option kOptions[] = {
    {"seed", required_argument, nullptr, kSeed},
    {"no-record", no_argument, nullptr, kNoRecord},
    {"replay", required_argument, nullptr, kReplay},
    {nullptr, 0, nullptr, 0},
};

int usage() {
  std::cerr << "usage: kestra [--seed N] [--no-record]\n       kestra --replay RECORD\n";
  return kUsageExitStatus;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  bool record = true;
  std::string replay;
  for (int id; (id = getopt_long(argc, argv, "", kOptions, nullptr)) != -1;) {
    if (id == kSeed) {
      seed = kestra::record::parseSeed(optarg);
      if (!seed) return usage();
    } else if (id == kNoRecord) {
      record = false;
    } else if (id == kReplay) {
      replay = optarg;
    } else {
      return usage();
    }
  }
  if (optind != argc || (!replay.empty() && seed)) return usage();
  try {
    kestra::screen::SdlPlatform window;
    if (!replay.empty()) return kestra::app::replaySession(window, replay);
    return kestra::app::playSession(window, seed ? *seed : kestra::shell::freshSeed(),
                                    record ? kRecordsDirectory : "");
  } catch (const std::exception& failure) {
    std::cerr << "kestra: " << failure.what() << "\n";
    return EXIT_FAILURE;
  }
}
