// The six rating dialogues of a navy whose ratings are set by hand.
#include "builder/custom_ratings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "builder/class_choice.hpp"
#include "builder_fixture.hpp"
#include "support/harness.hpp"

namespace kestra::builder {
namespace {

using engine::ShipRecord;
using testing::BuilderHarness;
using testing::Point;

// A click in the first box of each dialogue, in the order they are asked.
constexpr Point kFirstBoxes[6] = {{100, 130}, {150, 170}, {150, 170}, {150, 170}, {150, 170}, {150, 170}};
// Same order as kFirstBoxes, so one dialogue number 0..5 picks both the click that answers a
// dialogue and the field it stores.
int ShipRecord::*const kFields[6] = {&ShipRecord::firepower,  &ShipRecord::penetration, &ShipRecord::durability,
                                     &ShipRecord::beltArmour, &ShipRecord::deckArmour,  &ShipRecord::movement};

// Two ships of 大和(2+2) from ship 1, the class list on the screen as the
// ratings follow the naming; the list's years show at column 74.
SisterGroup yamatoGroup(BuilderHarness& h, int nation = 1, int classNumber = 2) {
  // The navy has four ships but the group covers only ships 1 and 2 (first 1, one further), which
  // leaves ships 3 and 4 to show that a rating does not spill past the group.
  testing::prepareNavy(h.game, engine::kBlue, nation, 4, true);
  h.game.battle.sides[0].shipName[1] = "大和";
  return SisterGroup{.side = engine::kBlue,
                     .first = 1,
                     .further = 1,
                     .nation = nation,
                     .classGroup = shipdb::nationClassGroup(nation),
                     .classNumber = classNumber};
}

// True means the presses ran out while a dialogue was still waiting; false means all six were
// answered and the routine returned.
bool runRatings(BuilderHarness& h, const SisterGroup& group) {
  return h.run([&](Game& g) {
    // The list has to be drawn first, because the dialogues put their reference figures on its
    // rows, over the years.
    showClassList(g, group);
    chooseCustomRatings(g, group);
  });
}

// The lowest step differs by rating: firepower and durability start at 1, penetration and both
// armours at 0, movement at 2.
TEST(CustomRatings, FirstBoxOfEveryDialogueGivesTheLowestSteps) {
  BuilderHarness h;
  SisterGroup group = yamatoGroup(h);
  for (Point p : kFirstBoxes) h.press(p);
  EXPECT_FALSE(runRatings(h, group));
  for (int ship = 1; ship <= 2; ++ship) {
    const ShipRecord& r = h.game.battle.sides[0].ships[ship];
    EXPECT_EQ(r.firepower, 1);
    EXPECT_EQ(r.penetration, 0);
    EXPECT_EQ(r.durability, 1);
    EXPECT_EQ(r.beltArmour, 0);
    EXPECT_EQ(r.deckArmour, 0);
    EXPECT_EQ(r.movement, 2);
  }
  EXPECT_EQ(h.game.battle.sides[0].ships[3].firepower, 0) << "only the group's ships";
  // This is the corner of the first movement box, which is white while that dialogue waits.
  EXPECT_EQ(h.game.screen.at(102, 147), screen::kDrawingBlack) << "movement boxes erased";
}

// The cases sit on both sides of the box edges. Firepower boxes are 18 lines high without gaps
// from y = 126, so 143 still gives 1, 144 gives 2, and box 14 ends at 377. Penetration and armour
// boxes repeat every 36 lines and take clicks on the first 27: 158..184 gives 0, 185..193 is a
// gap, 194 starts 1. Durability repeats every 24 lines and movement every 54, also with gaps.
TEST(CustomRatings, ClicksInEachDialogueChooseAStepOrAreIgnored) {
  struct DialogueCase {
    int dialogue, x, y;
    int stored;  // -1: ignored
  } cases[] = {
      {0, 28, 126, 1},   {0, 188, 143, 1},  {0, 27, 130, -1},  {0, 189, 130, -1}, {0, 100, 125, -1}, {0, 100, 144, 2},
      {0, 100, 359, 13}, {0, 100, 377, 14}, {0, 100, 378, -1}, {1, 102, 158, 0},  {1, 101, 170, -1}, {1, 266, 184, 0},
      {1, 267, 170, -1}, {1, 150, 157, -1}, {1, 150, 185, -1}, {1, 150, 190, -1}, {1, 150, 194, 1},  {1, 150, 364, 5},
      {1, 150, 365, -1}, {2, 94, 158, 1},   {2, 93, 160, -1},  {2, 306, 180, 1},  {2, 307, 170, -1}, {2, 200, 181, -1},
      {2, 200, 182, 2},  {2, 200, 420, 11}, {2, 200, 421, -1}, {3, 150, 158, 0},  {3, 150, 185, -1}, {3, 150, 340, 5},
      {4, 150, 230, 2},  {4, 150, 221, -1}, {4, 150, 366, -1}, {5, 102, 148, 2},  {5, 150, 147, -1}, {5, 150, 195, 2},
      {5, 150, 196, -1}, {5, 150, 202, 3},  {5, 150, 357, 5},  {5, 150, 358, -1}, {5, 267, 200, -1},
  };
  for (const DialogueCase& c : cases) {
    BuilderHarness h;
    SisterGroup group = yamatoGroup(h);
    // 77 is no step of any dialogue, so finding it afterwards proves that the click stored
    // nothing. Both ships get it, because an accepted click must set the whole group.
    for (int ship = 1; ship <= 2; ++ship) h.game.battle.sides[0].ships[ship].*kFields[c.dialogue] = 77;
    for (int d = 0; d < c.dialogue; ++d) h.press(kFirstBoxes[d]);
    h.click(c.x, c.y);
    // The result is left unchecked because it varies: an ignored click leaves its dialogue
    // waiting, while an accepted one in the last dialogue ends the run.
    runRatings(h, group);
    int expected = c.stored < 0 ? 77 : c.stored;
    for (int ship = 1; ship <= 2; ++ship)
      EXPECT_EQ(h.game.battle.sides[0].ships[ship].*kFields[c.dialogue], expected)
          << "dialogue " << c.dialogue << " at " << c.x << "," << c.y;
  }
}

// Runs the dialogues up to the given one and looks at the screen it shows.
void lookAtDialogue(BuilderHarness& h, const SisterGroup& group, int dialogue,
                    const std::function<void(const screen::Surface&)>& look) {
  // One press answers each earlier dialogue, so the look comes while the wanted one waits. With no
  // press after it, the run has to end exhausted.
  for (int d = 0; d < dialogue; ++d) h.press(kFirstBoxes[d]);
  h.snapshot(look);
  EXPECT_TRUE(runRatings(h, group));
}

TEST(CustomRatings, FirepowerDialogueShowsTheScaleAndTheShip) {
  BuilderHarness h;
  SisterGroup group = yamatoGroup(h);
  // The expectations inside the look count for nothing if it is never reached, so the flag proves
  // that it ran.
  bool looked = false;
  lookAtDialogue(h, group, 0, [&](const screen::Surface& s) {
    looked = true;
    // Step n stands in row n + 5, and two-figure steps begin one column further left so that the
    // figures line up. The printed products are calibre cubed times guns, as in 15 x 15 x 15 x 12
    // = 40500.
    EXPECT_TRUE(h.showsText(6, 7, "2        -11999    12inch X  8 = 13824", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(6, 14, "9   48000-53999    15     X 10 = 33750", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(5, 15, "10   54000-59999    15     X 12 = 40500", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(5, 20, "15   84000-         20     X  6 = 48000", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(9, 22, "口径(インチ)Ｘ口径Ｘ口径Ｘ門数", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(5, 23, "(砲身長や時代を考慮して増減して下さい)", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(7, 4, " 1 番艦 の ", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(7, 5, "(大和)", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(18, 4, "主砲砲撃力 は ?             ", screen::kTextYellow));
    EXPECT_EQ(s.at(28, 126), screen::kDrawingWhite);
    EXPECT_EQ(s.at(28, 377), screen::kDrawingWhite) << "box 14; the lines cover the boxes right of x = 40";
  });
  EXPECT_TRUE(looked);
}

TEST(CustomRatings, PenetrationAndDurabilityDialogues) {
  BuilderHarness h;
  SisterGroup group = yamatoGroup(h);
  bool penetration = false, durability = false;
  h.press(kFirstBoxes[0]);
  h.snapshot([&](const screen::Surface& s) {
    // Besides its own texts, this looks for what the firepower dialogue must have cleared: its 38
    // columns of scale and its box corner at (28, 126). The frames reach one pixel above and below
    // the lines that take clicks, 157 against 158 and 365 against 364.
    penetration =
        h.textAt(6, 7, 38) == std::string(38, ' ') && h.showsText(14, 9, "1   ( 8 - 10 inch)", screen::kTextYellow) &&
        h.showsText(14, 19, "6   (   20   inch)", screen::kTextYellow) &&
        h.showsText(18, 4, "主砲貫通力 は ?       ", screen::kTextYellow) && s.at(102, 157) == screen::kDrawingWhite &&
        s.at(266, 365) == screen::kDrawingWhite && s.at(28, 126) == screen::kDrawingBlack;
  });
  h.press(kFirstBoxes[1]);
  h.snapshot([&](const screen::Surface& s) {
    // The figures in boxes 1 and 11 are looked for as yellow pixels inside each box, and the 18
    // columns of penetration text must be blank again.
    durability = h.showsText(18, 4, "船体耐久力 は ?       ", screen::kTextYellow) &&
                 s.at(94, 158) == screen::kDrawingWhite && s.at(306, 420) == screen::kDrawingWhite &&
                 kestra::test::countPixels(s, 112, 158, 300, 180, screen::kDrawingYellow) > 0 &&
                 kestra::test::countPixels(s, 104, 398, 300, 420, screen::kDrawingYellow) > 0 &&
                 h.textAt(14, 9, 18) == std::string(18, ' ');
  });
  EXPECT_TRUE(runRatings(h, group));
  EXPECT_TRUE(penetration);
  EXPECT_TRUE(durability);
}

// Belt and deck use the same six boxes and digits, and only the question changes between them.
// Movement has four taller boxes, so the old frames must be gone before it is drawn.
TEST(CustomRatings, BeltBoxesAndDigitsStayForTheDeckAndGoAfterIt) {
  BuilderHarness h;
  SisterGroup group = yamatoGroup(h);
  bool belt = false, deck = false, movement = false;
  for (int d = 0; d < 3; ++d) h.press(kFirstBoxes[d]);
  h.snapshot([&](const screen::Surface& s) {
    belt = h.showsText(22, 9, "１", screen::kTextYellow) && h.showsText(22, 19, "６", screen::kTextYellow) &&
           h.showsText(18, 4, "舷側防御力 は  ?      ", screen::kTextYellow) && s.at(102, 157) == screen::kDrawingWhite;
  });
  h.press(kFirstBoxes[3]);
  h.snapshot([&](const screen::Surface& s) {
    deck = h.showsText(22, 9, "１", screen::kTextYellow) && h.showsText(22, 19, "６", screen::kTextYellow) &&
           h.showsText(18, 4, "甲板防御力 は  ?      ", screen::kTextYellow) &&
           s.at(102, 157) == screen::kDrawingWhite && s.at(266, 365) == screen::kDrawingWhite;
  });
  h.press(kFirstBoxes[4]);
  // Both black points lay on belt frames: (102, 198) on the left edge of the second box, (266,
  // 360) on the right edge of the sixth. In the movement layout the first falls in the gap between
  // 195 and 202 and the second below the last box, which ends at 357.
  h.snapshot([&](const screen::Surface& s) {
    movement = h.showsText(18, 4, "移動力 は ?             ", screen::kTextYellow) &&
               h.showsText(14, 9, "2   (10 - 17 knot)", screen::kTextYellow) &&
               h.showsText(14, 18, "5   (31 - 36 knot)", screen::kTextYellow) &&
               s.at(102, 147) == screen::kDrawingWhite && s.at(102, 198) == screen::kDrawingBlack &&
               s.at(266, 360) == screen::kDrawingBlack;
  });
  EXPECT_TRUE(runRatings(h, group));
  EXPECT_TRUE(belt);
  EXPECT_TRUE(deck);
  EXPECT_TRUE(movement);
}

TEST(CustomRatings, ReferenceColumnShowsTheDatabaseFiguresOverTheYears) {
  // Japanese group: 改大和 firepower 10, 三笠 2; 長門 durability "6>7", deck
  // "3>4"; 伊勢 deck "2>3"; movement of 改大和 4.
  struct Look {
    int dialogue, classNumber;
    std::string text;
  } looks[] = {
      {0, 1, "10"}, {0, 16, "2"}, {1, 1, "6"}, {2, 7, "6>7"}, {4, 7, "3>4"}, {4, 8, "2>3"}, {5, 1, "4"},
  };
  for (const Look& l : looks) {
    BuilderHarness h;
    SisterGroup group = yamatoGroup(h);
    bool shown = false;
    lookAtDialogue(h, group, l.dialogue, [&](const screen::Surface&) {
      // A class's figure stands in the row of its class number. The blank at column 74 of row 1
      // shows that the years were erased there too, whichever row the case reads.
      shown = h.showsText(76, l.classNumber, l.text, screen::kTextYellow) && h.textAt(74, 1, 2) == "  ";
    });
    EXPECT_TRUE(shown) << l.dialogue << " class " << l.classNumber;
  }
}

TEST(CustomRatings, ReferenceColumnShowsTheDisplayFiguresOfGermanClass16) {
  BuilderHarness h;
  // The group is of class 3 while the looks read row 16, so the column has to cover the other
  // classes of the nation as well as the chosen one.
  SisterGroup group = yamatoGroup(h, 4, 3);
  bool firepower = false, penetration = false;
  h.snapshot([&](const screen::Surface&) {
    // The blank in column 77 rules out a longer figure that merely begins with 2, such as a pair
    // like "2>3".
    firepower = h.showsText(76, 16, "2", screen::kTextYellow) && h.textAt(77, 16, 1) == " ";
  });
  h.press(kFirstBoxes[0]);
  h.snapshot([&](const screen::Surface&) { penetration = h.showsText(76, 16, "2", screen::kTextYellow); });
  EXPECT_TRUE(runRatings(h, group));
  EXPECT_TRUE(firepower);
  EXPECT_TRUE(penetration);
}

}  // namespace
}  // namespace kestra::builder
