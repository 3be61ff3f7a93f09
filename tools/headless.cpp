// kestra-headless [--dir DIR | --player-data] [--seconds S | --seed N] [--max-turns T] [--record FILE]
//                 [--language en|ja] SCRIPT
// kestra-headless --replay RECORD [--until-end] [--dir DIR] [--max-turns T] [SCRIPT]
// kestra-headless --host [ADDRESS:]PORT | --join HOST[:PORT] [--dir DIR] [--record FILE] [--max-turns T] SCRIPT
// The whole game on the scripted platform. DIR is the working directory
// (scenario files), taken as it is; without it the game uses the player's
// data directory as the window game does, with every built-in scenario it
// lacks put there. S (0..59) the seconds of the local time at start-up,
// which seed the random generator, N a seed of its own (0..4294967295).
// --record writes the session's record to FILE, as the window game does.
// --language plays the English (en) or the Japanese (ja) edition; Japanese
// unless told, so that scripts stay stable. A replay plays in its record's.
// A replay plays a session record's events first, from the record's seed, in
// a directory of its own holding the record's slot files (DIR, when given,
// must hold no slot file); the script's lines follow the record's end.
// The run stops once its battles have played T turns in all (the watchdog;
// 100000 unless given).
// --host waits for a guest (its port on standard error) and plays a network
// session with it, the script giving the host's presses; --join connects to a
// host, the script giving the guest's (RED's decisions and its presses on at
// results). A guest plays in a temporary directory holding the host's slot
// files, or in DIR; its record is written where it was started. When the
// session ends, the script's shot and text lines before its next event are
// carried out on the screen as the session left it, and the script goes on at
// the main menu. --diverge-at-turn T, a test hook, makes the game go its own
// way after the check of turn T.
// Exit status: 0 when the script is used up, 1 when a replay went another way
// than its record, 2 for a usage, script or record error (also a `shot` or
// `text` file that cannot be written), 3 when the game halted after an error,
// 4 when the watchdog stopped the run, 5 when a network session could not
// start (no guest came within a minute, the host could not be reached or
// refused the guest).
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "battle/engine/ship_table.hpp"
#include "game.hpp"
#include "net/session_game.hpp"
#include "record/interruption.hpp"
#include "record/number_option.hpp"
#include "record/recording_platform.hpp"
#include "record/replay_session.hpp"
#include "screen/png.hpp"
#include "screen/script.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/control.hpp"
#include "shell/program.hpp"
#include "storage/data_directory.hpp"
#include "text/language.hpp"
#include "turn_watchdog.hpp"

namespace fs = std::filesystem;
using namespace kestra;

