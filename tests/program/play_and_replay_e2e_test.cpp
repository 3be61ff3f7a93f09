// A small scenario file played from the main menu to the end of the battle:
// every order and every target clicked by hand (control mode 4), then
// "REPLAY ?" YES fights it again from its start, and after the second
// "全戦闘終了" NO returns to the menu with the scenario still in memory. The same
// file also plays to its end with everything left to the computer (mode 0).
//
// The clicks come from a driver that looks at the screen each time the game
// waits and answers whatever question stands there, as a player would.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "screen/number_text.hpp"
#include "shell/program.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_picker.hpp"
#include "storage/test_scenarios.hpp"
#include "support/harness.hpp"

namespace kestra::test {
namespace {

// The scenario: era 5; BLUE two Japanese ships in one fleet heading east,
// RED one British ship heading west ten columns ahead of them. BLUE's armour
// and durability are beyond anything RED's guns can do, and RED has no armour
// and durability 1, so the battle ends with RED sunk within a few turns.
struct FileShip {
  const char* name;            // code page 932 bytes
  std::array<int, 12> stored;  // fleetCode..entryTurn, nation
};
constexpr int kEra = 5;
const std::vector<FileShip> kBlue = {
    {"\x92\xb7\x96\xe5", {101, 10, 5, 11, 5, 5, 3, 4, 20, 10, 1, 1}},  // 長門
    {"\x97\xa4\x89\x9c", {102, 10, 5, 11, 5, 5, 3, 4, 18, 10, 1, 1}},  // 陸奥
};
const std::vector<FileShip> kRed = {
    {"HOOD", {101, 1, 0, 0, 0, 0, 2, 1, 30, 10, 1, 3}},
};

std::string scenarioFile() {
  // Ship counts, era, nations.
  std::vector<std::string> lines = {" 2 ", " 1 ", screen::numberText(kEra), " 1 ", " 3 "};
  for (const auto* side : {&kBlue, &kRed})
    for (size_t i = 0; i < 46; ++i) {
      lines.push_back(i < side->size() ? (*side)[i].name : "");
      for (int k = 0; k < 12; ++k) lines.push_back(screen::numberText(i < side->size() ? (*side)[i].stored[k] : 0));
    }
  return joinLines(lines);
}
constexpr int kSlot = 0;  // "1-KESTRA.DAT"

struct Stuck {
  std::string screen;
};

// What the driver saw and did.
struct Record {
  int orderPanels[2] = {0, 0};  // per side
  int confirmations = 0;
  int targetQuestions[2] = {0, 0};  // per firing side
  int fleetLists = 0;
  int statusWaits = 0;
  int battleEnds = 0;
  int lastGunneryTurn = 0;
  bool replayQuestion = false;
  bool panelAgainAfterNo = false;
};

class Driver : public screen::ScriptedPlatform {
 public:
  Driver(int controlMode, int endsBeforeMenu) : controlMode_(controlMode), endsBeforeMenu_(endsBeforeMenu) {}

  Record record;
  const Game* game = nullptr;
  // Called at each "全戦闘終了" (numbered from 1), and at the first wait of the
  // battle a replay starts.
  std::function<void(const screen::Surface&, int end)> atBattleEnd;
  std::function<void(const screen::Surface&)> atReplayStart;

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& s, std::optional<int>) override {
    present(s);
    if (++events_ > 20000) throw Stuck{"too many events:\n" + s.textDump()};
    // The turn of the gunnery phase on the screen, kept for the end's turn counter.
    if (cellsMatch(s, 68, 0, "砲撃フェイズ", screen::kTextYellow)) record.lastGunneryTurn = game->battle.turn;
    if (replayStarting_) {
      replayStarting_ = false;
      if (atReplayStart) atReplayStart(s);
    }
    auto [x, y] = respond(s);
    return screen::InputEvent{screen::InputEvent::Kind::LeftPress, x, y};
  }

 private:
  using Click = std::pair<int, int>;

