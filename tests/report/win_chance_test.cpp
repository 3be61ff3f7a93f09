// Win chances in kestra-report: a Jutland battle the computer fought for
// both sides, continued from every turn start. The battle's last turn start,
// which found a side without ships, is decided; its first agrees with the
// laboratory's balance of the scenario; the figures do not depend on the
// number of threads. And the turning points name what happened in them.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "recorded_session.hpp"
#include "report/win_chance.hpp"

namespace kestra::test {
namespace {

constexpr std::uint32_t kSeed = 11;
constexpr int kContinuations = 32;

struct ChanceRow {
  int turn = 0;
  std::array<double, 3> share{}, low{}, high{};  // BLUE wins, RED wins, draw
};

std::vector<ChanceRow> chanceRows(const std::string& csvText) {
  std::vector<ChanceRow> rows;
  std::istringstream csv(csvText);
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line.rfind("turn,continuations,blue_wins,blue_wins_low,blue_wins_high,red_wins,", 0), 0u) << line;
  while (std::getline(csv, line)) {
    auto f = splitCsvLine(line);
    ChanceRow row;
    row.turn = std::stoi(f[0]);
    EXPECT_EQ(std::stoi(f[1]), kContinuations);
    for (int o = 0; o < 3; ++o) {
      row.share[o] = std::stod(f[2 + 3 * o]);
      row.low[o] = std::stod(f[3 + 3 * o]);
      row.high[o] = std::stod(f[4 + 3 * o]);
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(WinChance, DecidedAtTheEndAsTheLabAtTheStartAndTheSameOnAnyThreads) {
  ScratchDir data, one, eight, lab;
  screen::ScriptedPlatform player;
  for (auto [x, y] : clicksIntoBattle('J')) player.pushClick(x, y);
  player.pushClick(540, 8);  // REPLAY ? NO
  std::string continuations = "--continuations " + std::to_string(kContinuations);
  ASSERT_EQ(recordAndReport(player, kSeed, data, one, {}, continuations + " --jobs 1 --language en"), 0);
  ASSERT_EQ(
      report(data.file("session.record").string(), eight.path.string(), continuations + " --jobs 8 --language en"), 0);
  EXPECT_EQ(one.read("battle-1-win-chance.csv"), eight.read("battle-1-win-chance.csv"));
  EXPECT_EQ(one.read("battle-1.html"), eight.read("battle-1.html"));

  std::vector<ChanceRow> rows = chanceRows(one.read("battle-1-win-chance.csv"));
  ASSERT_GE(rows.size(), 2u);
  std::string page = one.read("battle-1.html");
  std::smatch end;
  ASSERT_TRUE(std::regex_search(page, end, std::regex("全戦闘終了 TURN (\\d+)")));
  EXPECT_EQ(rows.front().turn, 1);
  EXPECT_EQ(rows.back().turn, std::stoi(end[1])) << "a row for every turn start, the last the one that ended it";
  // The last turn start found one side without ships: its chance is certain.
  int winner = page.find("BLUE won:") != std::string::npos ? 0 : 1;
  EXPECT_EQ(rows.back().share[winner], 1.0);
  EXPECT_EQ(rows.back().share[1 - winner], 0.0);
  EXPECT_EQ(rows.back().share[2], 0.0);

  // Turn 1 against the laboratory's balance of slot J, as many battles.
  std::string command = "'" KESTRA_LAB "' --dir '" KESTRA_BUILT_SCENARIOS "' --no-progress --runs " +
                        std::to_string(kContinuations) + " --json '" + lab.file("j.json").string() + "' J > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string json = lab.read("j.json");
  for (auto [o, name] : {std::pair{0, "BLUE wins"}, std::pair{1, "RED wins"}}) {
    SCOPED_TRACE(name);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        json, m,
        std::regex(std::string("\"") + name +
                   "\": \\{\"count\": \\d+, \"rate\": ([0-9.e-]+), \"low\": ([0-9.e-]+), \"high\": ([0-9.e-]+)")));
    double labRate = std::stod(m[1]), labLow = std::stod(m[2]), labHigh = std::stod(m[3]);
    EXPECT_GE(labRate, rows.front().low[o]);
    EXPECT_LE(labRate, rows.front().high[o]);
    EXPECT_GE(rows.front().share[o], labLow - 1e-4);
    EXPECT_LE(rows.front().share[o], labHigh + 1e-4);
  }

  // The chart: a line and a band for each of BLUE, RED and the draw.
  std::size_t chart = page.find("<h2>Who was winning</h2>");
  ASSERT_NE(chart, std::string::npos);
  std::string svg = page.substr(chart, page.find("</svg>", chart) - chart);
  auto count = [&](const std::string& what) {
    int n = 0;
    for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<polyline"), 3);
  EXPECT_EQ(count("class=\"band\""), 3);
}

// A battle of one ship a side whose second turn sank RED's ship: the
// chances moved in turn 2, and the turning point says what happened then.
TEST(WinChance, TurningPointsNameTheShipsSunkInThem) {
  report::BattleLog log;
  log.reportLanguage = text::Language::English;
  log.ships[0].push_back({0, 1, 101, "三笠"});
  log.ships[1].push_back({1, 1, 101, "SUVAROV"});
  log.ships[1].push_back({1, 2, 102, "OSLYABYA"});
  log.rows.push_back(report::StatusRow{2, {1, 1, engine::StatusChange::Sunk, 1}});
  log.rows.push_back(report::StatusRow{2, {1, 2, engine::StatusChange::Damaged, 1}});
  log.rows.push_back(report::StatusRow{3, {1, 2, engine::StatusChange::LeftMap, 0}});
  auto chances = [](int turn, double blue, double red) {
    report::TurnChances t;
    t.turn = turn;
    t.continuations = 100;
    t.chances[report::kBlueWinsChance].share = blue;
    t.chances[report::kRedWinsChance].share = red;
    t.chances[report::kDrawChance].share = 1 - blue - red;
    return t;
  };
  // Turn 1 moves the chances by 0.05, turn 2 by 0.4, turn 3 by 0.05: only turn 2 by a tenth or more.
  std::vector<report::TurnChances> byTurn = {chances(1, 0.45, 0.55), chances(2, 0.5, 0.5), chances(3, 0.9, 0.1),
                                             chances(4, 0.95, 0.05)};
  std::vector<report::TurningPoint> points = report::turningPoints(log, byTurn);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].turn, 2);
  EXPECT_DOUBLE_EQ(points[0].moved, 0.4);
  EXPECT_EQ(points[0].events, (std::vector<std::string>{"RED SUVAROV sunk by 三笠", "1 damaged"}));
}

}  // namespace
}  // namespace kestra::test
