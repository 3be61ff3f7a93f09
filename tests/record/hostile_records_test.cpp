// Records from anyone: what no session can write is refused before it costs
// anything, a replay writes only into a directory of its own, never through a
// link, and it goes with its directory when it is told to end.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "game.hpp"
#include "record/interruption.hpp"
#include "record/record.hpp"
#include "record/record_file.hpp"
#include "record/replay_session.hpp"
#include "screen/scripted_platform.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scratch_dir.hpp"

namespace kestra::test {
namespace {

namespace fs = std::filesystem;

const std::string kRecords = KESTRA_TEST_DATA "/records/";

struct Outcome {
  int status;
  std::string err;
};

// kestra-headless in the directory, with a watchdog that turns a hang into a failure.
Outcome headless(const ScratchDir& dir, const std::string& arguments, const std::string& environment = "") {
  std::string command = "cd '" + dir.path.string() + "' && " + environment + " timeout 120 '" KESTRA_HEADLESS "' " +
                        arguments + " 2> err.log";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("err.log")};
}

std::string loadFailure(const std::string& path) {
  auto loaded = record::loadRecord(path);
  return std::holds_alternative<std::string>(loaded) ? std::get<std::string>(loaded) : "";
}

TEST(HostileRecords, WhatNoSessionWritesIsRefusedWithoutReadingIt) {
  ScratchDir dir;
  ASSERT_EQ(mkfifo(dir.file("fifo.record").c_str(), 0600), 0);
  // Sparse: one byte more than the largest record a session can write, without writing it.
  ASSERT_EQ(truncate((dir.write("huge.record", ""), dir.file("huge.record")).c_str(),
                     static_cast<off_t>(record::kMostRecordBytes + 1)),
            0);
  struct Case {
    std::string path, message;
  } cases[] = {
      {dir.file("fifo.record"), "not a plain file"},  // read without blocking: a FIFO never waits
      {"/dev/zero", "not a plain file"},
      {dir.path.string(), "not a plain file"},
      {dir.file("huge.record"), "larger than any session's record"},
      {dir.file("missing.record"), "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_NE(loadFailure(c.path).find(c.message), std::string::npos) << loadFailure(c.path);
  }
  // 35 slot files of the largest size the game reads, in base64 lines, and the events' allowance.
  EXPECT_GE(record::kMostRecordBytes, 35u * (1u << 20) * 4 / 3 + (16u << 20));
  EXPECT_LT(record::kMostRecordBytes, 35u * (1u << 20) * 3 / 2 + (16u << 20));
}

// The first "none 1" of a real record made "none 2147483647": a wait without
// a time limit ends only with an event, so the record is refused at once,
// whatever the watchdog's limit.
TEST(HostileRecords, AnEndlessRunOfNothingIsRefusedAtOnce) {
  for (const char* limit : {"", "--max-turns 1"}) {
    SCOPED_TRACE(limit);
    ScratchDir dir;
    Outcome run = headless(dir, std::string("--replay '") + kRecords + "endless-none.record' " + limit);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("endless-none.record:4: the record is refused"), std::string::npos) << run.err;
  }
  struct Case {
    const char* file;
    const char* message;
  } cases[] = {
      {"week-of-blinking.record", "week-of-blinking.record:5: timeout 2016002"},
      {"escapes.record", "escapes.record:5: not an event: click \\x1b]0;owned\\x07\\x1b[2J"},
      {"oversized-slot.record", "oversized-slot.record:3: slot file K-KESTRA.DAT of 1048577 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ScratchDir dir;
    Outcome run = headless(dir, std::string("--replay '") + kRecords + c.file + "'");
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "no escape sequence reaches the terminal";
  }
}

// A battle of slot J the computer plays on both sides at display time 1, both
// sides' hit values taken as they are, to its "REPLAY ?".
constexpr const char* kComputerBattle =
    "click 300 190\nclick 142 276\nclick 320 200\nclick 320 200\nclick 320 207\nclick 112 128\nclick 406 361\n"
    "click 354 106\nclick 330 61\nclick 354 106\nclick 330 61\n";

// battle.record in the directory: that battle, from the seed.
void recordComputerBattle(const ScratchDir& dir, const std::string& seed) {
  fs::create_directory(dir.file("session"));
  ASSERT_EQ(storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", dir.file("session").string()).added,
            8);
  dir.write("battle.txt", std::string(kComputerBattle) + "text end.txt\n");
  ASSERT_EQ(headless(dir, "--dir session --seed " + seed + " --record battle.record battle.txt").status, 0);
  ASSERT_NE(dir.read("end.txt").find("REPLAY"), std::string::npos) << "the battle was played to its end";
}

TEST(HostileRecords, TheWatchdogCountsTheTurnsOfAReplay) {
  ScratchDir dir;
  recordComputerBattle(dir, "3");
  Outcome run = headless(dir, "--replay battle.record --max-turns 1");
  EXPECT_EQ(run.status, 4) << run.err;
  EXPECT_NE(run.err.find("the watchdog stopped the run after 1 battle turns"), std::string::npos) << run.err;
}

// kestra-report is built with the tools (KESTRA_TOOLS), not in the sanitizer build.
#ifdef KESTRA_REPORT
Outcome report(const ScratchDir& dir, const std::string& arguments) {
  std::string command =
      "cd '" + dir.path.string() + "' && timeout 120 '" KESTRA_REPORT "' " + arguments + " > /dev/null 2> err.log";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("err.log")};
}

TEST(ReportCommand, APreviousReportIsWrittenOverOnlyWithForce) {
  ScratchDir dir;
  recordComputerBattle(dir, "3");
  fs::create_directory(dir.file("out"));
  dir.write("out/battle-1.csv", "the previous report");
  Outcome refused = report(dir, "battle.record --out out");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_EQ(dir.read("out/battle-1.csv"), "the previous report");
  EXPECT_FALSE(fs::exists(dir.file("out/battle-1.html"))) << "nothing of the new report";
  Outcome forced = report(dir, "battle.record --out out --force --language en");
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(dir.read("out/battle-1.csv").rfind("turn,event,", 0), 0u);
  EXPECT_TRUE(fs::exists(dir.file("out/battle-1.html")));
}
#endif

std::string recordWithSlotFile() {
  return record::recordHeader(5, {{"K-KESTRA.DAT", "the record's bytes\r\n"}}) + "none 1\nclick 300 350\n" +
         record::recordTrailer("");
}

// --dir holding a link under a slot file's name: the link's target is never written.
TEST(HostileRecords, AReplayNeverWritesThroughALink) {
  ScratchDir dir;
  dir.write("session.record", recordWithSlotFile());
  dir.write("target.txt", "the player's own file");
  fs::create_directory(dir.file("replay"));
  for (const std::string target : {"../target.txt", "../nothing-there.txt"}) {
    SCOPED_TRACE(target);
    fs::remove(dir.file("replay/K-KESTRA.DAT"));
    fs::create_symlink(target, dir.file("replay/K-KESTRA.DAT"));
    Outcome run = headless(dir, "--replay session.record --dir replay");
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("hold nothing under a slot file's name"), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("target.txt"), "the player's own file");
    EXPECT_FALSE(fs::exists(dir.file("nothing-there.txt")));
  }
  // The writing itself takes only new names, whatever stands there.
  std::string failed;
  EXPECT_FALSE(record::writeSlotFiles(dir.file("replay").string(), {{"K-KESTRA.DAT", "x"}}, failed));
  EXPECT_NE(failed.find("K-KESTRA.DAT"), std::string::npos);
  EXPECT_EQ(dir.read("target.txt"), "the player's own file");
}