namespace {

constexpr int kDivergedExitStatus = 1;
constexpr int kUsageExitStatus = 2;
constexpr int kNoSessionExitStatus = 5;
constexpr auto kGuestWait = std::chrono::seconds(60);

// A `shot` or `text` line whose file could not be written. Not a
// std::exception, so that the game's own failure handling never takes it.
struct OutputFailed {
  std::string where;  // script:line
  fs::path file;
};

struct Options {
  std::string dir;
  int seconds = 0;
  std::optional<std::uint32_t> seed;
  std::string scriptPath;
  std::string replayPath;
  std::string recordPath;
  bool untilEnd = false;
  bool playerData = false;  // the player's data directory, as the window game uses it
  std::optional<text::Language> language;
  long maxTurns = 100000;
  std::optional<net::Address> host;  // --host: where to listen
  std::optional<net::Address> join;  // --join: the host to play with
  std::optional<int> divergeAtTurn;
};

int usage(const std::string& why) {
  std::cerr
      << "kestra-headless: " << why << "\n"
      << "usage: kestra-headless [--dir DIR | --player-data] [--seconds S | --seed N] [--max-turns T] [--record FILE] "
         "[--language en|ja] SCRIPT\n"
      << "       kestra-headless --replay RECORD [--until-end] [--dir DIR] [--max-turns T] [SCRIPT]\n"
      << "       kestra-headless --host [ADDRESS:]PORT | --join HOST[:PORT] [--dir DIR] [--record FILE] "
         "[--max-turns T] [--language en|ja] SCRIPT\n";
  return kUsageExitStatus;
}

std::optional<std::string> parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool takesValue = arg == "--dir" || arg == "--seconds" || arg == "--seed" || arg == "--replay" ||
                      arg == "--max-turns" || arg == "--record" || arg == "--language" || arg == "--host" ||
                      arg == "--join" || arg == "--diverge-at-turn";
    if (takesValue && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--dir") {
        options.dir = value;
      } else if (arg == "--replay") {
        options.replayPath = value;
      } else if (arg == "--record") {
        options.recordPath = value;
      } else if (arg == "--host") {
        options.host = net::parseHostAddress(value);
        if (!options.host) return "--host takes [ADDRESS:]PORT";
      } else if (arg == "--join") {
        options.join = net::parseJoinAddress(value);
        if (!options.join) return "--join takes HOST[:PORT]";
      } else if (arg == "--diverge-at-turn") {
        auto turn = record::parseWholeNumber(value, 1, std::numeric_limits<std::int32_t>::max());
        if (!turn) return "--diverge-at-turn takes a whole number from 1";
        options.divergeAtTurn = static_cast<int>(*turn);
      } else if (arg == "--language") {
        options.language = text::languageOfCode(value);
        if (!options.language) return "--language takes en or ja";
      } else if (arg == "--max-turns") {
        auto turns = record::parseWholeNumber(value, 1, std::numeric_limits<std::int32_t>::max());
        if (!turns) return "--max-turns takes a whole number from 1";
        options.maxTurns = static_cast<long>(*turns);
      } else if (arg == "--seconds") {
        auto seconds = record::parseWholeNumber(value, 0, 59);
        if (!seconds) return "--seconds takes 0..59";
        options.seconds = static_cast<int>(*seconds);
      } else {
        options.seed = record::parseSeed(value);
        if (!options.seed) return "--seed takes 0..4294967295";
      }
    } else if (arg == "--until-end") {
      options.untilEnd = true;
    } else if (arg == "--player-data") {
      options.playerData = true;
    } else if (!arg.empty() && arg[0] != '-' && options.scriptPath.empty()) {
      options.scriptPath = arg;
    } else {
      return "unexpected argument '" + arg + "'";
    }
  }
  bool replay = !options.replayPath.empty();
  if (!replay && options.scriptPath.empty()) return "no script given";
  if (!replay && options.untilEnd) return "--until-end belongs to --replay";
  if (options.playerData && (replay || !options.dir.empty() || !options.recordPath.empty()))
    return "--player-data plays a script alone, without --dir";
  if (replay && options.seed) return "a replay takes its seed from the record";
  if (replay && options.language) return "a replay plays in the language of its record";
  if (replay && !options.recordPath.empty()) return "a replay is not recorded again";
  bool network = options.host || options.join;
  if (options.host && options.join) return "--host and --join are the two ends of one session";
  if (network && (replay || options.playerData || options.seed))
    return "a network session takes its seed and files from the handshake";
  if (options.divergeAtTurn && !network) return "--diverge-at-turn belongs to a network session";
  if (!options.recordPath.empty() && options.dir.empty() && !options.join)
    return "--record needs --dir, the session's directory";
  return std::nullopt;
}

