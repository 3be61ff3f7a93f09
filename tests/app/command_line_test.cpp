// The window game's command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command_line.hpp"

namespace kestra::app {
namespace {

// Runs the parser on the arguments as main would get them: the program name first and a null
// pointer after the last, which the count leaves out.
CommandLine parse(std::vector<std::string> args) {
  args.insert(args.begin(), "kestra");
  std::vector<char*> argv;
  // The pointers are taken only after the program name is inserted, as an insertion can move the
  // strings. They point into args, which lives until the parser returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return parseCommandLine(static_cast<int>(args.size()), argv.data());
}

TEST(CommandLine, OptionsSetWhatTheGameStartsWith) {
  CommandLine none = parse({});
  // The exit status is an optional: empty means the game starts, while a status of 0 counts as set
  // and ends the program.
  EXPECT_FALSE(none.exitStatus);
  // A scale of 0 stands for none asked for, as the option itself accepts only 1 to 16.
  EXPECT_EQ(none.options.scale, 0);
  EXPECT_FALSE(none.options.fullscreen);
  EXPECT_EQ(none.options.dataDir, "");
  EXPECT_FALSE(none.options.winChance) << "off unless asked";
  CommandLine all = parse({"--scale", "3", "--fullscreen", "--data-dir=/srv/kestra", "--win-chance"});
  ASSERT_FALSE(all.exitStatus) << all.output;
  EXPECT_EQ(all.options.scale, 3);
  EXPECT_TRUE(all.options.fullscreen);
  EXPECT_EQ(all.options.dataDir, "/srv/kestra");
  EXPECT_TRUE(all.options.winChance);
}

// The calls of chooseLanguage share one settings path and build on each other, so their order
// matters: what one call remembers decides the next one that asks for nothing.
TEST(CommandLine, TheLanguageIsAskedForRememberedOrTheLocales) {
  EXPECT_EQ(parse({}).options.language, std::nullopt);
  EXPECT_EQ(parse({"--language", "en"}).options.language, text::Language::English);
  EXPECT_EQ(parse({"--language=ja"}).options.language, text::Language::Japanese);
  // The process id keeps test runs going on at the same time out of each other's settings. The
  // test does not create the directory itself.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kestra-language-" + std::to_string(::getpid()));
  const std::string settings = (dir / "window").string();
  // Nothing asked for nor remembered: the locale's.
  EXPECT_EQ(chooseLanguage(std::nullopt, settings, nullptr, nullptr, "en_GB.UTF-8"), text::Language::English);
  EXPECT_EQ(chooseLanguage(std::nullopt, settings, nullptr, nullptr, nullptr), text::Language::Japanese);
  // Asked for: played and remembered, whatever the locale says next time.
  EXPECT_EQ(chooseLanguage(text::Language::English, settings, nullptr, nullptr, "ja_JP.UTF-8"),
            text::Language::English);
  // Nothing is asked for here and the locale says Japanese, so English can only come from the
  // settings.
  EXPECT_EQ(chooseLanguage(std::nullopt, settings, nullptr, nullptr, "ja_JP.UTF-8"), text::Language::English);
  EXPECT_EQ(chooseLanguage(text::Language::Japanese, settings, "en_US.UTF-8", nullptr, nullptr),
            text::Language::Japanese);
  // The later choice has replaced the remembered English, and it holds against an English LC_ALL.
  EXPECT_EQ(chooseLanguage(std::nullopt, settings, "en_US.UTF-8", nullptr, nullptr), text::Language::Japanese);
  // Without a settings file nothing is remembered.
  EXPECT_EQ(chooseLanguage(std::nullopt, "", nullptr, nullptr, "de_DE"), text::Language::English);
  std::filesystem::remove_all(dir);
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithStatusZero) {
  for (const char* option : {"--help", "-h"}) {
    // A comparison with 0 fails for an empty optional too, so this also proves that the option
    // ends the program.
    CommandLine help = parse({option});
    ASSERT_EQ(help.exitStatus, 0) << option;
    // A search backwards from position 0 can match only at the very start, so this checks how the
    // output begins.
    EXPECT_EQ(help.output.rfind("usage: kestra", 0), 0u);
    // The options, and where the player's guide is installed.
    for (const char* named :
         {"--help", "--version", "--scale N", "--fullscreen", "--data-dir DIR", "share/doc/kestra/guide/index.html"})
      EXPECT_NE(help.output.find(named), std::string::npos) << named;
  }
  CommandLine version = parse({"--version"});
  ASSERT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.output.rfind("kestra ", 0), 0u);
}

// The port after --host may be left out: a following option such as --scale is not taken for it,
// and the default port stands. Port 0 is accepted as given, and the brackets around an IPv6
// address are not part of the host.
TEST(CommandLine, HostAndJoinSayWhereANetworkGameMeets) {
  struct Case {
    std::vector<std::string> args;
    bool host;
    std::string address;
    int port;
  } cases[] = {
      {{"--host"}, true, "", net::kDefaultPort},
      {{"--host", "4000"}, true, "", 4000},
      {{"--host=4000", "--scale", "2"}, true, "", 4000},
      {{"--host", "--scale", "2"}, true, "", net::kDefaultPort},
      {{"--host", "127.0.0.1:0"}, true, "127.0.0.1", 0},
      {{"--join", "192.168.1.5"}, false, "192.168.1.5", net::kDefaultPort},
      {{"--join", "[::1]:4000"}, false, "::1", 4000},
  };
  for (const Case& c : cases) {
    // Some cases have a single argument, so the second is added to the trace only where there is
    // one.
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    CommandLine line = parse(c.args);
    ASSERT_FALSE(line.exitStatus) << line.output;
    const auto& at = c.host ? line.options.host : line.options.join;
    ASSERT_TRUE(at.has_value());
    // The other end must stay unset, as one program is either the host or the one that joins.
    EXPECT_FALSE(c.host ? line.options.join.has_value() : line.options.host.has_value());
    EXPECT_EQ(at->host, c.address);
    EXPECT_EQ(at->port, c.port);
  }
}

// The scales 0 and 17 lie just outside the range, and "2x" shows that digits with something after
// them are refused. The ports 99999 and 70000 are above 65535, the highest a port can be. Options
// that exclude each other are tried in both orders for --win-chance with a network game.
TEST(CommandLine, AWrongCommandLineGivesTheUsageAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--no-such-option"}, "unknown option '--no-such-option'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--scale"}, "needs an argument"},
      {{"--scale", "0"}, "--scale takes a whole number from 1 to 16"},
      {{"--scale", "17"}, "--scale takes a whole number from 1 to 16"},
      {{"--scale", "2x"}, "--scale takes a whole number from 1 to 16"},
      {{"--data-dir="}, "--data-dir takes a directory"},
      {{"scenario.dat"}, "unexpected argument 'scenario.dat'"},
      {{"--language", "fr"}, "--language takes en or ja"},
      {{"--replay", "a.record", "--language", "en"}, "a replay plays in the language of its record"},
      {{"--host", "--join", "h"}, "--host and --join are the two ends of one game"},
      {{"--join", "h", "--seed", "4"}, "a network game takes its seed"},
      {{"--join"}, "needs an argument"},
      {{"--join", "h:99999"}, "--join takes HOST[:PORT]"},
      {{"--host", "70000"}, "--host takes [ADDRESS:]PORT"},
      {{"--win-chance", "--host"}, "--win-chance is for a game played here"},
      {{"--join", "h", "--win-chance"}, "--win-chance is for a game played here"},
      {{"--win-chance", "--replay", "a.record"}, "--win-chance is for a game played here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    CommandLine wrong = parse(c.args);
    ASSERT_EQ(wrong.exitStatus, 2);
    // Only a part of the message is looked for, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(wrong.output.find(c.says), std::string::npos) << wrong.output;
    EXPECT_NE(wrong.output.find("usage: kestra"), std::string::npos);
  }
}

}  // namespace
}  // namespace kestra::app
