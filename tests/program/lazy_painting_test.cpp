// Drawing costs only what is seen: a session plays the same whether its
// surface is shown or never shown, and what a shown surface shows does not
// depend on when its pixels are read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"
#include "support/harness.hpp"

namespace kestra::test {
namespace {

// Enough of a battle to pass every battle screen: map, movement, gunnery, status table.
constexpr int kLastTurn = 3;
struct SessionOver {};

// One pause: how long, in which turn, what the text grid showed and, when
// the pixels were read then, a digest of them.
struct Frame {
  int units = 0;
  int turn = 0;
  std::string text;
  size_t pixelDigest = 0;
};

// Where the session left the game: every ship's record and the next random number.
struct SessionEnd {
  std::vector<engine::ShipRecord> ships;
  double nextRandom = 0;
  int presents = 0;
};

struct Session {
  std::vector<Frame> frames;
  SessionEnd end;
};

size_t digest(const screen::Surface& s) {
  const auto& pixels = s.pixels();
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size()));
}

// Scenario J from the main menu, everything left to the computer, display time 1
// so that every ship drawn pauses; the pixels are read at every `readEvery`-th pause
// (0: never).
Session playSession(const ScratchDir& data, bool shown, int readEvery) {
  Harness h;
  if (!shown) h.game.screen.setNeverShown();
  h.game.workingDirectory = data.path.string();
  h.click(shell::menuButton(1).centre());  // シナリオをプレイする
  h.click(storage::slotButton(storage::slotOfChar('J')).centre());
  h.click(320, 200);
  h.click(320, 200);
  h.click(320, 207);  // control mode 0
  h.click(112, 128);  // display time 1
  h.click(406, 361);  // no kill chances
  for (int side = 0; side < 2; ++side) {
    h.click(354, 106);
    h.click(330, 61);
  }
  Session session;
  std::vector<Frame>& frames = session.frames;
  h.platform.onPause = [&](const screen::Surface& s, int units) {
    if (h.game.battle.turn > kLastTurn) throw SessionOver{};
    Frame frame{units, h.game.battle.turn, s.textDump()};
    if (readEvery > 0 && frames.size() % readEvery == 0) frame.pixelDigest = digest(s);
    frames.push_back(frame);
  };
  EXPECT_THROW(h.run([](Game& g) { shell::startProgram(g); }), SessionOver);
  for (const engine::SideState& side : h.game.battle.sides)
    session.end.ships.insert(session.end.ships.end(), side.ships.begin(), side.ships.end());
  session.end.nextRandom = h.game.random.uniform();
  session.end.presents = h.platform.presentCount();
  return session;
}

class LazyPainting : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", data.path.string()).added, 8);
  }
  ScratchDir data;
};

TEST_F(LazyPainting, ANeverShownSurfacePlaysTheSameSession) {
  Session shown = playSession(data, true, 0);
  Session unseen = playSession(data, false, 0);
  ASSERT_GT(shown.frames.size(), 100u) << "the session reached the battle";
  ASSERT_EQ(shown.frames.size(), unseen.frames.size());
  for (size_t i = 0; i < shown.frames.size(); ++i) {
    ASSERT_EQ(shown.frames[i].units, unseen.frames[i].units) << "pause " << i;
    ASSERT_EQ(shown.frames[i].turn, unseen.frames[i].turn) << "pause " << i;
  }
  EXPECT_TRUE(shown.end.ships == unseen.end.ships) << "every ship ends the same";
  EXPECT_EQ(shown.end.nextRandom, unseen.end.nextRandom);
  EXPECT_EQ(shown.end.presents, unseen.end.presents);
  EXPECT_NE(shown.frames.back().text, unseen.frames.back().text) << "only the shown one prints";
}

TEST_F(LazyPainting, PixelsAreTheSameWhenEverReadAndWhenReadSeldom) {
  constexpr int kSeldom = 7;
  std::vector<Frame> always = playSession(data, true, 1).frames;
  std::vector<Frame> seldom = playSession(data, true, kSeldom).frames;
  ASSERT_EQ(always.size(), seldom.size());
  for (size_t i = 0; i < always.size(); i += kSeldom)
    ASSERT_EQ(always[i].pixelDigest, seldom[i].pixelDigest) << "pause " << i << "\n" << always[i].text;
}

}  // namespace
}  // namespace kestra::test