// Queues the script's lines on the platform; false after reporting a bad line.
bool queueScript(const std::string& path, const fs::path& startDir, screen::ScriptedPlatform& platform) {
  std::ifstream scriptFile(path, std::ios::binary);
  if (!scriptFile) {
    usage("cannot read script " + path);
    return false;
  }
  std::stringstream text;
  text << scriptFile.rdbuf();
  auto parsed = screen::parseScript(text.str());
  if (auto* error = std::get_if<screen::ScriptError>(&parsed)) {
    std::cerr << path << ":" << error->line << ": " << error->message << "\n";
    return false;
  }
  auto where = [&](int line) { return path + ":" + std::to_string(line); };
  for (const screen::ScriptCommand& command : std::get<std::vector<screen::ScriptCommand>>(parsed)) {
    if (auto* event = std::get_if<screen::InputEvent>(&command)) {
      platform.pushEvent(*event);
    } else if (auto* shot = std::get_if<screen::ShotCommand>(&command)) {
      fs::path out = startDir / shot->path;
      platform.pushAction([out, at = where(shot->line)](const screen::Surface& s) {
        if (!screen::writePng(s, out.string())) throw OutputFailed{at, out};
      });
    } else {
      const auto& dump = std::get<screen::TextCommand>(command);
      fs::path out = startDir / dump.path;
      platform.pushAction([out, at = where(dump.line)](const screen::Surface& s) {
        std::ofstream file(out, std::ios::binary);
        file << s.textDump();
        file.close();
        if (!file) throw OutputFailed{at, out};
      });
    }
  }
  return true;
}

// The watchdog sees the game's every look for events, also those a replay's
// record answers, and the script's, which a network session falls back to.
int runGame(Game& game, screen::ScriptedPlatform& script, long maxTurns) {
  tools::TurnWatchdog watchdog(maxTurns, game);
  tools::WatchedPlatform watched(game, watchdog);
  watchdog.watch(script);
  try {
    return shell::startProgram(game);
  } catch (const tools::TurnLimitReached& stop) {
    std::cerr << "kestra-headless: the watchdog stopped the run after " << stop.turns << " battle turns\n";
    return tools::kWatchdogExitStatus;
  } catch (const screen::ScriptExhausted&) {
    return game.shell.halted ? shell::kHaltExitStatus : 0;
  } catch (const OutputFailed& failure) {
    // A picture or a text the script asked for and did not get is a failed run.
    std::cerr << failure.where << ": cannot write " << failure.file << "\n";
    return kUsageExitStatus;
  }
}

int replay(const Options& options, screen::ScriptedPlatform& after) {
  auto opened = record::ReplaySession::open(options.replayPath, options.dir);
  if (auto* why = std::get_if<std::string>(&opened)) {
    std::cerr << "kestra-headless: " << *why << "\n";
    return kUsageExitStatus;
  }
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  record::ReplayPlatform platform(session.record(), after, {.paced = false, .untilEnd = options.untilEnd});
  auto game = std::make_unique<Game>(platform);
  session.prepare(*game);
  int status = 0;
  try {
    status = runGame(*game, after, options.maxTurns);
  } catch (const record::ReplayDiverged& diverged) {
    std::cerr << "kestra-headless: " << session.divergence(diverged) << "\n";
    return kDivergedExitStatus;
  } catch (const record::ImpossibleRecord& impossible) {
    std::cerr << "kestra-headless: " << session.refusal(impossible) << "\n";
    return kUsageExitStatus;
  }
  if (status == tools::kWatchdogExitStatus) return status;  // stopped before the record's end
  platform.checkEnd(game->screen);
  if (!platform.endMatched()) {
    std::cerr << "kestra-headless: " << options.replayPath
              << ": the replay did not end on the screen the session ended on\n";
    return kDivergedExitStatus;
  }
  return status;
}

// The session on the script, written down as a record; the seed is the one
// the generator gets, from --seed or the seconds.
int recordSession(const Options& options, screen::ScriptedPlatform& inner, const fs::path& startDir) {
  std::uint32_t seed = options.seed ? *options.seed : static_cast<std::uint32_t>(options.seconds);
  std::ofstream out(startDir / options.recordPath, std::ios::binary);
  const text::Language language = options.language.value_or(text::Language::Japanese);
  out << record::recordHeader(seed, record::slotFilesIn(""), language);
  if (!out) return usage("cannot write " + options.recordPath);
  record::RecordingPlatform recorder(inner, out, language);
  auto game = std::make_unique<Game>(recorder);
  game->seed = seed;
  game->language = language;
  int status = runGame(*game, inner, options.maxTurns);
  recorder.finish(game->screen.textDump());
  return status;
}

