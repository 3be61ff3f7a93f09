/*
 * Runs whole movement phases, and followerAction on its own, and checks who moves in which step,
 * where columns end up and what is left on the screen. MoveLog hooks the platform's pause callback
 * and compares ships with their last known state, which turns redraws into an ordered list of
 * moves. Allowances and links come from startTurn and Scene::add, so tests change fleetMoves,
 * movesLeft or turnsMade only after startTurn. Glyphs are checked by counting pixels in an 8 by 8
 * box: a D glyph has 30 and an E glyph 31.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine/movement.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "movement_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using movement_test::Scene;
using test::countPixels;

// One ship's change as seen at a pause. The defaulted comparison lets whole vectors be compared
// with EXPECT_EQ, and the stream operator makes a mismatch readable.
struct Move {
  int step;
  int side;
  int ship;
  bool operator==(const Move&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Move& m) {
  return os << "{step " << m.step << ", side " << m.side << ", ship " << m.ship << "}";
}

// Records, at every drawing pause, which ships have moved since the last one
// and in which step: a moved ship is redrawn, and the redraw pauses.
struct MoveLog {
  std::vector<Move> moves;
  // Indexed by side, then by ship number; slot 0 is filled too, so the 1-based ship numbers fit
  // without an offset.
  std::vector<Cell> last[2];
  std::vector<Heading> lastHeading[2];

  // Takes the starting positions and installs the hook. Call it once, after the ships are placed
  // and the turn has started: a second call would append to the lists and shift their indexes. The
  // hook keeps pointers to this log and the scene, so both must stay in place while the phase
  // runs.
  void watch(Scene& s) {
    // Scene sets the display time to 0, which means no pauses, and without pauses the hook would
    // record nothing.
    s.g.shell.displayTime = 1;
    for (int side : {kBlue, kRed}) {
      for (int i = 0; i <= s.g.battle.sides[side].shipCount; ++i) {
        last[side].push_back(cellOf(s.ship(side, i)));
        lastHeading[side].push_back(s.ship(side, i).heading);
      }
    }
    s.h.platform.onPause = [this, &s](const screen::Surface&, int) {
      for (int side : {kBlue, kRed}) {
        for (int i = 1; i < int(last[side].size()); ++i) {
          const ShipRecord& r = s.ship(side, i);
          // The heading is compared as well, because a turn leaves the ship on its cell. A ship
          // that turned and stepped between two pauses would give a single entry.
          if (cellOf(r) == last[side][i] && r.heading == lastHeading[side][i]) continue;
          moves.push_back({s.g.battle.step, side, i});
          // Moving the reference on keeps the next pause from logging the same move again.
          last[side][i] = cellOf(r);
          lastHeading[side][i] = r.heading;
        }
      }
    };
  }
};

TEST(MovementPhase, FleetsActWhenTheStepReachesTheirAllowance) {
  Scene s;
  s.add(kBlue, 1, 10, 15, 4, 3);            // 1: fleet 1, allowance 3
  s.add(kBlue, 2, 20, 17, 4, 1);            // 2: fleet 2, allowance 1
  s.add(kBlue, 2, 16, 17, 4, 3);            // 3: its follower, a gap ahead of it
  s.add(kRed, 1, 70, 15, 1).entryTurn = 9;  // RED's fleet never acts: every cycle has 7 steps
  ASSERT_TRUE(s.startTurn());
  MoveLog log;
  log.watch(s);
  bool labelSeen = false;
  // Keep the log's hook and call it from the new one; replacing it outright would leave the log
  // empty.
  auto record = s.h.platform.onPause;
  s.h.platform.onPause = [&](const screen::Surface& screen, int units) {
    if (!labelSeen) {
      labelSeen = true;  // the first redraw: fleet 2's leader in step 1
      EXPECT_TRUE(s.h.showsText(55, 14, "移動力残り 1   進路  D", screen::kTextYellow));
      EXPECT_TRUE(s.h.showsText(55, 11, "BLUE  (第 2 艦隊)", screen::kTextCyan));
    }
    record(screen, units);
  };
  EXPECT_TRUE(s.runToEnd(runMovementPhase));
  // Fleet 2 has allowance 1 and waits for step 1, while fleet 1 acts at 3, then 2, then 1 as its
  // allowance shrinks. Ship 3 starts at x 16 behind a leader that goes from 20 to 22, so it needs
  // a second step, taken at step 0 of the next cycle, to reach 20.
  const std::vector<Move> expected = {
      {1, kBlue, 2}, {1, kBlue, 3}, {3, kBlue, 1},  // cycle 1
      {0, kBlue, 3}, {2, kBlue, 1},                 // cycle 2: fleet 2 only closes up
      {1, kBlue, 1},                                // cycle 3
  };
  EXPECT_EQ(log.moves, expected);
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 0);
  EXPECT_EQ(s.fleet(kBlue, 2).fleetMoves, 0);
  EXPECT_EQ(cellOf(s.ship(kBlue, 3)), (Cell{20, 17}));
  // stepForward raises this flag, so it has to be down again when the phase ends.
  EXPECT_FALSE(s.g.battle.movedInCycle);
}

TEST(MovementPhase, TheFirstSideMovesFirstInEveryStep) {
  for (int first : {kBlue, kRed}) {
    SCOPED_TRACE(first);
    Scene s;
    s.add(kBlue, 1, 10, 15, 4, 1);
    s.add(kRed, 1, 70, 15, 1, 1);
    // The scripted random number picks the side: 0.2 gives BLUE and 0.7 gives RED. Both fleets
    // have allowance 1, so they meet in step 1 and only the side order separates them.
    ASSERT_TRUE(s.startTurn(first == kBlue ? 0.2 : 0.7));
    MoveLog log;
    log.watch(s);
    bool redLabelSeen = false;
    auto record = s.h.platform.onPause;
    s.h.platform.onPause = [&](const screen::Surface& screen, int units) {
      // RED's label can be checked only at a redraw of RED's own move, which shows by its ship
      // having left x 70.
      if (s.ship(kRed, 1).x != 70 && !redLabelSeen) {
        redLabelSeen = true;
        EXPECT_TRUE(s.h.showsText(55, 11, "RED   (第 1 艦隊)", screen::kTextRed));
        EXPECT_TRUE(s.h.showsText(55, 14, "移動力残り 1   進路  A", screen::kTextYellow));
      }
      record(screen, units);
    };
    EXPECT_TRUE(s.runToEnd(runMovementPhase));
    // 1 - first is the other side, since the two side constants are 0 and 1.
    std::vector<Move> expected = {{1, first, 1}, {1, 1 - first, 1}};
    EXPECT_EQ(log.moves, expected);
    EXPECT_TRUE(redLabelSeen);
  }
}

TEST(MovementPhase, AStoppedFleetClosesUpOnceACycleAtStepZero) {
  Scene s;
  s.add(kBlue, 1, 30, 11, 4);
  s.add(kBlue, 1, 24, 11, 4);  // two cells to close up
  s.add(kRed, 1, 70, 15, 1);
  ASSERT_TRUE(s.startTurn());
  // startTurn hands out the allowances, so the stop has to be set after it. The follower still has
  // its own moves and closes from x 24 to 28, one cell in each cycle.
  s.fleet(kBlue, 1).fleetMoves = 0;
  s.fleet(kRed, 1).fleetMoves = 0;
  MoveLog log;
  log.watch(s);
  EXPECT_TRUE(s.runToEnd(runMovementPhase));
  // Every fleet has acted after step 0, so each cycle ends there.
  const std::vector<Move> expected = {{0, kBlue, 2}, {0, kBlue, 2}};
  EXPECT_EQ(log.moves, expected);
  EXPECT_EQ(cellOf(s.ship(kBlue, 2)), (Cell{28, 11}));
}

TEST(MovementPhase, AColumnOfThreeWheelsWhereItsLeaderTurned) {
  Scene s;
  s.g.battle.controlMode = 1;
  s.add(kBlue, 1, 30, 10, 4, 2);
  s.add(kBlue, 1, 28, 10, 4, 2);
  s.add(kBlue, 1, 26, 10, 4, 2);
  s.add(kRed, 1, 70, 15, 1).entryTurn = 9;
  ASSERT_TRUE(s.startTurn());
  s.h.click(580, 360);  // right: the successor has the leader's heading, no question
  s.h.click(540, 330);  // forward
  EXPECT_TRUE(s.runToEnd(runMovementPhase));
  struct Expect {
    Cell cell;
    // The leader spends one move on the turn and one on the step to (31,11). Ship 2 steps from
    // (28,10) to (30,10), where the leader turned, and turns there, which uses both its moves and
    // counts in turnsMade. Ship 3 only steps and keeps one move. The leader's own turn is not
    // counted in turnsMade.
    int heading, movesLeft, turnsMade;
  } expected[] = {{}, {{31, 11}, 5, 0, 0}, {{30, 10}, 5, 0, 1}, {{28, 10}, 4, 1, 0}};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cellOf(s.ship(kBlue, i)), expected[i].cell);
    EXPECT_EQ(headingNumber(s.ship(kBlue, i).heading), expected[i].heading);
    EXPECT_EQ(s.ship(kBlue, i).movesLeft, expected[i].movesLeft);
    EXPECT_EQ(s.ship(kBlue, i).turnsMade, expected[i].turnsMade);
  }
  // Each ship shown where it ended, in its status colour: E, E and D glyphs.
  const screen::Surface& screen = s.g.screen;
  // Cell (31,11) has its pixel origin at (155,146), and the glyph box starts one pixel further
  // right and down.
  EXPECT_EQ(countPixels(screen, 156, 147, 163, 154, screen::kDrawingBlue), 31);
  EXPECT_EQ(countPixels(screen, 151, 135, 158, 142, screen::kDrawingBlue), 31);
  EXPECT_EQ(countPixels(screen, 141, 135, 148, 142, screen::kDrawingBlue), 30);
}

TEST(MovementPhase, FollowersCloseUpBehindAStoppedLeader) {
  Scene s;
  s.g.battle.controlMode = 1;
  s.add(kBlue, 1, 30, 11, 4, 2);
  s.add(kBlue, 1, 22, 11, 4, 3);
  s.add(kBlue, 1, 18, 11, 4, 2);
  s.add(kRed, 1, 70, 15, 1).entryTurn = 9;
  ASSERT_TRUE(s.startTurn());
  s.h.click(540, 390);  // stop before moving: asked
  s.h.click(430, 370);  // YES
  EXPECT_TRUE(s.runToEnd(runMovementPhase));
  EXPECT_EQ(cellOf(s.ship(kBlue, 1)), (Cell{30, 11}));
  // From x 22 to 28 is three steps, exactly the allowance of ship 2. Ship 3 has two moves and gets
  // from 18 to 22, short of its place at 26.
  EXPECT_EQ(cellOf(s.ship(kBlue, 2)), (Cell{28, 11}));  // directly behind its predecessor
  EXPECT_EQ(s.ship(kBlue, 2).movesLeft, 0);
  EXPECT_EQ(cellOf(s.ship(kBlue, 3)), (Cell{22, 11}));  // out of moves
  EXPECT_EQ(s.ship(kBlue, 3).movesLeft, 0);
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 0);
}

TEST(MovementPhase, AFollowerClosesUpOverAWreck) {
  Scene s;
  s.add(kBlue, 1, 30, 10, 4);
  s.add(kBlue, 1, 26, 10, 4).status = 0;  // the wreck, a gap ahead of it
  s.add(kBlue, 1, 24, 10, 4);
  s.add(kRed, 1, 70, 15, 1).entryTurn = 9;
  ASSERT_TRUE(s.startTurn());
  s.fleet(kBlue, 1).fleetMoves = 0;  // the leader has stopped
  EXPECT_TRUE(s.runToEnd(runMovementPhase));
  const ShipRecord& wreck = s.ship(kBlue, 2);
  const ShipRecord& follower = s.ship(kBlue, 3);
  // The wreck sailed on behind the leader; the live ship then took its place.
  EXPECT_EQ(cellOf(wreck), (Cell{28, 10}));
  // Four moves left after one step means the wreck began the phase with 5, more than its own
  // movement of 3.
  EXPECT_EQ(wreck.movesLeft, 4);
  EXPECT_TRUE(wreck.dropped);
  EXPECT_EQ(cellOf(follower), (Cell{28, 10}));
  // Dropping the wreck joins its neighbours directly, so ship 3 now follows ship 1.
  EXPECT_EQ(follower.prevShip, 1);
  EXPECT_EQ(s.ship(kBlue, 1).nextShip, 3);
  EXPECT_EQ(countPixels(s.g.screen, 141, 135, 148, 142, screen::kDrawingBlue), 30);
  EXPECT_EQ(countPixels(s.g.screen, 141, 135, 148, 142, screen::kDrawingYellow), 0);
  // A dropped ship is no longer drawn.
  s.g.random.script({0.0});
  // Moving the live ship away leaves the wreck alone on (28,10), so a wreck that was still drawn
  // would show up. turnStart is called directly because startTurn would reset the turn counter to
  // 0.
  s.ship(kBlue, 3).x = 20;
  ASSERT_TRUE(turnStart(s.g));
  EXPECT_EQ(countPixels(s.g.screen, 141, 135, 148, 142, screen::kDrawingYellow), 0);
}

TEST(FollowerAction, ASecondCourseChangeStopsTheFleet) {
  for (int turnsBefore : {0, 1}) {
    SCOPED_TRACE(turnsBefore);
    Scene s;
    s.add(kBlue, 1, 31, 12, 5);
    s.add(kBlue, 1, 30, 11, 4);  // its predecessor on its right-hand ray
    s.add(kRed, 1, 70, 15, 1);
    ASSERT_TRUE(s.startTurn());
    ShipRecord& r = s.ship(kBlue, 2);
    r.turnsMade = turnsBefore;
    followerAction(s.g, kBlue, 2);
    // The count goes up even when the turn is refused. The first change brings the ship to E and
    // costs one of its 3 moves; the second leaves it on D, takes its remaining moves and stops the
    // whole fleet.
    EXPECT_EQ(r.turnsMade, turnsBefore + 1);
    EXPECT_EQ(cellOf(r), (Cell{30, 11}));
    if (turnsBefore == 0) {
      EXPECT_EQ(r.heading, Heading::E);
      EXPECT_EQ(r.movesLeft, 2);
      EXPECT_TRUE(r.movedThisTurn);
      EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 3);
    } else {
      EXPECT_EQ(r.heading, Heading::D);
      EXPECT_EQ(r.movesLeft, 0);
      EXPECT_FALSE(r.movedThisTurn);
      EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 0);
      EXPECT_EQ(s.fleet(kBlue, 1).fleetTurnState, FleetTurnState::Stopped);
    }
    EXPECT_EQ(countPixels(s.g.screen, 151, 147, 158, 154, screen::kDrawingBlue), turnsBefore == 0 ? 31 : 30);
  }
}

TEST(FollowerAction, ShipsThatDoNothing) {
  // Ship 2 stands two steps behind its leader, so there is a gap it could close; each row gives
  // one reason not to. A sunk ship at the tail stays put because no live ship of its own fleet
  // follows it.
  struct Case {
    const char* name;
    int status, dropped, movesLeft;
    bool liveShipBehind;
  } cases[] = {
      {"dropped", 0, 1, 5, true},
      {"sunk at the tail", 0, 0, 5, false},
      {"no moves left", 2, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.add(kBlue, 1, 30, 11, 4);
    ShipRecord& r = s.add(kBlue, 1, 26, 11, 4);
    s.add(kBlue, 1, 24, 11, 4).status = c.liveShipBehind ? 2 : 0;
    s.add(kBlue, 2, 20, 11, 4);  // a live ship of another fleet does not count
    s.add(kRed, 1, 70, 15, 1);
    ASSERT_TRUE(s.startTurn());
    r.status = c.status;
    r.dropped = c.dropped;
    r.movesLeft = c.movesLeft;
    // The green block and the X would be wiped by the erase and by the clearing of row 17, so
    // their survival shows that the action returned before either.
    s.g.screen.fillBox(131, 147, 138, 154, screen::kDrawingGreen);  // something where the ship stands: not erased
    s.g.screen.printAt(51, 17, screen::kTextWhite, "X");
    followerAction(s.g, kBlue, 2);
    EXPECT_EQ(cellOf(r), (Cell{26, 11}));
    EXPECT_EQ(countPixels(s.g.screen, 131, 147, 138, 154, screen::kDrawingGreen), 64);
    EXPECT_EQ(s.h.textAt(51, 17, 1), "X");
  }
}

TEST(FollowerAction, ClearsTheRowBelowThePromptAndRedraws) {
  Scene s;
  s.add(kBlue, 1, 30, 11, 4);
  s.add(kBlue, 1, 26, 11, 4);
  s.add(kRed, 1, 70, 15, 1);
  ASSERT_TRUE(s.startTurn());
  s.g.screen.printAt(50, 17, screen::kTextWhite, std::string(30, 'X'));
  followerAction(s.g, kBlue, 2);
  EXPECT_EQ(cellOf(s.ship(kBlue, 2)), (Cell{28, 11}));
  // Columns 51 to 78 are cleared; the X at 50 and the one at 79 stay.
  EXPECT_EQ(s.g.screen.textRow(17).substr(50), "X" + std::string(28, ' ') + "X");
  EXPECT_EQ(countPixels(s.g.screen, 131, 147, 138, 154, screen::kDrawingBlack), 64);
  EXPECT_EQ(countPixels(s.g.screen, 141, 147, 148, 154, screen::kDrawingBlue), 30);
}

// Both sides' full fleets, all automatic, for a few turns without pauses.
TEST(MovementPhase, FortySixAgainstFortySixRunsHeadless) {
  Scene s;
  // Columns of four give twelve fleets, the last with two ships. The sides face each other on rows
  // 3 to 25, with movement from 2 to 5.
  for (int i = 1; i <= 46; ++i) {
    int fleet = (i - 1) / 4 + 1, position = (i - 1) % 4;
    s.add(kBlue, fleet, 20 - 2 * position, 2 * fleet + 1, 4, 2 + i % 4);
    s.add(kRed, fleet, 60 + 2 * position, 2 * fleet + 1, 1, 2 + (i + 1) % 4);
  }
  s.g.random.seed(7);
  for (int turn = 1; turn <= 4; ++turn) {
    SCOPED_TRACE(turn);
    s.g.random.script({});
    Cell before[2][47];
    for (int side : {kBlue, kRed})
      for (int i = 1; i <= 46; ++i) before[side][i] = cellOf(s.ship(side, i));
    ASSERT_TRUE(turnStart(s.g));
    // No click is queued, so a phase that waited for the player would fail here.
    EXPECT_TRUE(s.runToEnd(runMovementPhase));
    int moved = 0;
    for (int side : {kBlue, kRed}) {
      for (int i = 1; i <= 46; ++i) {
        const ShipRecord& r = s.ship(side, i);
        if (cellOf(r) != before[side][i]) ++moved;
        EXPECT_GE(r.movesLeft, 0);
        // A step adds at most 2 to the track distance and a turn adds nothing, so twice the
        // movement is the upper limit.
        EXPECT_LE(trackDistance(before[side][i], cellOf(r)), 2 * r.movement);
      }
      for (int f = 1; f <= 12; ++f) EXPECT_GE(s.fleet(side, f).fleetMoves, 0);
    }
    EXPECT_GT(moved, 0);
    endOfMovementPhase(s.g);
  }
}

}  // namespace
}  // namespace kestra::engine
