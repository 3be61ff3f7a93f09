/*
 * Turns argv into either settings to run with or a text and an exit status. parseCommandLine
 * builds getopt_long's tables from kOptions, and each option found calls its entry's function,
 * which writes into a shared Parsing; usage prints from the same table. The first unusable
 * argument stops the reading, while options that exclude each other are checked once everything
 * has been read. chooseLanguage is a separate step that settles the language from the request, the
 * settings file and the locale.
 */
#include "command_line.hpp"

#include <getopt.h>

#include <iterator>
#include <vector>

#include "net/address.hpp"
#include "record/number_option.hpp"
#include "screen/window_settings.hpp"

namespace kestra::app {

namespace {

constexpr int kUsageStatus = 2;
constexpr int kLargestScale = 16;
// Bounds of the record-keeping options: far above any use, small enough to stay an int.
constexpr int kMostKeptRecords = 1000000;
constexpr int kMostKeptMegabytes = 1000000;
// getopt_long's value of a long-only option: past every character.
constexpr int kLongOnlyBase = 256;

enum class Action { Run, Help, Version };

// What the options' functions write into. The options reach the result only for Action::Run; of
// --help and --version the one given last decides the action.
struct Parsing {
  GameOptions options;
  Action action = Action::Run;
  std::string problem;  // set when an argument is not usable
};

struct OptionSpec {
  const char* name;
  char shortName;        // 0: long form only
  const char* argument;  // what the argument is called in the usage; nullptr: takes none
  const char* help;
  // A plain function pointer, so an entry's lambda captures nothing. The argument is null for an
  // option that takes none, and for an optional argument that was not given.
  void (*take)(Parsing&, const char* argument);
  bool argumentOptional = false;  // also given as the next word when that is no option
};

// An entry's index makes the value getopt_long returns for a long-only option: join, at index 1,
// gets 256 + 1 = 257. The index is worked out at run time, so entries can be moved; their order is
// also the usage's.
constexpr OptionSpec kOptions[] = {
    {"host", 0, "[[ADDRESS:]PORT]", "wait for a guest who plays RED from another computer (port 27150 unless given)",
     [](Parsing& p, const char* at) {
       p.options.host = net::parseHostAddress(at ? at : "");
       if (!p.options.host) p.problem = "--host takes [ADDRESS:]PORT";
     },
     true},
    {"join", 0, "HOST[:PORT]", "play RED against the host at HOST",
     [](Parsing& p, const char* at) {
       p.options.join = net::parseJoinAddress(at);
       if (!p.options.join) p.problem = "--join takes HOST[:PORT]";
     }},
    {"help", 'h', nullptr, "show this help and exit", [](Parsing& p, const char*) { p.action = Action::Help; }},
    {"version", 'V', nullptr, "show the version and exit", [](Parsing& p, const char*) { p.action = Action::Version; }},
    {"scale", 0, "N", "open the window at N times 640x432 (1..16)",
     [](Parsing& p, const char* n) {
       if (auto scale = record::parseWholeNumber(n, 1, kLargestScale)) p.options.scale = static_cast<int>(*scale);
       else p.problem = "--scale takes a whole number from 1 to 16";
     }},
    {"fullscreen", 0, nullptr, "open on the whole screen (F11 or Alt+Enter toggles it)",
     [](Parsing& p, const char*) { p.options.fullscreen = true; }},
    {"data-dir", 0, "DIR", "keep scenario files in DIR instead of the player's data directory",
     [](Parsing& p, const char* dir) {
       // An empty dataDir stands for the player's own directory, so an empty argument is refused
       // instead of quietly meaning that.
       if (*dir) p.options.dataDir = dir;
       else p.problem = "--data-dir takes a directory";
     }},
    {"seed", 0, "N", "seed the battles' dice with N (0..4294967295) instead of a fresh seed",
     [](Parsing& p, const char* n) {
       p.options.seed = record::parseSeed(n);
       // The test is for a missing value, not for zero: seed 0 is accepted.
       if (!p.options.seed) p.problem = "--seed takes 0..4294967295";
     }},
    {"no-record", 0, nullptr, "do not record the session into records/ of the data directory",
     [](Parsing& p, const char*) { p.options.record = false; }},
    {"replay", 0, "RECORD", "play a session record back, at the pace of its display times",
     [](Parsing& p, const char* record) { p.options.replay = record; }},
    {"keep-records", 0, "N", "keep the newest N session records (default 100; 0: every one)",
     [](Parsing& p, const char* n) {
       if (auto count = record::parseWholeNumber(n, 0, kMostKeptRecords))
         p.options.keepRecords = static_cast<int>(*count);
       else p.problem = "--keep-records takes a whole number from 0 to 1000000";
     }},
    {"keep-records-mb", 0, "M", "and no more than M MB of them (default 50; 0: no bound)",
     [](Parsing& p, const char* m) {
       if (auto mb = record::parseWholeNumber(m, 0, kMostKeptMegabytes))
         p.options.keepRecordsMb = static_cast<int>(*mb);
       else p.problem = "--keep-records-mb takes a whole number from 0 to 1000000";
     }},
    {"language", 0, "LANG",
     "play in English (en) or Japanese (ja), and remember it; by default as last chosen, "
     "else as the locale says",
     [](Parsing& p, const char* code) {
       p.options.language = text::languageOfCode(code);
       if (!p.options.language) p.problem = "--language takes en or ja";
     }},
    {"win-chance", 0, nullptr, "show each side's chance of winning in the window's title at every turn start",
     [](Parsing& p, const char*) { p.options.winChance = true; }},
};

std::string usage() {
  std::string text =
      "usage: kestra [OPTION]...\n"
      "KESTRA, a naval gunnery wargame of the battleship era, in its window.\n\n";
  for (const OptionSpec& o : kOptions) {
    std::string form = o.shortName ? std::string("  -") + o.shortName + ", --" : std::string("      --");
    form += o.name;
    if (o.argument) form += std::string(" ") + o.argument;
    // Pads to column 24 but leaves at least two spaces. "  -h, --help" has 12 characters and grows
    // to 24; "      --keep-records-mb M" has 25 and grows to 27, so its help starts three columns
    // further right.
    form.resize(std::max<size_t>(form.size() + 2, 24), ' ');
    text += form + o.help + "\n";
  }
  text +=
      "\nEverything is played with the left mouse button; F1 during a battle sets how long combat\n"
      "results stay on the screen. Ctrl+Q or closing the window ends the game.\n"
      "\nThe player's guide, in English and Japanese, teaches the game screen by screen:\n"
      "share/doc/kestra/guide/index.html where the game is installed (/usr/share/doc/kestra/guide/\n"
      "from the Debian package; build/guide/ in a build tree).\n";
  return text;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
  std::vector<option> longOptions;
  std::string shortOptions = ":";  // a missing argument is told apart from an unknown option
  for (size_t i = 0; i < std::size(kOptions); ++i) {
    const OptionSpec& o = kOptions[i];
    const int hasArgument = !o.argument ? no_argument : o.argumentOptional ? optional_argument : required_argument;
    // With a null flag pointer getopt_long returns the last member, so -h and --help both come
    // back as 'h' and need no separate handling.
    longOptions.push_back(
        {o.name, hasArgument, nullptr, o.shortName ? o.shortName : static_cast<int>(kLongOnlyBase + i)});
    if (o.shortName) shortOptions += std::string(1, o.shortName) + (o.argument ? ":" : "");
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  Parsing parsing;
  CommandLine result;
  auto wrong = [&](const std::string& why) {
    result.exitStatus = kUsageStatus;
    result.output = "kestra: " + why + "\n" + usage();
    return result;
  };
  opterr = 0;
  // getopt's position is global state, which makes the parsing unfit for two threads at once.
  optind = 0;  // glibc: start afresh, also when parsed before
  // GNU getopt_long takes unambiguous abbreviations, so --full is --fullscreen. It normally moves
  // plain words behind the options, which is why stray words are looked for only after the loop.
  for (int c; (c = getopt_long(argc, argv, shortOptions.c_str(), longOptions.data(), nullptr)) != -1;) {
    if (c == '?') return wrong(std::string("unknown option '") + argv[optind - 1] + "'");
    if (c == ':') return wrong(std::string("option '") + argv[optind - 1] + "' needs an argument");
    for (size_t i = 0; i < std::size(kOptions); ++i) {
      if (c != kOptions[i].shortName && c != static_cast<int>(kLongOnlyBase + i)) continue;
      const char* argument = optarg;
      // getopt_long itself accepts an optional argument only in the form --host=5000. For "--host
      // 5000" optarg is null and optind stands at 5000, which is taken here and stepped over, or
      // it would be reported as an unexpected argument. In "--host --fullscreen" the next word
      // begins with a dash and stays an option.
      if (kOptions[i].argumentOptional && !argument && optind < argc && argv[optind][0] != '-')
        argument = argv[optind++];
      kOptions[i].take(parsing, argument);
    }
    if (!parsing.problem.empty()) return wrong(parsing.problem);
  }
  if (optind < argc) return wrong(std::string("unexpected argument '") + argv[optind] + "'");
  // These checks see the final settings, so the order of the options does not matter. They also
  // come before the action: --help beside an excluded pair ends with status 2.
  if (!parsing.options.replay.empty() && parsing.options.seed) return wrong("a replay takes its seed from the record");
  if (!parsing.options.replay.empty() && parsing.options.language)
    return wrong("a replay plays in the language of its record");
  const bool network = parsing.options.host || parsing.options.join;
  if (parsing.options.host && parsing.options.join) return wrong("--host and --join are the two ends of one game");
  if (network && (!parsing.options.replay.empty() || parsing.options.seed))
    return wrong("a network game takes its seed and scenario files from the host and the guest together");
  // The title is the network game's, and a replay's battles were fought already.
  if (parsing.options.winChance && (network || !parsing.options.replay.empty()))
    return wrong("--win-chance is for a game played here, not a network game or a replay");
  // Only Run leaves exitStatus unset, and that is how main knows it should go on.
  switch (parsing.action) {
    case Action::Help:
      result.exitStatus = 0;
      result.output = usage();
      break;
    case Action::Version:
      result.exitStatus = 0;
      result.output = "kestra " KESTRA_VERSION "\n";
      break;
    case Action::Run: result.options = parsing.options; break;
  }
  return result;
}

text::Language chooseLanguage(const std::optional<text::Language>& asked, const std::string& settingsFile,
                              const char* lcAll, const char* lcMessages, const char* lang) {
  if (asked) {
    if (!settingsFile.empty()) screen::rememberLanguage(settingsFile, std::string(text::languageCode(*asked)));
    return *asked;
  }
  // A remembered code that languageOfCode does not recognise is passed over, and the locale
  // decides as if nothing had been remembered.
  if (!settingsFile.empty())
    if (const std::optional<std::string> code = screen::readRememberedLanguage(settingsFile))
      if (const std::optional<text::Language> remembered = text::languageOfCode(*code)) return *remembered;
  return text::languageOfLocale(lcAll, lcMessages, lang);
}

}  // namespace kestra::app
