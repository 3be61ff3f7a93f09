// kestra-report on a session of three battles of slot J (37 British ships
// against 21 German), everything left to the computer: the CSV of each battle
// agrees with the end-of-battle list the game itself showed, and the page
// holds the scenario, the outcome, the charts and the tables. And a session
// closed in the middle of a battle: its table agrees with its events.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "battle/engine/ship_table.hpp"
#include "recorded_session.hpp"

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

struct Session {
  ScratchDir data, out;
  std::vector<EndList> endLists;
  std::array<int, 2> shipCount{};

  Session() {
    screen::ScriptedPlatform player;
    for (auto [x, y] : clicksIntoBattle('J')) player.pushClick(x, y);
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
    EXPECT_EQ(recordAndReport(player, kSeed, data, out, [&](Game& game) { running = &game; }), 0);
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

// Each ship's state from its CSV rows: a sinking or leaving is final, a
// damage lowers intact to damaged. By (side, ship); ships without rows are missing.
std::map<std::pair<int, int>, std::string> statesFromEvents(const std::string& csvText) {
  std::map<std::pair<int, int>, std::string> states;
  std::istringstream csv(csvText);
  std::string line;
  std::getline(csv, line);
  while (std::getline(csv, line)) {
    auto f = splitCsvLine(line);
    if (f[1] == "salvo") continue;
    std::string& state = states.try_emplace({f[2] == "BLUE" ? 0 : 1, std::stoi(f[3])}, "intact").first->second;
    if (f[1] == "damaged" && state != "intact") continue;
    state = f[1];
  }
  return states;
}

struct ShipRow {
  std::string status, sunkBy;
};

// The page's ship table of a side: (ship number) -> final status and "sunk by".
std::map<int, ShipRow> shipTable(const std::string& page, const std::string& side) {
  std::map<int, ShipRow> rows;
  std::size_t from = page.find("id=\"ships-" + side + "\"");
  std::string table = page.substr(from, page.find("</table>", from) - from);
  static const std::regex row(
      "<tr><td class=\"n\">(\\d+)</td><td>[^<]*</td>(?:<td class=\"n\">\\d+</td>){3}"
      "<td class=\"[a-z]+\">([^<]*)</td><td>([^<]*)</td></tr>");
  for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it)
    rows[std::stoi((*it)[1])] = {(*it)[2], (*it)[3]};
  return rows;
}

TEST(Report, ThePageShowsScenarioOutcomeChartsTablesAndTheEndList) {
  Session session;
  std::string page = session.out.read("battle-2.html");
  for (const char* part : {"<svg", "Ships afloat", "Total firepower", "id=\"ships-blue\"", "id=\"ships-red\"",
                           "class=\"end-list\"", "全戦闘終了", "1916 - 1920", "イギリス", "ドイツ", "seed</dt><dd>11<",
                           "mode 0: BLUE movement computer", "LION"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
  // The catalogue's title of slot J names the battle.
  EXPECT_NE(page.find("<title>KESTRA battle 2: １９１７年　ジュットランド海戦 (J)</title>"), std::string::npos);
  // Axis titles with their units.
  for (const char* axis : {">ships afloat</text>", ">firepower (sum of ratings)</text>", ">turn (at its start)</text>"})
    EXPECT_NE(page.find(axis), std::string::npos) << axis;
  // Every legend stands above every point of its chart's lines, where no line runs.
  static const std::regex chartRe("<svg[^]*?</svg>"),
      legendRe("class=\"legend\" x=\"\\d+\" y=\"(\\d+)\" width=\"\\d+\" height=\"(\\d+)\""),
      pointsRe("points=\"([^\"]*)\""), pointRe("\\d+,(\\d+)");
  int charts = 0;
  for (std::sregex_iterator c(page.begin(), page.end(), chartRe), end; c != end; ++c, ++charts) {
    std::string svg = c->str();
    int legendBottom = 0, highestPoint = 1 << 30;
    for (std::sregex_iterator l(svg.begin(), svg.end(), legendRe); l != end; ++l)
      legendBottom = std::max(legendBottom, std::stoi((*l)[1]) + std::stoi((*l)[2]));
    for (std::sregex_iterator p(svg.begin(), svg.end(), pointsRe); p != end; ++p) {
      std::string points = (*p)[1];
      for (std::sregex_iterator q(points.begin(), points.end(), pointRe); q != end; ++q)
        highestPoint = std::min(highestPoint, std::stoi((*q)[1]));
    }
    EXPECT_GT(legendBottom, 0);
    EXPECT_LT(legendBottom, highestPoint) << "chart " << charts;
  }
  EXPECT_EQ(charts, 2);
  EXPECT_EQ(page.find("<script"), std::string::npos) << "no scripts";
  EXPECT_EQ(page.find("src="), std::string::npos) << "nothing fetched";
  std::string outside = page;
  for (size_t at; (at = outside.find("http://www.w3.org/2000/svg")) != std::string::npos;) outside.erase(at, 26);
  EXPECT_EQ(outside.find("http"), std::string::npos) << "no addresses but the SVG namespace";
}

// The opening line names the side the end-of-battle list leaves afloat, the
// end turn, and each side's ships sunk as the events count them.
TEST(Report, TheOpeningLineSaysWhoWonWhenAndWhatEachSideLost) {
  Session session;
  for (int battle = 1; battle <= kBattles; ++battle) {
    SCOPED_TRACE(battle);
    std::string page = session.out.read("battle-" + std::to_string(battle) + ".html");
    std::array<int, 2> sunk{}, afloat{};
    for (const auto& [key, state] : statesFromEvents(session.out.read("battle-" + std::to_string(battle) + ".csv")))
      sunk[key.first] += state == "sunk";
    for (const auto& [key, colour] : session.endLists[battle - 1].colour)
      afloat[key.first] += colour == kIntactColour || colour == kDamagedColour;
    ASSERT_TRUE(afloat[0] == 0 || afloat[1] == 0) << "a battle the computer fights ends with a side sunk";
    std::smatch end;
    ASSERT_TRUE(std::regex_search(page, end, std::regex("全戦闘終了 TURN (\\d+)")));
    std::string winner = afloat[0] > 0 ? "BLUE won: RED" : "RED won: BLUE";
    std::string opening =
        "<p class=\"outcome\">" + winner + " had no ship afloat at the start of turn " + end[1].str() + ". ";
    EXPECT_NE(page.find(opening), std::string::npos) << page.substr(0, 800);
    for (int side = 0; side < 2; ++side) {
      std::string count = std::string(side ? "RED" : "BLUE") + " lost " +
                          (sunk[side] ? std::to_string(sunk[side]) + " of " : "none of ") +
                          std::to_string(session.shipCount[side]) + " ships";
      EXPECT_NE(page.find(count), std::string::npos) << count;
    }
  }
}

// The player closes the window during turn 4 of slot N, everything left to
// the computer: the battle never reaches its end, and each ship's final
// status is what the battle's events made of it by then.
TEST(Report, ABattleCutShortListsEachShipAsItsEventsLeftIt) {
  constexpr int kQuitTurn = 4;
  ScratchDir data, out;
  QuitsAtTurn player(kQuitTurn);
  for (auto [x, y] : clicksIntoBattle('N')) player.pushClick(x, y);
  ASSERT_EQ(recordAndReport(player, kSeed, data, out, [&](Game& game) { player.game = &game; }), 0);
  std::string page = out.read("battle-1.html");
  EXPECT_NE(page.find("the session ended during turn 4"), std::string::npos);
  EXPECT_NE(page.find("１９０５年　日本海海戦 (N)"), std::string::npos);
  auto states = statesFromEvents(out.read("battle-1.csv"));
  int sunk = 0;
  for (int side = 0; side < 2; ++side) {
    std::map<int, ShipRow> table = shipTable(page, side ? "red" : "blue");
    ASSERT_FALSE(table.empty());
    for (const auto& [ship, row] : table) {
      SCOPED_TRACE(testing::Message() << "side " << side << " ship " << ship);
      auto found = states.find({side, ship});
      std::string expected = found == states.end() ? "intact" : found->second;
      EXPECT_EQ(row.status, expected);
      EXPECT_EQ(row.sunkBy.empty(), expected != "sunk") << "only a sunk ship names who sank it";
      sunk += expected == "sunk";
    }
  }
  EXPECT_GT(sunk, 0) << "the battle must have sunk a ship by then to tell anything";
}

// A session played in English is reported in English: its scenario, nations
// and ships by their English names, the end of the battle as its screen said it.
TEST(Report, ASessionPlayedInEnglishIsReportedInItsNames) {
  ScratchDir data, out;
  QuitsAtTurn player(4);
  for (auto [x, y] : clicksIntoBattle('N')) player.pushClick(x, y);
  ASSERT_EQ(recordAndReport(
                player, kSeed, data, out, [&](Game& game) { player.game = &game; }, "--continuations 0",
                text::Language::English),
            0);
  const std::string page = out.read("battle-1.html");
  for (const char* shown : {"1905 Battle of Tsushima (N)", "MIKASA", "Japan", "Russia"})
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  for (const char* japanese : {"日本海海戦", "三笠", "日本"})
    EXPECT_EQ(page.find(japanese), std::string::npos) << japanese;
}

}  // namespace
}  // namespace kestra::test