// Every path under the directory with its size and modification time.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> tree(const fs::path& root) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::error_code ec;
    out[entry.path().string()] = {entry.is_regular_file(ec) ? entry.file_size(ec) : 0,
                                  fs::last_write_time(entry.path(), ec)};
  }
  return out;
}

// The player's home, data, settings and temporary directories, and the one the
// driver starts in, are as they were after a replay, also one that saves.
TEST(HostileRecords, AReplayCreatesNothingOutsideItsOwnDirectory) {
  ScratchDir root;
  for (const char* d : {"home", "data", "config", "tmp", "work"}) fs::create_directory(root.file(d));
  root.write("work/session.record", recordWithSlotFile());
  const std::string environment = "HOME='" + root.file("home").string() + "' XDG_DATA_HOME='" +
                                  root.file("data").string() + "' XDG_CONFIG_HOME='" + root.file("config").string() +
                                  "' TMPDIR='" + root.file("tmp").string() + "'";
  const auto before = tree(root.path);
  std::string command = "cd '" + root.file("work").string() + "' && env " + environment + " timeout 120 '" +
                        KESTRA_HEADLESS "' --replay session.record > /dev/null 2>&1";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status)) << status;
  auto after = tree(root.path);
  // The temporary directory's own time tells that the replay's directory came and went; nothing else changed.
  const std::string tmp = root.file("tmp").string();
  EXPECT_NE(after[tmp].second, before.at(tmp).second) << "the replay's directory was made in TMPDIR";
  after[tmp] = before.at(tmp);
  EXPECT_EQ(after, before);
}

// A replay told to end by a signal removes its directory first, then ends
// as the signal ends a process.
TEST(HostileRecords, AnEndingSignalTakesTheReplaysDirectoryWithIt) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    ScratchDir root;
    root.write("session.record", recordWithSlotFile());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("TMPDIR", root.path.c_str(), 1);
      record::noteEndingSignals();
      try {
        auto opened = record::ReplaySession::open(root.file("session.record").string());
        auto& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
        screen::ScriptedPlatform after;
        record::ReplayPlatform replay(session.record(), after, {});
        screen::Surface surface;
        if (write(ready[1], "r", 1) != 1) _exit(1);
        for (;;) replay.pause(surface, 1);  // the game busy, as long as it takes
      } catch (const record::ReplayInterrupted& interrupted) {
        record::endAsSignalled(interrupted.signal);
      }
      _exit(1);
    }
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    // The replay's directory is there while it runs.
    EXPECT_EQ(root.names().size(), 2u);
    kill(child, signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(root.names(), std::vector<std::string>{"session.record"});
  }
}

}  // namespace
}  // namespace kestra::test
