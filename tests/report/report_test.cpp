// kestra-report on a session of three battles of slot J (37 British ships
// against 21 German), everything left to the computer: the CSV of each battle
// agrees with the end-of-battle list the game itself showed, and the page
// holds the scenario, the charts and the tables.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "battle/engine/ship_table.hpp"
#include "game.hpp"
#include "record/recording_platform.hpp"
#include "record/session_files.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scratch_dir.hpp"

namespace kestra::test {
namespace {

constexpr int kBattles = 3;
constexpr std::uint32_t kSeed = 11;

// The colours of the end-of-battle list: the status table's rule.
constexpr int kOffMapColour = 1, kSunkColour = 2, kDamagedColour = 6, kIntactColour = 5;

struct EndList {
  std::map<std::pair<int, int>, int> colour;  // (side, ship) -> text colour of its entry
};

// Where ship i of a side stands in the end-of-battle list of a battle of more than 23 ships a side.
std::pair<int, int> listCell(int side, int i) { return {40 * side + 20 * (i / 24), i - 23 * (i / 24)}; }

std::vector<std::string> splitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) fields.push_back(std::exchange(field, ""));
    else field += c;
  }
  fields.push_back(field);
  return fields;
}

struct Session {
  ScratchDir data, out;
  std::vector<EndList> endLists;
  std::array<int, 2> shipCount{};

  Session() {
    EXPECT_EQ(storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", data.path.string()).added, 8);
    screen::ScriptedPlatform player;
    for (auto [x, y] : {std::pair{300, 190},
                        {142, 276},
                        {320, 200},
                        {320, 200},
                        {320, 207},
                        {50, 128},
                        {406, 361},
                        {354, 106},
                        {330, 61},
                        {354, 106},
                        {330, 61}})
      player.pushClick(x, y);
    Game* running = nullptr;
    for (int battle = 1; battle <= kBattles; ++battle) {
      player.pushAction([&](const screen::Surface& s) {
        EndList list;
        for (int side = 0; side < 2; ++side) {
          shipCount[side] = running->battle.sides[side].shipCount;
          for (int i = 1; i <= shipCount[side]; ++i) {
            auto [column, row] = listCell(side, i);
            list.colour[{side, i}] = s.cell(column + 4, row).colour;  // the first cell of the name
          }
        }
        endLists.push_back(list);
      });
      player.pushClick(battle < kBattles ? 470 : 540, 8);  // REPLAY ? YES, and NO after the last
    }
    std::ostringstream text;
    text << record::recordHeader(kSeed, record::slotFilesIn(data.path.string()));
    record::RecordingPlatform recorder(player, text);
    auto game = std::make_unique<Game>(recorder);
    running = game.get();
    game->seed = kSeed;
    game->workingDirectory = data.path.string();
    try {
      shell::startProgram(*game);
    } catch (const screen::ScriptExhausted&) {}
    recorder.finish(game->screen.textDump());
    data.write("session.record", text.str());
    std::string command = "'" KESTRA_REPORT "' '" + data.file("session.record").string() + "' --out '" +
                          out.path.string() + "' > /dev/null";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
};

TEST(Report, EachBattlesCsvAgreesWithTheEndOfBattleList) {
  Session session;
  ASSERT_EQ(session.endLists.size(), static_cast<size_t>(kBattles));
  for (int battle = 1; battle <= kBattles; ++battle) {
    SCOPED_TRACE(battle);
    std::istringstream csv(session.out.read("battle-" + std::to_string(battle) + ".csv"));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line,
              "turn,event,side,ship,name,target_ship,target_name,hit_value,hit_roll,hit,armour_roll,effect,"
              "by_ship,by_name");
    // Each ship's state from its rows: a sinking or leaving is final, a damage lowers intact to damaged.
    std::map<std::pair<int, int>, int> expected;
    int hits = 0, sinkings = 0;
    while (std::getline(csv, line)) {
      auto f = splitCsvLine(line);
      ASSERT_EQ(f.size(), 14u) << line;
      int side = f[2] == "BLUE" ? 0 : 1, ship = std::stoi(f[3]);
      if (f[1] == "salvo") {
        EXPECT_EQ(f[9] == "yes", std::stoi(f[7]) >= std::stoi(f[8])) << "a salvo hits when the dice are not above";
        if (f[9] == "yes") ++hits;
        continue;
      }
      int& state = expected.try_emplace({side, ship}, kIntactColour).first->second;
      if (f[1] == "sunk") {
        EXPECT_NE(state, kSunkColour) << "a ship sinks once";
        state = kSunkColour;
      } else if (f[1] == "left the map") {
        state = kOffMapColour;
      } else if (f[1] == "damaged" && state == kIntactColour) {
        state = kDamagedColour;
      }
    }
    EXPECT_GT(hits, 0);
    const EndList& shown = session.endLists[battle - 1];
    for (int side = 0; side < 2; ++side)
      for (int i = 1; i <= session.shipCount[side]; ++i) {
        SCOPED_TRACE(::testing::Message() << "side " << side << " ship " << i);
        auto found = expected.find({side, i});
        int state = found == expected.end() ? kIntactColour : found->second;
        int colour = shown.colour.at({side, i});
        // A ship sunk off the map is listed as off the map.
        if (colour == kOffMapColour && state == kSunkColour) state = kOffMapColour;
        EXPECT_EQ(colour, state);
        if (colour == kSunkColour) ++sinkings;
      }
    EXPECT_GT(sinkings, 0);
  }
}

TEST(Report, ThePageShowsScenarioChartsTablesAndTheEndList) {
  Session session;
  std::string page = session.out.read("battle-2.html");
  for (const char* part : {"<svg", "Ships afloat", "Total firepower", "id=\"ships-blue\"", "id=\"ships-red\"",
                           "class=\"end-list\"", "全戦闘終了", "1916 - 1920", "イギリス", "ドイツ", "seed</dt><dd>11<",
                           "mode 0: BLUE movement computer", "LION"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
  EXPECT_EQ(page.find("<script"), std::string::npos) << "no scripts";
  EXPECT_EQ(page.find("src="), std::string::npos) << "nothing fetched";
  std::string outside = page;
  for (size_t at; (at = outside.find("http://www.w3.org/2000/svg")) != std::string::npos;) outside.erase(at, 26);
  EXPECT_EQ(outside.find("http"), std::string::npos) << "no addresses but the SVG namespace";
}

}  // namespace
}  // namespace kestra::test
