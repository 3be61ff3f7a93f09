#include <gtest/gtest.h>

#include <vector>

#include "battle/engine/movement.hpp"
#include "movement_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using movement_test::Scene;

// The follower rule written out per heading: the cell straight ahead, the
// step of the right-hand and left-hand rays (k = 1..3 times it), and the two
// successor headings that make the ship wait.
struct HeadingRow {
  int heading;
  Cell ahead;
  Cell rightRay;
  Cell leftRay;
  int waitFor[2];
};

const HeadingRow kRows[] = {
    {1, {-2, 0}, {-1, -1}, {-1, +1}, {3, 5}}, {2, {-1, -1}, {+1, -1}, {-2, 0}, {4, 6}},
    {3, {+1, -1}, {+2, 0}, {-1, -1}, {1, 5}}, {4, {+2, 0}, {+1, +1}, {+1, -1}, {2, 6}},
    {5, {+1, +1}, {-1, +1}, {+2, 0}, {1, 3}}, {6, {-1, +1}, {-2, 0}, {+1, +1}, {2, 4}},
};

constexpr Cell kSelf{40, 15};

Cell offset(Cell d, int k = 1) { return {kSelf.x + k * d.x, kSelf.y + k * d.y}; }

struct Case {
  Cell predecessor;
  int successorHeading;
  FollowAction expected;
  const char* why;
};

std::vector<Case> casesFor(const HeadingRow& row) {
  int h = row.heading;
  Cell behind = offset(row.ahead, -1);
  std::vector<Case> cases;
  // Straight ahead wins over everything else, even a successor to wait for.
  cases.push_back({offset(row.ahead), row.waitFor[0], FollowAction::Stay, "ahead"});
  for (int k = 1; k <= 3; ++k) {
    cases.push_back({offset(row.rightRay, k), h, FollowAction::TurnRight, "right ray"});
    cases.push_back({offset(row.leftRay, k), h, FollowAction::TurnLeft, "left ray"});
    // The rays are looked at before the successor.
    cases.push_back({offset(row.rightRay, k), row.waitFor[1], FollowAction::TurnRight, "right ray, waiting successor"});
    cases.push_back({offset(row.leftRay, k), row.waitFor[0], FollowAction::TurnLeft, "left ray, waiting successor"});
  }
  // Four steps out is off the rays.
  cases.push_back({offset(row.rightRay, 4), h, FollowAction::Forward, "right ray, k = 4"});
  cases.push_back({offset(row.leftRay, 4), h, FollowAction::Forward, "left ray, k = 4"});
  // Two cells ahead is not straight ahead.
  cases.push_back({offset(row.ahead, 2), h, FollowAction::Forward, "two ahead"});
  for (int wait : row.waitFor) cases.push_back({behind, wait, FollowAction::Stay, "successor two steps off"});
  // The successor on the ship's own course, one step off, opposite, or an
  // empty entry (heading 0): forward.
  for (int other = 0; other <= 6; ++other) {
    if (other == row.waitFor[0] || other == row.waitFor[1]) continue;
    cases.push_back({behind, other, FollowAction::Forward, "otherwise"});
  }
  return cases;
}

TEST(FollowPredecessor, EveryRuleForEveryHeading) {
  for (const HeadingRow& row : kRows) {
    for (const Case& c : casesFor(row)) {
      SCOPED_TRACE(::testing::Message() << "heading " << row.heading << ", " << c.why << ", P (" << c.predecessor.x
                                        << "," << c.predecessor.y << "), successor " << c.successorHeading);
      EXPECT_EQ(
          followPredecessor(kSelf, headingOfNumber(row.heading), c.predecessor, headingOfNumber(c.successorHeading)),
          c.expected);
    }
  }
}

TEST(FollowPredecessor, LooksAtTheLinkedShipsWhateverTheirFleet) {
  Scene s;
  s.add(kBlue, 1, 30, 11, 4);     // 1
  s.add(kBlue, 1, 20, 11, 4);     // 2: the ship this one really follows
  s.add(kBlue, 1, 26, 11, 4);     // 3
  s.add(kBlue, 2, 10, 11, 6);     // 4: first ship of the next fleet, two steps off heading 4
  s.ship(kBlue, 3).prevShip = 1;  // relinked past ship 2
  // Predecessor ship 1 at (30,11) is not ahead of (26,11) nor on a ray, and
  // the next fleet's first ship is two steps off: the last ship waits.
  EXPECT_EQ(followPredecessor(s.g, kBlue, 3), FollowAction::Stay);
  s.ship(kBlue, 4).heading = Heading::D;
  EXPECT_EQ(followPredecessor(s.g, kBlue, 3), FollowAction::Forward);
  s.ship(kBlue, 3).prevShip = 2;  // ship 2 two cells behind: not on any ray of heading 4
  EXPECT_EQ(followPredecessor(s.g, kBlue, 3), FollowAction::Forward);
  s.ship(kBlue, 2).x = 28;
  EXPECT_EQ(followPredecessor(s.g, kBlue, 3), FollowAction::Stay);
}

TEST(FollowPredecessor, TheSpareEntryAfterShip46MatchesNoSuccessorRule) {
  Scene s;
  for (int i = 1; i <= 46; ++i) s.add(kRed, 1, 41, 10, 2);
  s.ship(kRed, 45).x = 60;  // neither ahead of ship 46 nor on one of its rays
  s.ship(kRed, 45).y = 20;
  ASSERT_EQ(s.ship(kRed, 46).nextShip, 47);
  // Entry 47 has heading 0, which is not two steps from heading 2 either way round.
  EXPECT_EQ(followPredecessor(s.g, kRed, 46), FollowAction::Forward);
}

}  // namespace
}  // namespace kestra::engine
