#include <gtest/gtest.h>

#include "lab/statistics.hpp"

namespace kestra::lab {
namespace {

// Wilson score intervals without continuity correction as published by
// Newcombe (Statistics in Medicine 17, 1998, Table I), and two edge cases
// worked by hand from the formula.
TEST(Statistics, WilsonIntervalsAsPublished) {
  struct Case {
    long successes, trials;
    double low, high;
  } cases[] = {
      {81, 263, 0.2553, 0.3662}, {15, 148, 0.0624, 0.1605}, {0, 20, 0.0, 0.1611},
      {1, 29, 0.0061, 0.1718},   {29, 29, 0.8830, 1.0},     {5, 10, 0.2366, 0.7634},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.successes << "/" << c.trials);
    Interval i = wilsonInterval(c.successes, c.trials);
    EXPECT_NEAR(i.low, c.low, 0.00005);
    EXPECT_NEAR(i.high, c.high, 0.00005);
  }
}

TEST(Statistics, StudentPointsFromTheTableAndBeyond) {
  EXPECT_DOUBLE_EQ(studentT95(1), 12.706);
  EXPECT_DOUBLE_EQ(studentT95(10), 2.228);
  EXPECT_DOUBLE_EQ(studentT95(30), 2.042);
  // Published two-sided 95 % points: 40 degrees 2.021, 120 degrees 1.980.
  EXPECT_NEAR(studentT95(40), 2.021, 0.003);
  EXPECT_NEAR(studentT95(120), 1.980, 0.003);
}

TEST(Statistics, MeanWithStudentInterval) {
  // 1..5: mean 3, standard deviation sqrt(2.5), standard error sqrt(0.5),
  // t with 4 degrees 2.776.
  MeanFigure m = meanWithInterval({1, 2, 3, 4, 5});
  EXPECT_DOUBLE_EQ(m.mean, 3);
  EXPECT_NEAR(m.interval.low, 3 - 2.776 * 0.70711, 1e-4);
  EXPECT_NEAR(m.interval.high, 3 + 2.776 * 0.70711, 1e-4);
  MeanFigure one = meanWithInterval({4});
  EXPECT_EQ(one.interval.low, 4);
  EXPECT_EQ(one.interval.high, 4);
}

TEST(Statistics, EndTurnMedianAndNearestRankPoints) {
  // Twenty turns 1..20: the 5 % point is the first (rank ceil(1.0)), the 95 % point the 19th.
  std::vector<int> turns;
  for (int t = 20; t >= 1; --t) turns.push_back(t);
  TurnFigures f = turnFigures(turns);
  EXPECT_EQ(f.battles, 20);
  EXPECT_DOUBLE_EQ(f.mean, 10.5);
  EXPECT_DOUBLE_EQ(f.median, 10.5);
  EXPECT_EQ(f.low, 1);
  EXPECT_EQ(f.high, 19);
  EXPECT_EQ(f.shortest, 1);
  EXPECT_EQ(f.longest, 20);
  TurnFigures odd = turnFigures({9, 3, 7});
  EXPECT_DOUBLE_EQ(odd.median, 7);
  EXPECT_EQ(odd.low, 3) << "rank ceil(0.15) = 1";
  EXPECT_EQ(odd.high, 9) << "rank ceil(2.85) = 3";
  // Twelve turns 1..12: the 95 % point is rank ceil(11.4) = 12, where rounding would give rank 11.
  std::vector<int> twelve;
  for (int t = 1; t <= 12; ++t) twelve.push_back(t);
  TurnFigures dozen = turnFigures(twelve);
  EXPECT_EQ(dozen.high, 12) << "rank ceil(11.4) = 12, not round(11.4) = 11";
  EXPECT_EQ(dozen.low, 1) << "rank ceil(0.6) = 1";
}

// Three battles of a scenario with one ship a side, worked by hand.
TEST(Statistics, SummaryOfBattles) {
  auto battle = [](BattleEnd end, int turn, ShipOutcome blue, ShipOutcome red) {
    BattleRecord r;
    r.end = end;
    r.endTurn = turn;
    r.ships = {std::vector<ShipOutcome>{blue}, std::vector<ShipOutcome>{red}};
    return r;
  };
  auto ship = [](int status, bool leftMap, int taken, int scored) {
    ShipOutcome s;
    s.status = static_cast<std::int8_t>(status);
    s.offMap = s.leftMap = leftMap;
    s.entered = true;
    s.hitsTaken = static_cast<std::uint16_t>(taken);
    s.hitsScored = static_cast<std::uint16_t>(scored);
    return s;
  };
  ShipOutcome intact = ship(2, false, 1, 2), sunk = ship(0, false, 3, 0);
  ShipOutcome gone = ship(0, true, 0, 1);  // sailed off the map: out, not sunk
  std::vector<BattleRecord> records = {battle(BattleEnd::BlueWins, 10, intact, sunk),
                                       battle(BattleEnd::RedWins, 20, gone, intact),
                                       battle(BattleEnd::Unfinished, 200, intact, intact)};
  Summary s = summarise(records, 0, 3);
  EXPECT_EQ(s.battles, 3);
  EXPECT_EQ(s.ends[0].count, 1);
  EXPECT_EQ(s.ends[1].count, 1);
  EXPECT_EQ(s.ends[3].count, 1);
  EXPECT_EQ(s.endTurn.battles, 2) << "unfinished battles have no end turn";
  EXPECT_DOUBLE_EQ(s.endTurn.mean, 15);
  EXPECT_DOUBLE_EQ(s.shipsSunk[1].mean, 1.0 / 3);
  EXPECT_DOUBLE_EQ(s.shipsSunk[0].mean, 0);
  EXPECT_DOUBLE_EQ(s.shipsLeftMap[0], 1.0 / 3);
  EXPECT_EQ(s.ships[1][0].sunk.count, 1);
  EXPECT_DOUBLE_EQ(s.ships[1][0].hitsTaken, (3 + 1 + 1) / 3.0);
  EXPECT_DOUBLE_EQ(s.ships[0][0].hitsScored, (2 + 1 + 2) / 3.0);
}

}  // namespace
}  // namespace kestra::lab
