#include <gtest/gtest.h>

#include "storage/fleet_list.hpp"
#include "support/harness.hpp"

namespace kestra::storage {
namespace {

using test::Harness;

// BLUE: 30 ships in fleets of four (fleets 1..8), ship 5 with firepower 0.
// RED: 2 ships of fleet 1.
void setFleets(Game& game) {
  auto& blue = game.battle.sides[0];
  blue.shipCount = 30;
  for (int i = 1; i <= 30; ++i) {
    auto& s = blue.ships[i];
    s.fleetCode = ((i - 1) / 4 + 1) * 100 + (i - 1) % 4 + 1;
    s.firepower = i == 5 ? 0 : 3;
    s.penetration = 2, s.durability = 4, s.beltArmour = 0, s.deckArmour = 1;
    s.movement = 4, s.entryTurn = 12;
    blue.shipName[i] = "艦" + std::to_string(i);
  }
  auto& red = game.battle.sides[1];
  red.shipCount = 2;
  for (int i = 1; i <= 2; ++i) {
    red.ships[i].fleetCode = 100 + i;
    red.ships[i].firepower = 4;
    red.ships[i].movement = 3;
    red.ships[i].entryTurn = 1;
    red.shipName[i] = "フッド";
  }
  // A RED spare entry beyond the count is not listed.
  red.ships[3] = red.ships[1];
  red.shipName[3] = "予備";
}

const char* const kHeader = "所属艦隊 艦名 砲撃 貫通 耐久 舷側 甲板 移動 登場ターン";

TEST(FleetList, EachSideIsListedUntilAPressWithItsFleetsInTheirColours) {
  Harness h;
  setFleets(h.game);
  bool blueChecked = false, redChecked = false;
  h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(h.showsText(0, 0, kHeader, screen::kTextYellow));
    EXPECT_TRUE(h.showsText(59, 0, "Click Left Button", screen::kTextGreen));
    // Ship 1: fleet 1 in white, the ratings one above their stored values.
    EXPECT_TRUE(h.showsText(0, 1, " 1 ", screen::kTextWhite));
    EXPECT_TRUE(h.showsText(3, 1, "艦1", screen::kTextYellow));
    const std::pair<int, const char*> values[] = {{18, " 4 "}, {21, " 3 "}, {24, " 5 "}, {27, " 1 "},
                                                  {30, " 2 "}, {33, " 4 "}, {36, " 12 "}};
    for (auto [column, text] : values) EXPECT_TRUE(h.showsText(column, 1, text, screen::kTextYellow)) << column;
    // Fleet colours: 1 white, 2 yellow, 3 cyan, 4 green, 5 magenta, 6 red, 7 blue, 8 white again.
    struct FleetRow {
      int row;
      const char* fleet;
      int colour;
    };
    const FleetRow fleetRows[] = {{6, " 2 ", 6}, {9, " 3 ", 5}, {13, " 4 ", 4}, {17, " 5 ", 3}, {21, " 6 ", 2}};
    for (const FleetRow& f : fleetRows) EXPECT_TRUE(h.showsText(0, f.row, f.fleet, f.colour)) << f.row;
    // Ship 5 has no firepower and is left out.
    EXPECT_EQ(h.textAt(0, 5, 40), std::string(40, ' '));
    // Ships 24..30 in the right half: 24 (fleet 6) on row 1, 25 (fleet 7) on row 2, 29 (fleet 8) on row 6.
    EXPECT_TRUE(h.showsText(40, 1, " 6 ", screen::kTextRed));
    EXPECT_TRUE(h.showsText(43, 1, "艦24", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(40, 2, " 7 ", screen::kTextBlue));
    EXPECT_TRUE(h.showsText(40, 6, " 8 ", screen::kTextWhite));
    EXPECT_TRUE(h.showsText(76, 7, " 12 ", screen::kTextYellow));
    EXPECT_EQ(h.textAt(40, 8, 40), std::string(40, ' '));
    blueChecked = true;
  });
  h.click(0, 0);
  h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(h.showsText(0, 0, kHeader, screen::kTextYellow));
    EXPECT_TRUE(h.showsText(0, 2, " 1 ", screen::kTextWhite));
    EXPECT_TRUE(h.showsText(3, 2, "フッド", screen::kTextYellow));
    EXPECT_TRUE(h.showsText(18, 2, " 5 ", screen::kTextYellow));
    EXPECT_EQ(h.textAt(0, 3, 80), std::string(80, ' '));
    EXPECT_EQ(h.textAt(40, 1, 40), std::string(40, ' '));
    redChecked = true;
  });
  h.click(0, 0);
  EXPECT_FALSE(h.run([](Game& g) { showFleetLists(g); }));
  EXPECT_TRUE(blueChecked);
  EXPECT_TRUE(redChecked);
  EXPECT_EQ(h.game.shell.displayTime, 9);
}

}  // namespace
}  // namespace kestra::storage
