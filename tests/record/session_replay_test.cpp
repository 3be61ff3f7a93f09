// A session recorded as a player plays it, in time, then played back from its
// record alone: the same screens, the same files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

#include "battle/engine/ship_table.hpp"
#include "game.hpp"
#include "record/recording_platform.hpp"
#include "record/replay_platform.hpp"
#include "record/session_files.hpp"
#include "record/timed_player.hpp"
#include "screen/png.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"
#include "text/texts.hpp"

namespace kestra::test {
namespace {

using record::Record;
using record::RecordEntry;

constexpr std::uint32_t kSeed = 2718281828u;

// What a session ends on.
struct Outcome {
  std::string text, png;
  std::vector<record::SlotFile> files;
};

Outcome outcomeOf(const Game& game, const std::string& dir) {
  return {game.screen.textDump(), screen::encodePng(game.screen), record::slotFilesIn(dir)};
}

void runUntilExhausted(Game& game) {
  try {
    shell::startProgram(game);
  } catch (const screen::ScriptExhausted&) {}
}

// Slot J, everything left to the computer at display time 1; F1 during the
// battle sets display time 2; NO at "REPLAY ?"; then the scenario
// descriptions, whose prompt blinks while the player waits.
void playJutland(TimedPlayer& player) {
  std::int64_t t = 0;
  auto click = [&](int x, int y) { player.clickAt(t += 700, x, y); };
  const shell::Point play = shell::menuButton(1).centre();
  click(play.x, play.y);  // シナリオをプレイする
  const shell::Point slotJ = storage::slotButton(storage::slotOfChar('J')).centre();
  click(slotJ.x, slotJ.y);
  click(320, 200);  // BLUE's fleet list
  click(320, 200);  // RED's
  click(320, 207);  // control mode 0
  click(112, 128);  // display time 1
  click(406, 361);  // no kill chances
  for (int side = 0; side < 2; ++side) {
    click(354, 106);  // the default base hit values
    click(330, 61);   // 選択終了
  }
  player.keyAt(t + 5000, screen::Key::F1);  // during the battle's pauses
  player.clickAt(t + 6000, 170, 128);       // display time 2
  t = 100'000'000;                          // long after the battle's end
  click(540, 8);                            // NO
  click(300, 350);                          // 既製シナリオの説明を見る
  player.at(t + 4000, {screen::InputEvent::Kind::Quit});
}

struct Recorded {
  std::string text;
  Outcome outcome;
};

Recorded recordSession(const ScratchDir& data) {
  TimedPlayer player;
  playJutland(player);
  std::ostringstream out;
  out << record::recordHeader(kSeed, record::slotFilesIn(data.path.string()));
  record::RecordingPlatform recorder(player, out, text::Language::Japanese);
  auto game = std::make_unique<Game>(recorder);
  game->seed = kSeed;
  game->workingDirectory = data.path.string();
  EXPECT_EQ(shell::startProgram(*game), 0) << "the window was closed";
  recorder.finish(game->screen.textDump());
  return {out.str(), outcomeOf(*game, data.path.string())};
}

Record parsed(const std::string& text) {
  auto result = record::parseRecord(text);
  if (auto* error = std::get_if<record::RecordError>(&result)) ADD_FAILURE() << error->line << ": " << error->message;
  return std::get<Record>(result);
}

class SessionReplay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", data.path.string()).added, 8);
    recorded = recordSession(data);
  }
  ScratchDir data;
  Recorded recorded;
};