  Click respond(const screen::Surface& s) {
    if (cellsMatch(s, 20, 8, "同じシナリオでもう一度しますか ?", screen::kTextYellow)) {
      record.replayQuestion = true;
      throw screen::ScriptExhausted{};
    }
    if (cellsMatch(s, 11, 0, "全戦闘終了", screen::kTextGreen) &&
        cellsMatch(s, 45, 0, "REPLAY ?", screen::kTextWhite)) {
      ++record.battleEnds;
      if (atBattleEnd) atBattleEnd(s, record.battleEnds);
      if (record.battleEnds < endsBeforeMenu_) {
        replayStarting_ = true;
        return {472, 9};  // YES
      }
      return {544, 9};  // NO
    }
    if (cellsMatch(s, 30, 10, "シナリオをプレイする", screen::kTextYellow) &&
        cellsMatch(s, 33, 13, "シナリオを作る", screen::kTextYellow)) {
      const shell::Point play = shell::menuButton(1).centre();
      return {play.x, play.y};
    }
    if (cellsMatch(s, 32, 6, "シナリオ名は ?", screen::kTextWhite)) {
      const shell::Point at = storage::slotButton(kSlot).centre();
      return {at.x, at.y};
    }
    if (Click c; clickPrompt(s, c)) return c;
    if (cellsMatch(s, 28, 2, "操作はどれにしますか ?", screen::kTextWhite)) return {320, 192 + 36 * controlMode_ + 15};
    if (cellsMatch(s, 30, 11, "現在 ", screen::kTextYellow)) return {28 + 60 * 9 + 20, 128};  // display time 9
    if (cellsMatch(s, 19, 14, "攻撃目標選択画面に撃破可能性も表示しますか ?", screen::kTextWhite)) return {254, 361};
    if (cellsMatch(s, 10, 5, "よろしいですか ?", screen::kTextWhite) &&
        cellsMatch(s, 30, 2, "基本命中値 は ", screen::kTextWhite))
      return {354, 106};
    if (cellsMatch(s, 20, 7, "基本命中値 は ", screen::kTextYellow)) return {330, 61};  // 選択終了
    if (cellsMatch(s, 55, 19, "それでも回頭しますか ?", screen::kTextWhite) ||
        cellsMatch(s, 55, 19, "それでも停止しますか ?", screen::kTextWhite)) {
      // The very first question is answered NO: the same leader's panel must come back.
      if (++record.confirmations == 1) {
        fleetAfterNo_ = s.textRow(11);
        return {584, 391};
      }
      return {474, 391};  // YES
    }
    if (orderPanel(s)) {
      if (!fleetAfterNo_.empty()) {
        record.panelAgainAfterNo = s.textRow(11) == fleetAfterNo_;
        fleetAfterNo_.clear();
      }
      bool red = cellsMatch(s, 55, 11, "RED   (第", screen::kTextRed);
      ++record.orderPanels[red ? 1 : 0];
      // Every fleet stops at once in turn 1, which the game asks to confirm,
      // since its leader has not moved; in later turns it goes forward once, then stops.
      if (game->battle.turn == 1) return {540, 390};
      std::string key = std::to_string(record.battleEnds) + "|" + s.textRow(0) + "|" + s.textRow(11);
      return movedOnce_.insert(key).second ? Click{540, 330} : Click{540, 390};
    }
    if (s.textRow(0).find("番艦の目標は ?") != std::string::npos) return target(s);
    throw Stuck{s.textDump()};
  }

  // The blinking prompt of a display wait, at one of its places.
  bool clickPrompt(const screen::Surface& s, Click& c) {
    struct Place {
      int column, row;
    };
    for (Place p : {Place{59, 0}, Place{61, 23}, Place{21, 23}, Place{35, 0}}) {
      if (!cellsMatch(s, p.column, p.row, "Click Left Button", screen::kTextGreen)) continue;
      if (cellsMatch(s, 0, 0, "所属艦隊 艦名 砲撃 貫通 耐久 舷側 甲板 移動 登場ターン", screen::kTextYellow))
        ++record.fleetLists;
      if (cellsMatch(s, 11, 0, "砲撃 貫通 耐久 舷側 甲板 移動", screen::kTextYellow)) ++record.statusWaits;
      c = {320, 216};
      return true;
    }
    return false;
  }