// One end of a network session on the script. The game plays in the
// current directory, or a guest's in a temporary one unless --dir was given.
int playNetwork(const Options& options, screen::ScriptedPlatform& script, const fs::path& startDir) {
  auto tell = [](const std::string& what) { std::cerr << "kestra-headless: " << what << std::endl; };
  std::optional<record::ScratchDirectory> scratch;
  std::string directory;
  if (options.join && options.dir.empty()) directory = scratch.emplace().path();
  // Both ends play one language: the turn start checks compare the screens' texts.
  const text::Language language = options.language.value_or(text::Language::Japanese);
  std::optional<net::Joined> joined;
  try {
    if (options.host) {
      int listening = net::listenOn(options.host->host, options.host->port);
      tell("waiting for a guest on port " + std::to_string(net::listeningPort(listening)));
      const auto giveUp = std::chrono::steady_clock::now() + kGuestWait;
      joined = net::waitForGuest(
          listening, language, record::slotFilesIn(""), [&] { return std::chrono::steady_clock::now() < giveUp; },
          [&](const std::string& why) { tell(why); });
      close(listening);
      if (!joined) {
        tell("no guest came");
        return kNoSessionExitStatus;
      }
    } else {
      joined.emplace(net::joinHost(*options.join, language, directory));
    }
  } catch (const net::SessionLost& lost) {
    tell(lost.why);
    return kNoSessionExitStatus;
  }
  std::ofstream out;
  if (!options.recordPath.empty()) {
    out.open(startDir / options.recordPath, std::ios::binary);
    out << record::recordHeader(joined->start.seed, record::slotFilesIn(directory), language);
    if (!out) return usage("cannot write " + options.recordPath);
  }
  net::SessionGame session(script, *joined, options.host ? net::Role::Host : net::Role::Guest,
                           out.is_open() ? &out : nullptr, directory, language);
  Game* game = &session.game();
  if (options.divergeAtTurn) {
    session.turnCheck().afterCheck = [game, turn = *options.divergeAtTurn](int now) {
      if (now == turn) game->battle.sides[engine::kRed].ships[1].firepower += 1;
    };
  }
  session.onEnd = [&](const screen::Surface& surface, const net::SessionLost& end) {
    tell(end.why);
    script.runActions(surface);
  };
  int status = runGame(*game, script, options.maxTurns);
  session.leave("its script has ended");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto why = parseOptions(argc, argv, options)) return usage(*why);

  // Output files are named from where the driver was started.
  const fs::path startDir = fs::current_path();
  screen::ScriptedPlatform platform(screen::LocalTime{0, 0, options.seconds});
  if (!options.scriptPath.empty() && !queueScript(options.scriptPath, startDir, platform)) return kUsageExitStatus;
  if (!options.replayPath.empty()) {
    // The replay's directory goes before the driver ends on SIGTERM, SIGHUP or SIGINT.
    record::noteEndingSignals();
    try {
      return replay(options, platform);
    } catch (const record::ReplayInterrupted& interrupted) {
      record::endAsSignalled(interrupted.signal);
    }
  }

  if (!options.dir.empty()) {
    std::error_code ec;
    fs::current_path(options.dir, ec);
    if (ec) return usage("cannot use directory " + options.dir + ": " + ec.message());
  }
  if (options.host || options.join) return playNetwork(options, platform, startDir);
  if (!options.recordPath.empty()) return recordSession(options, platform, startDir);
  auto game = std::make_unique<Game>(platform);
  game->language = options.language.value_or(text::Language::Japanese);
  // Without --dir the game plays in the directory the driver was started in,
  // as scripts and outside checks expect; --player-data asks for the player's.
  if (options.playerData) {
    storage::startIn(
        *game,
        storage::openDataDirectory(std::nullopt, storage::builtinScenarioDirectory(storage::runningExecutable(argv[0])),
                                   game->language),
        std::cerr);
  }
  game->seed = options.seed;
  return runGame(*game, platform, options.maxTurns);
}