TEST_F(SessionReplay, ARecordPlaysBackToTheSameScreenAndFiles) {
  Record rec = parsed(recorded.text);
  EXPECT_EQ(rec.seed, kSeed);
  EXPECT_EQ(rec.files.size(), 8u) << "the eight built-in scenarios";
  EXPECT_EQ(rec.finalText, recorded.outcome.text);
  EXPECT_NE(rec.finalText.find("シナリオ名"), std::string::npos) << "the session ended in the scenario descriptions";
  EXPECT_NE(recorded.text.find("\nclick 540 8\n"), std::string::npos) << "NO at REPLAY ?";
  EXPECT_NE(recorded.text.find("\nkey F1\n"), std::string::npos);
  EXPECT_NE(recorded.text.find("\ntimeout "), std::string::npos) << "the blinking prompt's waits ran out";
  EXPECT_NE(recorded.text.find("\nnone "), std::string::npos) << "polls found nothing";

  ScratchDir replayDir;
  std::string failed;
  ASSERT_TRUE(record::writeSlotFiles(replayDir.path.string(), rec.files, failed));
  screen::ScriptedPlatform after;
  record::ReplayPlatform replay(rec, after, {.paced = false, .untilEnd = false});
  auto game = std::make_unique<Game>(replay);
  game->seed = rec.seed;
  game->workingDirectory = replayDir.path.string();
  runUntilExhausted(*game);
  EXPECT_TRUE(replay.reachedEnd());
  EXPECT_TRUE(replay.endMatched());
  Outcome again = outcomeOf(*game, replayDir.path.string());
  EXPECT_EQ(again.text, recorded.outcome.text);
  EXPECT_EQ(again.png, recorded.outcome.png);
  ASSERT_EQ(again.files.size(), recorded.outcome.files.size());
  for (size_t i = 0; i < again.files.size(); ++i) EXPECT_EQ(again.files[i].bytes, recorded.outcome.files[i].bytes);
}

TEST_F(SessionReplay, UntilTheEndTheReplayClosesAsTheSessionDid) {
  Record rec = parsed(recorded.text);
  ScratchDir replayDir;
  std::string failed;
  ASSERT_TRUE(record::writeSlotFiles(replayDir.path.string(), rec.files, failed));
  screen::ScriptedPlatform after;
  record::ReplayPlatform replay(rec, after, {.paced = false, .untilEnd = true});
  Game game(replay);
  game.seed = rec.seed;
  game.workingDirectory = replayDir.path.string();
  EXPECT_EQ(shell::startProgram(game), 0);
  EXPECT_TRUE(replay.endMatched());
}

// The first random number of a battle decides which side moves first
// (firstSide = floor(random x 2)), and with both movements ordered by hand
// the first order waits under that side's fleet label. The number comes from
// the generator's first two outputs x1, x2 as (x1 + x2 2^32) 2^-64, so it is
// below one half exactly when x2 is below 2^31: a seed of each kind gives
// battles whose first order is another side's.
std::uint32_t seedWhoseFirstSideIs(int side) {
  for (std::uint32_t seed = 1;; ++seed) {
    std::mt19937 engine(seed);
    engine();
    const std::uint32_t second = static_cast<std::uint32_t>(engine());
    constexpr std::uint32_t kQuarter = 1u << 30, kHalf = 1u << 31;
    // Well away from one half, so that no rounding can matter.
    if (side == engine::kBlue ? second < kQuarter : second >= kHalf + kQuarter) return seed;
  }
}

// Slot A, both movements by hand (control mode 2), display time 1, no kill
// chances, both sides' hit values as they are; the window is closed at the
// first order. Slot A's first fleets have the same allowance, so they act in
// the same step of the first movement cycle, first side first.
std::string recordUpToTheFirstOrder(std::uint32_t seed, const std::string& data) {
  screen::ScriptedPlatform player;
  const shell::Point play = shell::menuButton(1).centre();
  const shell::Point slotA = storage::slotButton(storage::slotOfChar('A')).centre();
  constexpr int kModeTwoY = 192 + 36 * 2 + 15;
  for (auto [x, y] : {std::pair{play.x, play.y},
                      {slotA.x, slotA.y},
                      {320, 200},
                      {320, 200},
                      {320, kModeTwoY},
                      {112, 128},
                      {406, 361},
                      {354, 106},
                      {330, 61},
                      {354, 106},
                      {330, 61}})
    player.pushClick(x, y);
  player.pushEvent({screen::InputEvent::Kind::Quit});
  std::ostringstream text;
  text << record::recordHeader(seed, record::slotFilesIn(data));
  record::RecordingPlatform recorder(player, text, text::Language::Japanese);
  Game game(recorder);
  game.seed = seed;
  game.workingDirectory = data;
  EXPECT_EQ(shell::startProgram(game), 0);
  recorder.finish(game.screen.textDump());
  return text.str();
}