  static bool orderPanel(const screen::Surface& s) {
    return s.at(460, 316) == screen::kDrawingWhite && s.at(461, 317) == screen::kDrawingGrey &&
           s.at(460, 376) == screen::kDrawingWhite && s.at(461, 377) == screen::kDrawingGrey &&
           s.at(620, 403) == screen::kDrawingWhite;
  }

  // The first highlighted entry of the enemy list.
  Click target(const screen::Surface& s) {
    bool blue = cellsMatch(s, 28, 0, "B", screen::kTextCyan);
    if (!blue && !cellsMatch(s, 28, 0, "R", screen::kTextRed)) throw Stuck{"no side letter:\n" + s.textDump()};
    ++record.targetQuestions[blue ? 0 : 1];
    int enemy = blue ? 1 : 0;
    for (int t = 1; t <= 23; ++t)
      if (s.at(320 * enemy + 15, 18 * t) == screen::kDrawingWhite &&
          s.at(320 * enemy + 16, 18 * t + 1) == screen::kDrawingGrey)
        return {320 * enemy + 80, 18 * t + 9};
    throw Stuck{"no enemy in reach highlighted:\n" + s.textDump()};
  }

  int controlMode_;
  int endsBeforeMenu_;
  int events_ = 0;
  bool replayStarting_ = false;
  std::set<std::string> movedOnce_;
  std::string fleetAfterNo_;
};

// Every ship as the file gives it, alive and intact unless told, no salvos.
void expectStartState(const Game& g, bool redSunk) {
  for (int side = 0; side < 2; ++side) {
    const auto& ships = side == 0 ? kBlue : kRed;
    for (size_t i = 0; i < ships.size(); ++i) {
      SCOPED_TRACE(std::string(side ? "RED " : "BLUE ") + std::to_string(i + 1));
      const auto& ship = g.battle.sides[side].ships[i + 1];
      const auto& file = ships[i].stored;
      EXPECT_EQ(ship.firepower, file[1]);
      EXPECT_EQ(ship.movement, file[6]);
      EXPECT_EQ(engine::headingNumber(ship.heading), file[7]);
      EXPECT_EQ(ship.x, file[8]);
      EXPECT_EQ(ship.y, file[9]);
      EXPECT_EQ(g.battle.sides[side].gunState[i + 1].salvosFired, 0);
      EXPECT_EQ(g.battle.sides[side].gunState[i + 1].target, 0);
      if (!redSunk) {
        EXPECT_EQ(ship.status, 2);
      } else if (side == 1) {
        EXPECT_EQ(ship.status, 0);
      }
    }
  }
}

struct Session {
  std::unique_ptr<Driver> driver;
  std::unique_ptr<Game> game;
};

// Plays from start-up until the driver stops; fails with the screen when the
// driver met a screen it does not know.
void play(Session& run, const ScratchDir& data) {
  run.game = std::make_unique<Game>(*run.driver);
  run.game->workingDirectory = data.path.string();
  Driver& d = *run.driver;
  Game& g = *run.game;
  d.game = &g;
  d.onPause = [&](const screen::Surface&, int) {
    if (g.battle.turn > 60) throw Stuck{"the battle is still going at turn 61"};
  };
  try {
    shell::startProgram(g);
    FAIL() << "the program ended";
  } catch (const screen::ScriptExhausted&) {
  } catch (const Stuck& stuck) {
    FAIL() << "no answer for this screen:\n" << stuck.screen;
  }
  EXPECT_FALSE(g.shell.halted);
}

TEST(PlayAndReplay, AllManualBattleReplayedThenBackToTheMenu) {
  ScratchDir data;
  data.write("1-KESTRA.DAT", scenarioFile());
  Session run{std::make_unique<Driver>(4, 2), nullptr};
  Driver& d = *run.driver;
  d.atBattleEnd = [&](const screen::Surface& s, int end) {
    SCOPED_TRACE("全戦闘終了 " + std::to_string(end));
    const Game& g = *run.game;
    // The end comes at the start of the turn after the last one fought.
    EXPECT_TRUE(cellsMatch(s, 26, 0, "TURN  " + screen::numberText(d.record.lastGunneryTurn + 1), screen::kTextYellow));
    EXPECT_EQ(g.battle.turn, 0);
    // Back at the start, RED sunk; the function key stays enabled until NO.
    expectStartState(g, true);
    EXPECT_GT(g.battle.sides[0].ships[1].status, 0);
    EXPECT_GT(g.battle.sides[0].ships[2].status, 0);
    EXPECT_TRUE(g.shell.functionKeyEnabled);
  };
  int replayStarts = 0;
  d.atReplayStart = [&](const screen::Surface& s) {
    ++replayStarts;
    const Game& g = *run.game;
    EXPECT_EQ(g.battle.turn, 1);
    EXPECT_TRUE(cellsMatch(s, 55, 0, "TURN   1    移動フェイズ", screen::kTextYellow));
    expectStartState(g, false);
    // On the map at their start cells: glyphs in the side's intact colour, or
    // the highlight of the leader now asked for its order.
    for (int side = 0; side < 2; ++side)
      for (int i = 1; i <= g.battle.sides[side].shipCount; ++i) {
        const auto& ship = g.battle.sides[side].ships[i];
        int colour = s.at(5 * ship.x + 4, 12 * ship.y + 18);
        EXPECT_TRUE(colour == (side == 0 ? 3 : 5) || colour == 9) << side << " " << i << " colour " << colour;
      }
  };
  play(run, data);

  const Record& r = d.record;
  EXPECT_EQ(r.fleetLists, 2);
  EXPECT_EQ(r.battleEnds, 2);
  EXPECT_EQ(replayStarts, 1);
  EXPECT_GT(r.orderPanels[0], 0);
  EXPECT_GT(r.orderPanels[1], 0);
  EXPECT_GT(r.targetQuestions[0], 0);
  EXPECT_GT(r.targetQuestions[1], 0);
  // In turn 1 of each battle each side's fleet stops before moving: asked
  // each time, and once more after the first NO.
  EXPECT_EQ(r.confirmations, 5);
  EXPECT_TRUE(r.panelAgainAfterNo);
  EXPECT_GE(r.statusWaits, 2 * 2) << "a status table every turn, and once more at each end";
  EXPECT_TRUE(r.replayQuestion) << "シナリオをプレイする did not offer the scenario in memory";
  // The scenario is still the file's, ready to be fought again.
  const Game& g = *run.game;
  EXPECT_FALSE(g.shell.functionKeyEnabled);
  expectStartState(g, true);
  EXPECT_EQ(g.battle.sides[1].scenarioShipCount, 1);
  EXPECT_EQ(g.battle.sides[0].scenarioShipCount, 2);
}

TEST(PlayAndReplay, ComputerAgainstComputerPlaysToTheEnd) {
  ScratchDir data;
  data.write("1-KESTRA.DAT", scenarioFile());
  Session run{std::make_unique<Driver>(0, 1), nullptr};
  Driver& d = *run.driver;
  d.atBattleEnd = [&](const screen::Surface& s, int) {
    EXPECT_TRUE(cellsMatch(s, 26, 0, "TURN  " + screen::numberText(d.record.lastGunneryTurn + 1), screen::kTextYellow));
    expectStartState(*run.game, true);
  };
  play(run, data);
  const Record& r = d.record;
  EXPECT_EQ(r.battleEnds, 1);
  // Nothing is asked of the player in the battle itself.
  EXPECT_EQ(r.orderPanels[0] + r.orderPanels[1], 0);
  EXPECT_EQ(r.targetQuestions[0] + r.targetQuestions[1], 0);
  EXPECT_EQ(r.confirmations, 0);
  EXPECT_GT(r.statusWaits, 0);
  EXPECT_TRUE(r.replayQuestion);
}

}  // namespace
}  // namespace kestra::test
