/*
 * Exercises the shell's blocking prompts: the click wait, the display pause, the yes/no question
 * and the display-time dialog. Keys, presses and snapshots are queued on a Harness first, then
 * h.run hands its Game to the code being tested. The run gives false when that code came back and
 * true when it was still waiting with the script used up. Results are read afterwards from the
 * screen, the platform clock, the count of unread steps and the shell state, where displayTime,
 * the click position and the armed-press flag are shared between the prompts.
 */
#include <gtest/gtest.h>

#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "support/harness.hpp"

namespace kestra::shell {
namespace {

using screen::Key;
using test::countPixels;
using test::Harness;

TEST(WaitForClick, BlinkingPromptAtItsPlaceUntilAPress) {
  Harness h;
  // The prompt position counts from 1 while showsText and textAt count cells from 0, so {60, 1} is
  // looked for at column 59, row 0.
  h.game.shell.clickPromptPos = {60, 1};
  bool shown = false;
  // The snapshot is queued ahead of the press because the prompt is blanked once the wait ends;
  // looking after the run would find only spaces.
  h.snapshot([&](const screen::Surface&) { shown = h.showsText(59, 0, "Click Left Button", screen::kTextGreen); });
  h.click(5, 5);
  EXPECT_TRUE(h.run([](Game& g) { waitForClick(g); }) == false);
  EXPECT_TRUE(shown);
  EXPECT_EQ(h.textAt(59, 0, 17), std::string(17, ' ')) << "the prompt is blanked at the end";
}

TEST(WaitForClick, AKeyEndsItAndTheNextPressIsStillRecorded) {
  Harness h;
  h.game.shell.clickPromptPos = {6, 1};
  h.key(Key::Space);
  ASSERT_FALSE(h.run([](Game& g) { waitForClick(g); }));
  EXPECT_FALSE(h.game.shell.clickFlag);
  // A key ends the wait without using up the armed press. That is why waitForLeftPress below
  // records (100, 200) although nothing arms the press again.
  EXPECT_TRUE(h.game.shell.leftPressEnabled);
  h.click(100, 200);
  ASSERT_FALSE(h.run([](Game& g) { waitForLeftPress(g); }));
  EXPECT_EQ(h.game.shell.clickX, 100);
  EXPECT_EQ(h.game.shell.clickY, 200);
}

TEST(DisplayWait, ZeroReturnsAtOnceAndOneToEightPause) {
  for (int t = 0; t <= 8; ++t) {
    Harness h;
    h.game.shell.displayTime = t;
    EXPECT_FALSE(h.run([](Game& g) { displayWait(g); })) << t;
    // The pause doubles with each step: 60 << 1 is 120 ms and 60 << 8 is 15360 ms. Zero needs its
    // own case because 60 << 0 would be 60, not 0.
    EXPECT_EQ(h.platform.clockMs(), t == 0 ? 0 : 60 << t) << t;
  }
}

TEST(DisplayWait, NineWaitsForAPressWithThePromptAtColumn59) {
  Harness h;
  h.game.shell.displayTime = 9;
  bool shown = false;
  h.snapshot([&](const screen::Surface&) { shown = h.showsText(59, 0, "Click Left Button", screen::kTextGreen); });
  EXPECT_TRUE(h.run([](Game& g) { displayWait(g); })) << "still waiting without a press";
  EXPECT_TRUE(shown);
  // A fresh harness is needed because the first run stopped inside the wait. Here a key, not a
  // press, lets displayWait return.
  Harness k;
  k.game.shell.displayTime = 9;
  k.key(Key::Return);
  EXPECT_FALSE(k.run([](Game& g) { displayWait(g); }));
}

struct LayoutCase {
  YesNoPair pair;
  int yesLabelX, noLabelX;
};

TEST(AskYesNo, SixLayoutsDrawnAndHitInclusive) {
  const LayoutCase cases[] = {
      {kMovementYesNo, 426, 552},   {kQuestionYesNo, 206, 374}, {kNamingYesNo, 206, 222},
      {kDeploymentYesNo, 496, 512}, {kOptionYesNo, 206, 374},   {kParameterYesNo, 306, 474},
  };
  for (const LayoutCase& c : cases) {
    const Rect& yes = c.pair.yes;
    const Rect& no = c.pair.no;
    // Top and bottom are both part of the button, so a difference of 54 means 55 rows of pixels.
    EXPECT_EQ(yes.bottom - yes.top, 54);
    // Presses just outside both re-arm; the corners count.
    Harness h;
    h.click(yes.left - 1, yes.top);
    h.click(no.right + 1, no.bottom);
    h.click(yes.left, yes.bottom + 1);
    h.click(no.right, no.bottom);
    // Starts as the opposite of the expected answer, so a false afterwards must have been written
    // by askYesNo.
    bool answer = true;
    ASSERT_FALSE(h.run([&](Game& g) { answer = askYesNo(g, c.pair); }));
    EXPECT_FALSE(answer);
    // All four presses must have been read. If the press at no.right + 1 were taken as No, the
    // answer would still be false, and only the steps left over would show it.
    EXPECT_EQ(h.platform.pendingSteps(), 0u);
    Harness y;
    y.click(yes.left, yes.top);
    ASSERT_FALSE(y.run([&](Game& g) { answer = askYesNo(g, c.pair); }));
    EXPECT_TRUE(answer);
    // Outline colour 15, fill colour 1, labels in colour 13 from left + (width - label) / 2, 9 below the top.
    const screen::Surface& s = y.game.screen;
    // The corner pixels themselves carry the outline, so the drawn edge and the inclusive hit edge
    // are the same pixel.
    EXPECT_EQ(s.at(yes.left, yes.top), screen::kDrawingWhite);
    EXPECT_EQ(s.at(no.right, no.bottom), screen::kDrawingWhite);
    // A separate surface holds only the two expected labels. The loops below walk the inside of
    // each button, leaving out the one-pixel outline, and demand label colour where this surface
    // has it and fill colour elsewhere, so a label shifted by one pixel fails.
    screen::Surface labels;
    labels.scaledText(c.yesLabelX, yes.top + 9, "ＹＥＳ", 2, 2, screen::kDrawingYellow);
    labels.scaledText(c.noLabelX, no.top + 9, "ＮＯ", 2, 2, screen::kDrawingYellow);
    for (const Rect& r : {yes, no})
      for (int py = r.top + 1; py < r.bottom; ++py)
        for (int px = r.left + 1; px < r.right; ++px)
          ASSERT_EQ(s.at(px, py), labels.at(px, py) == screen::kDrawingYellow ? 13 : 1) << px << "," << py;
  }
}

// The time is (x - 28) / 60 rounded down: 87 gives 59 / 60 = 0, 88 gives 60 / 60 = 1 and 300 gives
// 272 / 60 = 4. Presses count from x 28 to 610 and from y 104 to 152, ends included; others are
// ignored and the dialog keeps waiting.
TEST(DisplayTimeDialog, BandsOfSixtyPixels) {
  struct Case {
    int x, y;
    int time;  // -1: ignored
  } cases[] = {{27, 120, -1},  {28, 120, 0},  {87, 120, 0},  {88, 120, 1},   {610, 120, 9}, {611, 120, -1},
               {300, 103, -1}, {300, 104, 4}, {300, 152, 4}, {300, 153, -1}, {622, 150, -1}};
  for (const Case& c : cases) {
    Harness h;
    h.game.shell.displayTime = 4;
    h.click(c.x, c.y);
    h.click(330, 130);  // time 5, only reached when the first press was ignored
    ASSERT_FALSE(h.run([](Game& g) { displayTimeDialog(g, false); }));
    EXPECT_EQ(h.game.shell.displayTime, c.time < 0 ? 5 : c.time) << c.x << "," << c.y;
    // An accepted press ends the dialog at once and leaves the second press unread; an ignored one
    // makes the dialog read both.
    EXPECT_EQ(h.platform.pendingSteps(), c.time < 0 ? 0u : 1u);
  }
}

TEST(DisplayTimeDialog, FromSetupOnlyTheChosenButtonRemains) {
  for (int chosen : {3, 9}) {
    Harness h;
    // The left edge of the chosen band: 28 + 60 * 3 = 208 for time 3 and 568 for time 9.
    h.click(28 + 60 * chosen, 130);
    bool current = false;
    h.snapshot([](const screen::Surface&) {});
    ASSERT_FALSE(h.run([&](Game& g) {
      displayTimeDialog(g, false);
      // Reached only once the dialog has returned, so the checks below look at the screen it
      // leaves behind.
      current = true;
    }));
    ASSERT_TRUE(current);
    const screen::Surface& s = h.game.screen;
    for (int i = 0; i <= 9; ++i) {
      // Button i is drawn from x 60 * i + 34 to 60 * i + 82, so button 3 covers 214 to 262. With
      // both ends counted it is 49 pixels each way, hence the 49 * 49 black pixels expected where
      // a button was wiped, outline included.
      int outline = countPixels(s, 60 * i + 34, 104, 60 * i + 82, 152, screen::kDrawingWhite);
      if (i == chosen) {
        EXPECT_GT(outline, 0) << i;
      } else {
        EXPECT_EQ(countPixels(s, 60 * i + 34, 104, 60 * i + 82, 152, screen::kDrawingBlack), 49 * 49) << i;
      }
    }
    // The yellow note in this area belongs to time 9 alone; for time 3 not one yellow pixel may be
    // there.
    int note = countPixels(h.game.screen, 174, 162, 600, 180, screen::kDrawingYellow);
    if (chosen == 9) {
      EXPECT_GT(note, 0);
    } else {
      EXPECT_EQ(note, 0);
    }
    EXPECT_EQ(h.textAt(27, 11, 22), std::string(22, ' '));
  }
}

TEST(DisplayTimeDialog, ShowsTheCurrentTimeAndItsButtons) {
  Harness h;
  h.game.shell.displayTime = 7;
  bool ok = false;
  h.snapshot([&](const screen::Surface& s) {
    // (34, 104) is the top left corner of button 0, (35, 105) the first pixel inside it, and (622,
    // 152) the bottom right corner of button 9, as 60 * 9 + 82 = 622.
    ok = h.showsText(30, 11, "現在  7 ", screen::kTextYellow) && s.at(34, 104) == screen::kDrawingWhite &&
         s.at(35, 105) == screen::kDrawingGrey && s.at(622, 152) == screen::kDrawingWhite;
  });
  // No press is scripted, so the dialog never finishes and the run's result is not checked; only
  // what the snapshot saw matters.
  h.run([](Game& g) { displayTimeDialog(g, false); });
  EXPECT_TRUE(ok);
}

// A battle screen under the dialog: its colour everywhere, a text line across
// the dialog's panel.
void drawBattleScreen(Game& game) {
  game.screen.fillBox(0, 0, 639, 431, screen::kDrawingDarkBlue);
  game.screen.printAt(5, 6, screen::kTextYellow, "BLUE  (第 1 艦隊)");
}

TEST(DisplayTimeDialog, TheFunctionKeyDuringAWaitThatReadsWhereThePressFellKeepsThePressForTheDialog) {
  Harness h;
  // With this flag set F1 opens the dialog from inside a wait; without it F1 is passed on like
  // other keys, as the last test here shows.
  h.game.shell.functionKeyEnabled = true;
  drawBattleScreen(h.game);
  const screen::Surface before = h.game.screen;
  h.key(Key::F1);
  h.key(Key::F1);     // not re-entered: ignored while the dialog runs
  h.click(210, 140);  // time 3
  h.click(500, 300);  // the press the interrupted wait goes on waiting for
  int x = 0, y = 0;
  ASSERT_FALSE(h.run([&](Game& g) {
    // waitForLeftPress expects the press to be armed. The dialog waits for a press of its own in
    // between, so the interrupted wait must still be armed afterwards to pick up (500, 300) and
    // not (210, 140).
    armLeftPress(g);
    waitForLeftPress(g);
    x = g.shell.clickX;
    y = g.shell.clickY;
  }));
  EXPECT_EQ(h.game.shell.displayTime, 3);
  EXPECT_EQ(x, 500);
  EXPECT_EQ(y, 300);
  // Recording a press disarms it, so a later wait for a position has to arm it again.
  EXPECT_FALSE(h.game.shell.leftPressEnabled);
  // Everything the dialog covered is back: pixels and text cells.
  EXPECT_EQ(h.game.screen.pixels(), before.pixels());
  EXPECT_EQ(h.game.screen.textDump(), before.textDump());
  EXPECT_TRUE(h.showsText(5, 6, "BLUE  (第 1 艦隊)", screen::kTextYellow));
}

TEST(DisplayTimeDialog, TheFunctionKeyDuringAClickLeftButtonPromptEndsItWithThePress) {
  Harness h;
  h.game.shell.functionKeyEnabled = true;
  h.game.shell.clickPromptPos = {60, 1};
  drawBattleScreen(h.game);
  h.key(Key::F1);
  h.click(210, 140);  // time 3, and the prompt's press
  // Only one press is scripted: it sets the time, as (210 - 28) / 60 = 3, and also has to satisfy
  // the prompt. If the prompt wanted a press of its own, the run would end still waiting.
  EXPECT_FALSE(h.run([](Game& g) { waitForClick(g); })) << "the prompt still waits";
  EXPECT_EQ(h.game.shell.displayTime, 3);
  EXPECT_TRUE(h.showsText(5, 6, "BLUE  (第 1 艦隊)", screen::kTextYellow));
}

TEST(DisplayTimeDialog, TheFunctionKeyOutsideABattleIsAnOrdinaryKey) {
  Harness h;
  h.game.shell.clickPromptPos = {6, 1};
  h.key(Key::F1);
  ASSERT_FALSE(h.run([](Game& g) { waitForClick(g); }));
  // The test never sets displayTime, so 4 is the harness's starting value, left alone because F1
  // merely ended the prompt.
  EXPECT_EQ(h.game.shell.displayTime, 4);
}

}  // namespace
}  // namespace kestra::shell
