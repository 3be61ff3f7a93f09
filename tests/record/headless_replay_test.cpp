// kestra-headless --replay: refusals name the record's line; a replay leaves
// the data directory alone and takes shot and text lines after the record.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "record/record.hpp"
#include "storage/scratch_dir.hpp"

namespace kestra::test {
namespace {

struct Outcome {
  int status;
  std::string err;
};

Outcome headless(const ScratchDir& dir, const std::string& arguments) {
  std::string command = "cd '" + dir.path.string() + "' && '" KESTRA_HEADLESS "' " + arguments + " 2> err.log";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("err.log")};
}

// A session that opens the scenario descriptions, lets the prompt blink off and
// on again, and closes the window there.
std::string descriptionsRecord(const std::string& finalText) {
  std::string text = record::recordHeader(5, {{"K-KESTRA.DAT", "some bytes\r\n"}});
  text += "none 1\nclick 300 350\nnone 1\ntimeout 2\nquit\n";
  return text + record::recordTrailer(finalText);
}

TEST(HeadlessReplay, PlaysTheRecordThenTheScriptInADirectoryOfItsOwn) {
  ScratchDir dir;
  // The final screen as the headless driver shows the descriptions.
  dir.write("look.txt", "click 300 350\ntext expected.txt\n");
  ASSERT_EQ(headless(dir, "look.txt").status, 0);
  dir.write("session.record", descriptionsRecord(dir.read("expected.txt")));
  dir.write("after.txt", "text replayed.txt\n");
  Outcome run = headless(dir, "--replay session.record after.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.read("replayed.txt"), dir.read("expected.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("K-KESTRA.DAT")))
      << "the record's files stay in the replay's directory";
}

// A session recorded in English replays in English: its record says so, and
// the replay ends on the English screen the session ended on.
TEST(HeadlessReplay, ASessionRecordedInEnglishReplaysInEnglish) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.file("data"));
  dir.write("look.txt", "click 300 350\ntext english.txt\n");
  Outcome recorded = headless(dir, "--dir data --language en --record session.record look.txt");
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  EXPECT_NE(dir.read("session.record").find("\nlanguage en\n"), std::string::npos);
  EXPECT_NE(dir.read("english.txt").find("Scenario"), std::string::npos) << "the catalogue in English";
  dir.write("after.txt", "text replayed.txt\n");
  Outcome replayed = headless(dir, "--replay session.record after.txt");
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(dir.read("replayed.txt"), dir.read("english.txt"));
  EXPECT_EQ(headless(dir, "--replay session.record --language ja").status, 2) << "a replay keeps its language";
}

TEST(HeadlessReplay, AnEndOnAnotherScreenIsTold) {
  ScratchDir dir;
  dir.write("session.record", descriptionsRecord(std::string(24, '\n')));
  Outcome run = headless(dir, "--replay session.record");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("did not end on the screen the session ended on"), std::string::npos) << run.err;
}

TEST(HeadlessReplay, RefusedRecordsExitTwoNamingTheLine) {
  const std::string good = descriptionsRecord(std::string(24, '\n'));
  std::string corrupt = good;
  corrupt[corrupt.find("\ndata ") + 7] ^= 1;
  std::string otherVersion = good;
  otherVersion.replace(0, std::string(record::kFormatLine).size(), "KESTRA record 7");
  struct Case {
    std::string text, expected;
  } cases[] = {
      {good.substr(0, good.find("quit")), "session.record:10: the record is cut short"},
      {otherVersion, "session.record:1: record format version 7"},
      {corrupt, "session.record:3: slot file K-KESTRA.DAT is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScratchDir dir;
    dir.write("session.record", c.text);
    Outcome run = headless(dir, "--replay session.record");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace kestra::test
