// The whole builder from the era screen to the completion prompts.
#include "builder/builder.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "builder_fixture.hpp"
#include "support/harness.hpp"

namespace kestra::builder {
namespace {

using testing::BuilderHarness;
using testing::classBox;
using testing::countBox;
using testing::headingBox;
using testing::kDeployYes;
using testing::kNamingNo;
using testing::kQuestionNo;
using testing::kQuestionYes;
using testing::mapCellPoint;
using testing::nationBox;
using testing::Point;
using testing::sisterBox;
using testing::turnBox;

// Era 2; BLUE all 日本, two ships of 加賀(2); RED mixed, three ships: one
// フランス COURBET, then two イタリア ANDREADORIA joining its fleet.
std::vector<Point> scenarioClicks() {
  return {
      {300, 240},  // era 2
      kQuestionYes,
      nationBox(1),
      countBox(2),
      kQuestionNo,
      countBox(3),
      // BLUE: database ratings, 加賀 x2 from turn 3 at (11,10) heading east
      kQuestionNo,
      classBox(6),
      sisterBox(2),
      turnBox(3),
      kNamingNo,
      mapCellPoint(11, 10),
      headingBox(4),
      kDeployYes,
      // RED: database ratings, COURBET from turn 5 at (61,20) heading west
      kQuestionNo,
      nationBox(5),
      classBox(6),
      sisterBox(1),
      turnBox(5),
      kNamingNo,
      mapCellPoint(61, 20),
      headingBox(1),
      kDeployYes,
      // then ANDREADORIA x2, not a flagship, class names
      nationBox(6),
      classBox(10),
      sisterBox(2),
      kNamingNo,
      kNamingNo,
  };
}

TEST(RunBuilder, BuildsBothNaviesThenGoesOnToTheCompletionPrompts) {
  BuilderHarness h;
  for (Point p : scenarioClicks()) h.press(p);
  EXPECT_TRUE(h.run(runBuilder)) << "waits in the completion prompts";
  const engine::BattleState& b = h.game.battle;
  EXPECT_EQ(b.era, 2);
  EXPECT_EQ(b.maxShips, 3);
  EXPECT_EQ(b.sides[0].sideNation, 1);
  EXPECT_EQ(b.sides[0].scenarioShipCount, 2);
  EXPECT_EQ(b.sides[1].scenarioShipCount, 3);
  EXPECT_TRUE(h.game.builder.mixedNations[1]);
  EXPECT_EQ(b.sides[0].shipName[2], "土佐");
  EXPECT_EQ(b.sides[0].ships[2].x, 9);
  EXPECT_EQ(b.sides[0].ships[2].fleetCode, 102);
  EXPECT_EQ(b.sides[0].ships[1].firepower, 6);
  const auto& red = b.sides[1];
  EXPECT_EQ(red.ships[1].fleetCode, 101) << "RED counts its fleets from 1 again";
  EXPECT_EQ(red.ships[1].nation, 5);
  EXPECT_EQ(red.shipName[1], "COURBET");
  EXPECT_EQ(red.ships[2].fleetCode, 102);
  EXPECT_EQ(red.ships[3].fleetCode, 103);
  EXPECT_EQ(red.ships[2].nation, 6);
  EXPECT_EQ(red.ships[3].nation, 6);
  EXPECT_EQ(red.shipName[3], "CAIODUILIO");
  EXPECT_EQ(red.ships[3].entryTurn, 5);
  EXPECT_EQ(red.ships[3].x, 65);
  EXPECT_EQ(red.ships[3].heading, engine::Heading::A);
  EXPECT_EQ(red.ships[3].movement, 3) << "era 2 keeps ANDREADORIA's base movement";
}

TEST(RunBuilder, ASecondSmallerBuildLeavesNoShipsOfTheFirstAboveItsCount) {
  BuilderHarness h;
  auto& red = h.game.battle.sides[1];
  for (int ship = 1; ship <= 10; ++ship) {
    red.ships[ship] = {.fleetCode = 100 + ship, .firepower = 5, .x = 30, .y = 5, .status = 2};
    red.shipName[ship] = "OLD";
  }
  for (Point p : scenarioClicks()) h.press(p);
  EXPECT_TRUE(h.run(runBuilder));
  for (int ship = 4; ship <= 10; ++ship) {
    EXPECT_EQ(red.ships[ship].fleetCode, 0) << ship;
    EXPECT_EQ(red.ships[ship].firepower, 0) << ship;
    EXPECT_EQ(red.ships[ship].status, 0) << ship;
    EXPECT_EQ(red.shipName[ship], "") << ship;
  }
}

}  // namespace
}  // namespace kestra::builder