TEST_F(SessionReplay, AnotherSeedGoesAnotherWayAndIsTold) {
  const std::uint32_t blueFirst = seedWhoseFirstSideIs(engine::kBlue);
  const std::uint32_t redFirst = seedWhoseFirstSideIs(engine::kRed);
  Record rec = parsed(recordUpToTheFirstOrder(blueFirst, data.path.string()));
  // Each session ends on the first side's first order, under its fleet label.
  EXPECT_NE(rec.finalText.find("BLUE  (第 1 艦隊)"), std::string::npos) << rec.finalText;
  const std::string other = parsed(recordUpToTheFirstOrder(redFirst, data.path.string())).finalText;
  EXPECT_NE(other.find("RED   (第 1 艦隊)"), std::string::npos) << other;

  auto replayWith = [&](std::uint32_t seed) {
    ScratchDir replayDir;
    std::string failed;
    EXPECT_TRUE(record::writeSlotFiles(replayDir.path.string(), rec.files, failed));
    screen::ScriptedPlatform after;
    record::ReplayPlatform replay(rec, after, {});
    Game game(replay);
    game.seed = seed;
    game.workingDirectory = replayDir.path.string();
    try {
      runUntilExhausted(game);
      replay.checkEnd(game.screen);
      return std::string(replay.endMatched() ? "the same end" : "another end");
    } catch (const record::ReplayDiverged& diverged) {
      return "went another way at line " + std::to_string(diverged.line);
    }
  };
  EXPECT_EQ(replayWith(blueFirst), "the same end");
  EXPECT_NE(replayWith(redFirst), "the same end");
}

// kestra-report tells it too, and reports nothing of a battle that never
// happened. It is built with the tools (KESTRA_TOOLS), not in the sanitizer build.
#ifdef KESTRA_REPORT
TEST_F(SessionReplay, AReportOfAnotherSeedIsToldAndWritesNothing) {
  const std::uint32_t blueFirst = seedWhoseFirstSideIs(engine::kBlue);
  const std::uint32_t redFirst = seedWhoseFirstSideIs(engine::kRed);
  std::string edited = recordUpToTheFirstOrder(blueFirst, data.path.string());
  const std::string seedLine = "seed " + std::to_string(blueFirst) + "\n";
  edited.replace(edited.find(seedLine), seedLine.size(), "seed " + std::to_string(redFirst) + "\n");
  ScratchDir work;
  work.write("edited.record", edited);
  std::string command = "cd '" + work.path.string() +
                        "' && timeout 120 '" KESTRA_REPORT "' edited.record --out out > /dev/null 2> err.log";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(work.read("err.log").find("nothing is reported"), std::string::npos) << work.read("err.log");
  EXPECT_FALSE(std::filesystem::exists(work.file("out")));
}
#endif

TEST(Recording, RunsOfNothingAreOneLine) {
  TimedPlayer player;
  player.clickAt(50, 1, 2);
  std::ostringstream out;
  record::RecordingPlatform recorder(player, out, text::Language::Japanese);
  screen::Surface s;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(recorder.pollEvent());
  EXPECT_FALSE(recorder.waitEvent(s, 10));
  EXPECT_FALSE(recorder.waitEvent(s, 10));
  EXPECT_TRUE(recorder.waitEvent(s, 100));
  EXPECT_EQ(out.str(), "none 5\ntimeout 2\nclick 1 2\n");
}

