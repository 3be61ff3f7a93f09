/*
 * Tests how a player's orders become moves. playerLeaderAction highlights the leader, shows the
 * prompt and panel and waits for a click; a turn may pass through confirmTurn and a stop through
 * confirmStop, and answering NO leads back to the panel. Clicks and snapshots are queued before
 * the routine runs and are used in order, so a snapshot queued ahead of a click sees the screen as
 * the player would at that moment. runToEnd then also proves that nothing in the queue was left
 * over. The move primitives and the control mode table are tested directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/engine/movement.hpp"
#include "movement_fixture.hpp"
#include "support/engine_printers.hpp"

namespace kestra::engine {
namespace {

using movement_test::Scene;
using test::countPixels;

// Both corners are included, hence the + 1 in each direction.
bool allOf(const screen::Surface& s, int x1, int y1, int x2, int y2, int colour) {
  return countPixels(s, x1, y1, x2, y2, colour) == (x2 - x1 + 1) * (y2 - y1 + 1);
}

// The order panel as the game draws it, on a fresh surface.
screen::Surface expectedPanel(bool withTurns) {
  screen::Surface p;
  // Each button is a white outline with a grey fill one pixel inside it. The coordinates are
  // repeated here by hand, so a change of the panel's layout has to be made here as well.
  p.outlineBox(460, 316, 620, 343, screen::kDrawingWhite);
  p.fillBox(461, 317, 619, 342, screen::kDrawingGrey);
  p.scaledText(524, 321, "前進", 1, 1, screen::kDrawingYellow);
  // Without the turns the band from y 346 to 373 stays black, and the other two buttons keep their
  // places.
  if (withTurns) {
    p.outlineBox(460, 346, 539, 373, screen::kDrawingWhite);
    p.fillBox(461, 347, 538, 372, screen::kDrawingGrey);
    p.scaledText(484, 351, "左折", 1, 1, screen::kDrawingYellow);
    p.outlineBox(541, 346, 620, 373, screen::kDrawingWhite);
    p.fillBox(542, 347, 619, 372, screen::kDrawingGrey);
    p.scaledText(565, 351, "右折", 1, 1, screen::kDrawingYellow);
  }
  p.outlineBox(460, 376, 620, 403, screen::kDrawingWhite);
  p.fillBox(461, 377, 619, 402, screen::kDrawingGrey);
  p.scaledText(524, 381, "停止", 1, 1, screen::kDrawingYellow);
  p.scaledText(470, 412, "Click Left Button", 1, 1, screen::kDrawingYellow);
  return p;
}

::testing::AssertionResult showsPanel(const screen::Surface& s, bool withTurns) {
  // Compares the full rectangle, gaps between the buttons included, and reports the first pixel
  // that differs.
  screen::Surface want = expectedPanel(withTurns);
  for (int y = 316; y <= 430; ++y)
    for (int x = 460; x <= 620; ++x)
      if (s.at(x, y) != want.at(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(s.at(x, y));
  return ::testing::AssertionSuccess();
}

std::string textFrom(const screen::Surface& s, int row, int column) { return s.textRow(row).substr(column); }

// A player's BLUE fleet of one ship at (30,11) heading D with allowance 3,
// and a RED ship far away.
struct OneShipFleet : Scene {
  explicit OneShipFleet(int side = kBlue) {
    // Mode 1 gives the player BLUE alone; mode 2 gives him both sides, which is what a RED prompt
    // needs.
    g.battle.controlMode = side == kBlue ? 1 : 2;
    add(kBlue, 1, 30, 11, 4);
    add(kRed, 1, 70, 11, 1);
    startTurn();
  }
  ShipRecord& leader() { return ship(kBlue, 1); }
};

TEST(MovementPrimitives, StepAndTurnsCostOneMoveEach) {
  const Cell steps[7] = {{}, {-2, 0}, {-1, -1}, {+1, -1}, {+2, 0}, {+1, +1}, {-1, +1}};
  for (int heading = 1; heading <= 6; ++heading) {
    SCOPED_TRACE(heading);
    Scene s;
    ShipRecord& r = s.add(kBlue, 1, 0, 1, heading);
    // There is no startTurn in this test, so the moves are set by hand.
    r.movesLeft = 3;
    // Headings 1, 2, 3 and 6 lead off the map from here, and the step is still carried out:
    // checking the edge is left to others.
    stepForward(s.g, kBlue, 1);  // from the map's corner: no edge test
    EXPECT_EQ(cellOf(r), (Cell{steps[heading].x, 1 + steps[heading].y}));
    EXPECT_EQ(r.movesLeft, 2);
    EXPECT_TRUE(s.g.battle.movedInCycle);
  }
  Scene s;
  ShipRecord& r = s.add(kBlue, 1, 30, 11, 1);
  r.movesLeft = 5;
  turnLeft(s.g, kBlue, 1);
  EXPECT_EQ(r.heading, Heading::F);
  turnRight(s.g, kBlue, 1);
  turnRight(s.g, kBlue, 1);
  EXPECT_EQ(r.heading, Heading::B);
  r.heading = Heading::F;
  turnRight(s.g, kBlue, 1);
  EXPECT_EQ(r.heading, Heading::A);
  // Four turns, one left and three right, bring 5 down to 1; the ship has not left its cell.
  EXPECT_EQ(r.movesLeft, 1);
  EXPECT_EQ(cellOf(r), (Cell{30, 11}));
}

TEST(MovementByPlayer, FollowsTheControlMode) {
  // Indexed by control mode. The collision test holds the same two tables, because collisions
  // count only for sides moved by hand.
  const bool blue[5] = {false, true, true, true, true};
  const bool red[5] = {false, false, true, false, true};
  for (int mode = 0; mode <= 4; ++mode) {
    Scene s;
    s.g.battle.controlMode = mode;
    EXPECT_EQ(movesByHand(s.g.battle, kBlue), blue[mode]) << mode;
    EXPECT_EQ(movesByHand(s.g.battle, kRed), red[mode]) << mode;
  }
}

TEST(ControlModes, ANumberOutsideTheTableLeavesBothSidesToTheComputer) {
  // One number below the table, the first one past its end and one far beyond.
  for (int mode : {-1, kControlModes, 1000})
    for (int side : {kBlue, kRed}) {
      SideControl control = sideControl(mode, side);
      EXPECT_FALSE(control.movesByHand || control.firesByHand) << mode << " " << side;
    }
}

TEST(PlayerOrders, HighlightPromptAndPanelThenForward) {
  OneShipFleet s;
  s.g.screen.printAt(50, 17, screen::kTextWhite, std::string(30, 'X'));
  // Runs while the action waits for its click, when highlight, prompt and panel are all on the
  // screen.
  s.h.snapshot([&](const screen::Surface& screen) {
    EXPECT_EQ(countPixels(screen, 151, 147, 158, 154, screen::kDrawingGreen), 30);  // the leader's glyph D in 9
    EXPECT_TRUE(s.h.showsText(53, 16, "BLUE ( 1 )", screen::kTextCyan));
    EXPECT_TRUE(s.h.showsText(65, 16, "移動方向は ?", screen::kTextWhite));
    EXPECT_TRUE(showsPanel(screen, true));
  });
  s.h.click(540, 330);
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
  const screen::Surface& screen = s.g.screen;
  EXPECT_EQ(cellOf(s.leader()), (Cell{32, 11}));
  EXPECT_EQ(s.leader().movesLeft, 2);
  EXPECT_TRUE(s.leader().movedThisTurn);
  // The step is charged twice, to the leader's movesLeft and to the fleet's allowance, and both go
  // from 3 to 2.
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 2);
  EXPECT_TRUE(s.fleet(kBlue, 1).fleetActed);
  EXPECT_EQ(s.fleet(kBlue, 1).fleetTurnState, FleetTurnState::None);
  // Erased at the old cell, redrawn in the status colour at the new one.
  EXPECT_TRUE(allOf(screen, 151, 147, 158, 154, 0));
  EXPECT_EQ(countPixels(screen, 161, 147, 168, 154, screen::kDrawingBlue), 30);
  // Prompt, panel and row 17 from column 51 cleared.
  EXPECT_EQ(textFrom(screen, 16, 53), std::string(27, ' '));
  EXPECT_TRUE(allOf(screen, 460, 316, 620, 430, 0));
  // The X at column 50 and the one at 79 lie outside the cleared stretch.
  EXPECT_EQ(textFrom(screen, 17, 50), "X" + std::string(28, ' ') + "X");
}

TEST(PlayerOrders, RedPromptInRed) {
  OneShipFleet s(kRed);
  // With the fleet's one ship marked as moved, the stop goes through without a question.
  s.ship(kRed, 1).movedThisTurn = true;
  s.h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(s.h.showsText(53, 16, "RED  ( 1 )", screen::kTextRed));
    EXPECT_TRUE(s.h.showsText(65, 16, "移動方向は ?", screen::kTextWhite));
  });
  s.h.click(540, 390);
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kRed, 1); }));
  EXPECT_EQ(s.fleet(kRed, 1).fleetMoves, 0);
}

TEST(PlayerOrders, TheClickPositionAloneGivesTheOrder) {
  // The letters are the outcomes read back from the ship below; E is the stop, not a heading.
  enum Result { F, L, R, E };
  struct Click {
    int x, y;
    // The areas that take a click reach a little beyond the drawn buttons: right still answers at
    // y 375, though its box ends at 373, and the gap at x 540 counts as left.
    Result order;
  } clicks[] = {
      {460, 316, F}, {620, 343, F}, {540, 344, F},  // y 344 lies in the gap below forward
      {470, 345, L}, {540, 360, L}, {460, 373, L},  // x 540 is the gap between the turns
      {541, 346, R}, {620, 375, R}, {600, 374, R},  //
      {460, 376, E}, {620, 403, E}, {500, 390, E},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << "," << c.y << ")");
    OneShipFleet s;
    s.leader().movedThisTurn = true;  // a stop needs no question
    s.h.click(c.x, c.y);
    EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
    const ShipRecord& r = s.leader();
    // The leader starts at x 30 on heading D, so x 32 means forward, C a left turn and E a right
    // turn. If nothing changed, the order was a stop.
    Result got = r.x == 32 ? F : r.heading == Heading::C ? L : r.heading == Heading::E ? R : E;
    EXPECT_EQ(got, c.order);
    // Forward and turns cost one of the three moves, while a stop gives up all that remain.
    EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, c.order == E ? 0 : 2);
    EXPECT_EQ(s.fleet(kBlue, 1).fleetTurnState,
              c.order == L || c.order == R ? FleetTurnState::Turned : FleetTurnState::None);
  }
}

TEST(PlayerOrders, ClicksOutsideThePanelAreIgnored) {
  OneShipFleet s;
  // One pixel outside each edge of the panel, then a point far away. The clicks are used up
  // without effect, and the next one still gives the order.
  for (auto [x, y] : {std::pair{459, 330}, {621, 330}, {500, 315}, {500, 404}, {100, 100}}) s.h.click(x, y);
  s.h.click(500, 330);
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
  EXPECT_EQ(cellOf(s.leader()), (Cell{32, 11}));
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 2);
}

TEST(PlayerOrders, NoFurtherTurnOnceTheLeaderHasTurned) {
  OneShipFleet s;
  s.h.click(580, 360);  // right turn
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
  ASSERT_EQ(s.leader().heading, Heading::E);
  // The fleet's turn state outlasts the call, so both later orders get the panel without turns.
  for (int order = 2; order <= 3; ++order) {
    SCOPED_TRACE(order);
    s.h.snapshot([&](const screen::Surface& screen) {
      EXPECT_TRUE(showsPanel(screen, false));
      EXPECT_TRUE(allOf(screen, 460, 346, 620, 373, 0));
    });
    s.h.click(500, 360);  // on the blanked band: ignored
    s.h.click(600, 360);
    // Neither click on the blank band changed the panel or ended the wait.
    s.h.snapshot([&](const screen::Surface& screen) { EXPECT_TRUE(showsPanel(screen, false)); });
    s.h.click(500, 330);  // forward
    EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
    EXPECT_EQ(s.leader().heading, Heading::E);
  }
  // Two steps on E take (30,11) to (32,13); together with the turn that is the whole allowance of
  // 3.
  EXPECT_EQ(cellOf(s.leader()), (Cell{32, 13}));
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 0);
}

TEST(PlayerOrders, LeaderOffTheMapGetsThePanelOnly) {
  Scene s;
  s.g.battle.controlMode = 1;
  s.add(kBlue, 1, -2, 11, 4);
  s.add(kRed, 1, 70, 11, 1);
  s.startTurn();
  // Pauses have to be switched on here, because the test counts them to find out how often a ship
  // was drawn.
  s.g.shell.displayTime = 4;
  s.h.snapshot([&](const screen::Surface& screen) {
    EXPECT_EQ(countPixels(screen, 0, 0, 639, 431, screen::kDrawingGreen), 0);
    EXPECT_EQ(textFrom(screen, 16, 53), std::string(27, ' '));
    EXPECT_TRUE(showsPanel(screen, true));
  });
  s.h.click(500, 330);
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
  EXPECT_EQ(cellOf(s.ship(kBlue, 1)), (Cell{0, 11}));
  // Only the redraw on the map after the step paused: no highlight was drawn off the map.
  EXPECT_EQ(s.h.platform.pauseCount(), 1);
  // With the allowance used up there is no panel and no wait.
  s.fleet(kBlue, 1).fleetMoves = 0;
  // A clean screen makes sure that a panel drawn by the second call would be noticed.
  s.g.screen.clear();
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
  EXPECT_TRUE(allOf(s.g.screen, 460, 316, 620, 430, 0));
}

// A player's fleet of two: leader heading D at (30,11), the successor behind it.
struct TwoShipFleet : Scene {
  explicit TwoShipFleet(int successorHeading) {
    // RED stays with the computer. The successor stands directly behind the leader, and its
    // heading decides whether a turn raises the question.
    g.battle.controlMode = 1;
    add(kBlue, 1, 30, 11, 4);
    add(kBlue, 1, 28, 11, successorHeading);
    add(kRed, 1, 70, 11, 1);
    startTurn();
  }
};

TEST(ConfirmTurn, AsksOnlyWhenTheSuccessorWouldBeTwoStepsOff) {
  // The leader's heading after the turn is compared with the successor's. Leader 4 turning right
  // comes to 5: a successor on 3 is two steps off and the question appears, one on 4 or 5 is not.
  // The difference wraps round, so leader 1 turning right to 2 is two steps from 6. A sunk
  // successor raises no question.
  struct Case {
    int heading, successorHeading;
    bool successorAlive, sameFleet;
    MoveOrder turn;
    bool asks;
  } cases[] = {
      {4, 3, true, true, MoveOrder::TurnRight, true},  {4, 5, true, true, MoveOrder::TurnRight, false},
      {4, 4, true, true, MoveOrder::TurnRight, false}, {4, 5, true, true, MoveOrder::TurnLeft, true},
      {4, 3, true, true, MoveOrder::TurnLeft, false},  {4, 3, false, true, MoveOrder::TurnRight, false},
      {1, 6, true, true, MoveOrder::TurnRight, true},  {1, 2, true, true, MoveOrder::TurnLeft, true},
      {6, 1, true, true, MoveOrder::TurnLeft, true},   {6, 5, true, true, MoveOrder::TurnRight, true},
      {4, 3, true, false, MoveOrder::TurnRight, true},  // the successor's fleet is not looked at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "heading " << c.heading << ", successor " << c.successorHeading
                                      << (c.turn == MoveOrder::TurnRight ? ", right" : ", left"));
    Scene s;
    s.add(kBlue, 1, 30, 11, c.heading);
    s.add(kBlue, c.sameFleet ? 1 : 2, 28, 11, c.successorHeading).status = c.successorAlive ? 2 : 0;
    bool answer = false;
    // With no click queued, a question leaves run waiting and it returns true; otherwise
    // confirmTurn comes back at once with true.
    bool waited = s.h.run([&](Game& g) { answer = confirmTurn(g, kBlue, 1, c.turn); });
    EXPECT_EQ(waited, c.asks);
    if (!c.asks) {
      EXPECT_TRUE(answer);
    }
  }
}

TEST(ConfirmTurn, TheQuestionAndItsAnswers) {
  TwoShipFleet s(3);
  s.h.click(580, 360);  // right turn: the successor heading C would be two steps off E
  s.h.snapshot([&](const screen::Surface& screen) {
    EXPECT_TRUE(s.h.showsText(57, 17, "後続艦が追随できない", screen::kTextWhite));
    EXPECT_TRUE(s.h.showsText(55, 18, "可能性がありますが", screen::kTextWhite));
    EXPECT_TRUE(s.h.showsText(55, 19, "それでも回頭しますか ?", screen::kTextWhite));
    // Corner pixels are enough to place the box: white on the outline, grey one pixel further in.
    EXPECT_EQ(screen.at(420, 364), screen::kDrawingWhite);
    EXPECT_EQ(screen.at(421, 365), screen::kDrawingGrey);
    EXPECT_EQ(screen.at(638, 418), screen::kDrawingWhite);
    EXPECT_EQ(screen.at(637, 417), screen::kDrawingGrey);
  });
  s.h.click(600, 400);  // NO: the panel again
  // The question box covers the lower part of the turn buttons and the stop button, so after NO
  // the panel has to be drawn again in full.
  s.h.snapshot([&](const screen::Surface& screen) {
    EXPECT_TRUE(showsPanel(screen, true));
    EXPECT_EQ(textFrom(screen, 17, 55), std::string(25, ' '));
    EXPECT_EQ(textFrom(screen, 19, 55), std::string(25, ' '));
    EXPECT_TRUE(s.h.showsText(65, 16, "移動方向は ?", screen::kTextWhite));
  });
  s.h.click(580, 360);
  s.h.click(529, 390);  // between YES and NO: ignored
  s.h.click(528, 418);  // YES, on its corner
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
  EXPECT_EQ(s.ship(kBlue, 1).heading, Heading::E);
  // Asking and declining cost nothing; only the confirmed turn takes a move.
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 2);
  EXPECT_TRUE(allOf(s.g.screen, 420, 364, 638, 418, 0));
  for (int row = 17; row <= 19; ++row) EXPECT_EQ(textFrom(s.g.screen, row, 55), std::string(25, ' ')) << row;
}

TEST(ConfirmStop, AsksInItsFiveCases) {
  // The leader stands at (30,11) on heading D. A question needs a live ship that has not moved and
  // may not get another chance. A successor at (26,11) still has a free cell ahead, so nothing is
  // asked; at (29,12) on heading C its next cell is the leader's, so the question comes. When the
  // successor has moved, an unmoved third ship is enough.
  struct Case {
    const char* name;
    int moved[3];  // movedThisTurn of ships 1..3
    Cell second;
    int secondHeading;
    int secondStatus;
    bool asks;
  } cases[] = {
      {"every ship has moved", {1, 1, 1}, {28, 11}, 4, 2, false},
      {"the unmoved ship is sunk", {1, 0, 1}, {28, 11}, 4, 0, false},
      {"the leader has not moved", {0, 1, 1}, {28, 11}, 4, 2, true},
      {"successor more than 3 away", {1, 0, 0}, {26, 11}, 4, 2, false},
      {"third ship unmoved", {1, 1, 0}, {31, 12}, 1, 2, true},
      {"successor on the leader's heading, not behind it", {1, 0, 0}, {29, 12}, 4, 2, true},
      {"leader one step ahead of its successor", {1, 0, 0}, {29, 12}, 3, 2, true},
      {"leader elsewhere", {1, 0, 0}, {31, 12}, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.add(kBlue, 1, 30, 11, 4).movedThisTurn = c.moved[0];
    ShipRecord& second = s.add(kBlue, 1, c.second.x, c.second.y, c.secondHeading);
    second.movedThisTurn = c.moved[1];
    second.status = c.secondStatus;
    // The third ship stays at the same cell in every row; only its moved flag varies.
    s.add(kBlue, 1, 24, 11, 4).movedThisTurn = c.moved[2];
    bool answer = false;
    bool waited = s.h.run([&](Game& g) { answer = confirmStop(g, kBlue, 1); });
    EXPECT_EQ(waited, c.asks);
    if (!c.asks) {
      EXPECT_TRUE(answer);
    }
  }
}

TEST(ConfirmStop, TheQuestionThenNoBringsThePanelBack) {
  TwoShipFleet s(4);  // nobody has moved yet
  s.h.click(540, 390);
  s.h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(s.h.showsText(57, 17, "一度も移動しない", screen::kTextWhite));
    EXPECT_TRUE(s.h.showsText(55, 18, "艦が生じますが", screen::kTextWhite));
    EXPECT_TRUE(s.h.showsText(55, 19, "それでも停止しますか ?", screen::kTextWhite));
  });
  s.h.click(600, 400);  // NO
  // NO leaves no trace in the fleet, so the same order raises the same question a second time.
  s.h.click(540, 390);
  s.h.click(430, 370);  // YES
  EXPECT_TRUE(s.runToEnd([](Game& g) { playerLeaderAction(g, kBlue, 1); }));
  EXPECT_EQ(s.fleet(kBlue, 1).fleetMoves, 0);
  EXPECT_FALSE(s.fleet(kBlue, 1).fleetActed);  // a stop leaves that to the end of the fleet's action
  EXPECT_EQ(cellOf(s.ship(kBlue, 1)), (Cell{30, 11}));
  EXPECT_EQ(s.ship(kBlue, 1).movedThisTurn, 0);
  // Rows 17 to 19 held the question and must be blank from column 55 once it is answered.
  for (int row = 17; row <= 19; ++row) EXPECT_EQ(textFrom(s.g.screen, row, 55), std::string(25, ' ')) << row;
}

}  // namespace
}  // namespace kestra::engine
