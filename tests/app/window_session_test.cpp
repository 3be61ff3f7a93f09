// The window game's sessions on a player of the test's own: what the title
// screen says when a session is not recorded, records that are complete or
// not there, and what a replay tells its viewer at its end.
#include "window_session.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "record/record_file.hpp"
#include "record/timed_player.hpp"
#include "shell/program.hpp"
#include "storage/scratch_dir.hpp"
#include "text/texts.hpp"

namespace kestra::app {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::TimedPlayer;

const std::string kRecords = KESTRA_TEST_DATA "/records/";
// Long after anything a test replays: the viewer's key that ends the end notice.
constexpr std::int64_t kLater = 100'000;
constexpr text::Language kJapanese = text::Language::Japanese;
constexpr text::Language kEnglish = text::Language::English;

std::string told(text::Language language, text::Id id) { return std::string(text::get(language, id)); }

std::vector<std::string> recordNames(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (record::isRecordName(entry.path().filename().string())) out.push_back(entry.path().filename());
  return out;
}

bool showsLine(const std::string& grid, const std::string& text) { return grid.find(text) != std::string::npos; }

// The title, then the menu's ship database, then the window closed.
void playIntoTheDatabaseAndClose(TimedPlayer& player) {
  const shell::Point database = shell::menuButton(3).centre();
  player.clickAt(1000, database.x, database.y);
  player.at(2000, {screen::InputEvent::Kind::Quit});
}

TEST(WindowSession, ADataDirectoryThatCannotBeWrittenGetsNoRecordAndTheTitleSaysSo) {
  ScratchDir data;
  storage::DataDirectory readOnly{
      data.path.string(), true, {}, {"データの保存場所に書き込めません", "/x", "保存はできません"}};
  TimedPlayer player;
  player.at(1000, {screen::InputEvent::Kind::Quit});  // on the notice
  Recording recording{data.file("records").string(), {}};
  EXPECT_EQ(playSession(player, 1, recording, readOnly, kJapanese, false), 0);
  EXPECT_TRUE(showsLine(player.shown(), told(kJapanese, text::Id::notRecorded))) << player.shown();
  EXPECT_TRUE(showsLine(player.shown(), "保存はできません")) << "below what keeps files from being saved";
  EXPECT_EQ(player.status(), told(kJapanese, text::Id::notRecorded));
  EXPECT_FALSE(fs::exists(data.file("records"))) << "records go nowhere";
}

// In the game's language: the English edition says it in English.
TEST(WindowSession, ARecordThatCannotBeMadeIsToldOnTheTitle) {
  for (text::Language language : {kJapanese, kEnglish}) {
    SCOPED_TRACE(text::languageCode(language));
    ScratchDir data;
    data.write("records", "a file where the records directory would be");
    storage::DataDirectory writable{data.path.string(), false, {}, {}};
    TimedPlayer player;
    player.at(1000, {screen::InputEvent::Kind::Quit});
    EXPECT_EQ(playSession(player, 1, {data.file("records").string(), {}}, writable, language, false), 0);
    EXPECT_TRUE(showsLine(player.shown(), told(language, text::Id::notRecorded))) << player.shown();
    EXPECT_TRUE(showsLine(player.shown(), data.file("records").string()));
    EXPECT_EQ(player.status(), told(language, text::Id::notRecorded));
  }
}

TEST(WindowSession, ASessionsRecordIsNamedWhenItEndsAndTheOldestGo) {
  ScratchDir data;
  fs::create_directory(data.file("records"));
  for (const char* old : {"2001-01-01-000000.record", "2001-01-02-000000.record"})
    data.write(std::string("records/") + old, "an old session's record");
  storage::DataDirectory writable{data.path.string(), false, {}, {}};
  TimedPlayer player;
  playIntoTheDatabaseAndClose(player);
  EXPECT_EQ(
      playSession(player, 1, {data.file("records").string(), {.newest = 2, .bytes = 0}}, writable, kJapanese, false),
      0);
  EXPECT_FALSE(fs::exists(data.file("records/2001-01-01-000000.record"))) << "the oldest went";
  EXPECT_TRUE(fs::exists(data.file("records/2001-01-02-000000.record")));
  EXPECT_EQ(recordNames(data.file("records")).size(), 2u) << "this session's record is the other one";
  for (const std::string& name : recordNames(data.file("records"))) {
    if (name == "2001-01-02-000000.record") continue;
    EXPECT_TRUE(std::holds_alternative<record::Record>(record::loadRecord(data.file("records/" + name))))
        << "complete: it reads as a whole record";
  }
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data.file("records"))) ++entries;
  EXPECT_EQ(entries, 2u) << "nothing hidden is left";
}