// A recorded session in the page keeps its files in the page's store, and its
// status line reaches the window; a replay's files are its own copies.
TEST(Recording, FilesAndTheStatusLineReachThePlatformBehind) {
  screen::ScriptedPlatform player;
  std::ostringstream out;
  record::RecordingPlatform recorder(player, out, text::Language::Japanese);
  recorder.filesChanged();
  recorder.showStatus("RED to move");
  EXPECT_EQ(player.filesChangedCount(), 1);
  EXPECT_EQ(player.status(), "RED to move");
  EXPECT_EQ(out.str(), "") << "neither is input: the record holds nothing of them";

  // A record that can no longer be written (a full disk): the status line says so, once.
  out.setstate(std::ios::badbit);
  player.pushClick(1, 2);
  screen::Surface surface;
  recorder.waitEvent(surface, std::nullopt);
  EXPECT_EQ(player.status(), text::get(text::Language::Japanese, text::Id::recordingStopped));

  Record rec;
  screen::ScriptedPlatform viewer;
  record::ReplayPlatform replay(rec, viewer, {});
  replay.filesChanged();
  replay.showStatus("BLUE to move");
  EXPECT_EQ(viewer.filesChangedCount(), 0) << "the replay's files are not the player's";
  EXPECT_EQ(viewer.status(), "BLUE to move");
}

// In the English edition the status line says it in English.
TEST(Recording, TheEnglishEditionSaysInEnglishThatTheRecordCannotBeWritten) {
  screen::ScriptedPlatform player;
  std::ostringstream out;
  record::RecordingPlatform recorder(player, out, text::Language::English);
  out.setstate(std::ios::badbit);
  player.pushClick(1, 2);
  screen::Surface surface;
  recorder.waitEvent(surface, std::nullopt);
  EXPECT_EQ(player.status(), text::get(text::Language::English, text::Id::recordingStopped));
}

// Closing the window is heard while the game is busy on the record's polls.
TEST(PacedReplay, ClosingIsHeardWhileTheGameIsBusy) {
  Record rec;
  rec.entries = {{RecordEntry::Kind::Nothing, {}, 1'000'000, 4}};
  TimedPlayer viewer;
  viewer.at(0, {screen::InputEvent::Kind::Quit});
  record::ReplayPlatform replay(rec, viewer, {.paced = true});
  auto event = replay.pollEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, screen::InputEvent::Kind::Quit);
}

// A wait without a time limit ends only with an event: a record that has one
// find nothing was written by no session.
TEST(Replay, AWaitWithoutALimitThatFoundNothingIsRefused) {
  Record rec;
  rec.entries = {{RecordEntry::Kind::Nothing, {}, 2147483647, 4}};
  screen::ScriptedPlatform after;
  record::ReplayPlatform replay(rec, after, {});
  screen::Surface s;
  EXPECT_FALSE(replay.pollEvent()) << "a poll may find nothing";
  try {
    replay.waitEvent(s, std::nullopt);
    FAIL() << "a wait without a time limit took nothing";
  } catch (const record::ImpossibleRecord& impossible) {
    EXPECT_EQ(impossible.line, 4);
  }
}

// The viewer of a window replay: a key cuts a pause short, closing ends it.
TEST(PacedReplay, AKeySkipsThePauseAndClosingEndsTheReplay) {
  Record rec;
  rec.entries = {{RecordEntry::Kind::Nothing, {}, 3, 7}};
  TimedPlayer viewer;
  viewer.keyAt(200, screen::Key::Space);
  viewer.at(10'000, {screen::InputEvent::Kind::Quit});
  record::ReplayPlatform replay(rec, viewer, {.paced = true});
  screen::Surface s;
  replay.pause(s, 100);  // a second
  EXPECT_EQ(viewer.nowMs(), 200) << "the key ended the pause";
  EXPECT_EQ(replay.nowMs(), 1000) << "the game's own clock took the whole pause";
  EXPECT_FALSE(replay.pollEvent());
  replay.pause(s, 2000);  // twenty seconds: the window is closed after ten
  auto event = replay.pollEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, screen::InputEvent::Kind::Quit);
}

TEST(Replay, ACallTheRecordDoesNotHoldThereIsADivergence) {
  Record rec;
  rec.entries = {{RecordEntry::Kind::Timeout, {}, 1, 12}};
  screen::ScriptedPlatform after;
  record::ReplayPlatform replay(rec, after, {});
  try {
    replay.pollEvent();
    FAIL() << "a poll where the record has a timed wait";
  } catch (const record::ReplayDiverged& diverged) {
    EXPECT_EQ(diverged.line, 12);
  }
}

}  // namespace
}  // namespace kestra::test
