#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screen/png.hpp"
#include "shell/program.hpp"
#include "support/harness.hpp"
#include "support/headless_run.hpp"

namespace kestra {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("kestra-headless-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the driver in dir, which is also the player's home.
int runHeadless(const TempDir& dir, const std::string& script, const std::string& options = "") {
  return test::runHeadless(dir.path, script, options);
}

TEST(Headless, ShotAndTextShowWhatTheGameShows) {
  TempDir dir;
  ASSERT_EQ(runHeadless(dir, "shot menu.png\ntext menu.txt\nclick 300 350\ntext catalogue.txt\n"), 0);
  test::Harness h;
  std::string png, text;
  h.snapshot([&](const screen::Surface& s) {
    png = screen::encodePng(s);
    text = s.textDump();
  });
  h.run([](Game& g) { shell::startProgram(g); });
  EXPECT_EQ(readFile(dir.path / "menu.png"), png);
  EXPECT_EQ(readFile(dir.path / "menu.txt"), text);
  EXPECT_NE(readFile(dir.path / "catalogue.txt").find("シナリオ名"), std::string::npos);
}

TEST(Headless, ScriptErrorsExitTwoNamingTheLine) {
  TempDir dir;
  EXPECT_EQ(runHeadless(dir, "click 1 1\nkey Tab\n"), 2);
  EXPECT_NE(readFile(dir.path / "err.log").find(":2:"), std::string::npos);
  EXPECT_EQ(runHeadless(dir, "", "--seconds 60"), 2);
  EXPECT_EQ(runHeadless(dir, "", "--dir /nonexistent/kestra"), 2);
}

TEST(Headless, AShotOrTextThatCannotBeWrittenEndsTheRunWithTwoNamingTheLine) {
  struct Case {
    const char* script;
    const char* line;  // the place the message names
  };
  const Case cases[] = {
      {"text ok.txt\nshot missing/menu.png\nclick 1 1\n", "script.txt:2:"},
      {"# a comment\n\ntext missing/menu.txt\n", "script.txt:3:"},
      {"text .\n", "script.txt:1:"},  // a directory, not a file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TempDir dir;
    EXPECT_EQ(runHeadless(dir, c.script), 2);
    EXPECT_NE(readFile(dir.path / "err.log").find(c.line), std::string::npos) << readFile(dir.path / "err.log");
  }
}

TEST(Headless, WorkingDirectoryAndSeconds) {
  TempDir dir;
  fs::create_directories(dir.path / "data");
  EXPECT_EQ(runHeadless(dir, "text t.txt\n", "--dir data --seconds 59"), 0);
  EXPECT_TRUE(fs::exists(dir.path / "t.txt")) << "output files are named from where the driver started";
}

// Without --dir the driver plays in the directory it was started in, as
// scripts expect; --player-data asks for the player's data directory, as the
// window game uses it: made on first use, with the built-in scenarios in it.
TEST(Headless, PlayerDataPlaysInThePlayersDataDirectory) {
  TempDir dir;
  // シナリオをプレイする, then slot K of the load picker.
  ASSERT_EQ(runHeadless(dir, "click 300 190\nclick 190 276\ntext fleets.txt\n", "--player-data"), 0);
  const fs::path data = dir.path / ".local/share/kestra";
  for (const char* slot : {"K", "N", "J", "B", "A", "O", "M", "R"})
    EXPECT_TRUE(fs::exists(data / (std::string(slot) + "-KESTRA.DAT"))) << slot;
  EXPECT_NE(readFile(dir.path / "fleets.txt").find("所属艦隊"), std::string::npos) << "slot K loaded";
  EXPECT_EQ(readFile(dir.path / "err.log"), "");
}

TEST(Headless, WithoutDirItPlaysInTheDirectoryItWasStartedIn) {
  TempDir dir;
  // The picker marks slot K only if the directory the driver started in holds its file.
  ASSERT_EQ(runHeadless(dir, "click 300 190\nshot empty.png\n"), 0);
  { std::ofstream(dir.path / "K-KESTRA.DAT") << "x"; }
  ASSERT_EQ(runHeadless(dir, "click 300 190\nshot marked.png\n"), 0);
  EXPECT_NE(readFile(dir.path / "empty.png"), readFile(dir.path / "marked.png"));
  EXPECT_FALSE(fs::exists(dir.path / ".local/share/kestra")) << "the player's data directory is left alone";
  EXPECT_EQ(runHeadless(dir, "", "--player-data --dir ."), 2);
}

}  // namespace
}  // namespace kestra