TEST(WindowSession, ASessionThatNeverLeftTheMenuLeavesNoRecord) {
  ScratchDir data;
  storage::DataDirectory writable{data.path.string(), false, {}, {}};
  TimedPlayer player;
  player.at(1000, {screen::InputEvent::Kind::Quit});
  EXPECT_EQ(playSession(player, 1, {data.file("records").string(), {}}, writable, kJapanese, false), 0);
  EXPECT_TRUE(fs::is_empty(data.file("records")));
}

// How each replay ends in the window: the last row and the status line say
// it, and the window waits for a key.
TEST(WindowReplay, TheEndIsToldAndWaitsForAKey) {
  ScratchDir dir;
  std::ifstream in(kRecords + "descriptions.record");
  std::string elsewhere{std::istreambuf_iterator<char>(in), {}};
  // The same session with another final screen: it ends elsewhere.
  elsewhere.replace(elsewhere.find("final\n| ") + 8, 3, "XYZ");
  dir.write("elsewhere.record", elsewhere);
  struct Case {
    std::string record;
    int status;
    text::Id how;
  } cases[] = {
      {kRecords + "descriptions.record", 0, text::Id::replayAsRecorded},
      {dir.file("elsewhere.record").string(), 1, text::Id::replayElsewhere},
      {kRecords + "endless-none.record", 2, text::Id::replayDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    TimedPlayer viewer;
    viewer.keyAt(kLater, screen::Key::Space);
    EXPECT_EQ(replaySession(viewer, c.record), c.status);
    EXPECT_EQ(viewer.nowMs(), kLater) << "the window waited for the key";
    EXPECT_EQ(viewer.status(), told(kJapanese, c.how));
    EXPECT_TRUE(showsLine(viewer.shown(), told(kJapanese, c.how) + told(kJapanese, text::Id::replayPressKey)))
        << viewer.shown();
  }
}

// A session played in English replays in English, and its end is told in English.
TEST(WindowReplay, TheEnglishEditionTellsTheEndInEnglish) {
  ScratchDir data;
  storage::DataDirectory writable{data.path.string(), false, {}, {}};
  TimedPlayer player;
  playIntoTheDatabaseAndClose(player);
  ASSERT_EQ(playSession(player, 1, {data.file("records").string(), {}}, writable, kEnglish, false), 0);
  const std::vector<std::string> names = recordNames(data.file("records"));
  ASSERT_EQ(names.size(), 1u);
  TimedPlayer viewer;
  viewer.keyAt(kLater, screen::Key::Space);
  EXPECT_EQ(replaySession(viewer, data.file("records/" + names.front()).string()), 0);
  EXPECT_EQ(viewer.status(), told(kEnglish, text::Id::replayAsRecorded));
  EXPECT_TRUE(
      showsLine(viewer.shown(), told(kEnglish, text::Id::replayAsRecorded) + told(kEnglish, text::Id::replayPressKey)))
      << viewer.shown();
}

// A key pressed to skip a pause just as the replay ends does not close the window; one a second later does.
TEST(WindowReplay, AKeyJustAfterTheEndIsNotTakenForTheClosingOne) {
  TimedPlayer viewer;
  std::int64_t t = 0;
  for (; t < 20'000; t += 100) viewer.keyAt(t, screen::Key::Space);  // skipping every pause, past the end
  viewer.keyAt(kLater, screen::Key::Space);
  EXPECT_EQ(replaySession(viewer, kRecords + "descriptions.record"), 0);
  EXPECT_EQ(viewer.status(), told(kJapanese, text::Id::replayAsRecorded));
  EXPECT_LT(viewer.nowMs(), kLater) << "a key well after the notice closed it";
  EXPECT_GE(viewer.nowMs(), 1000) << "not the keys within a second of it";
}

TEST(WindowReplay, ClosingTheWindowEndsItWithoutANotice) {
  TimedPlayer viewer;
  viewer.at(100, {screen::InputEvent::Kind::Quit});
  EXPECT_EQ(replaySession(viewer, kRecords + "descriptions.record"), 0);
  EXPECT_LT(viewer.nowMs(), 1000);
  EXPECT_EQ(viewer.status(), "");
}

}  // namespace
}  // namespace kestra::app
