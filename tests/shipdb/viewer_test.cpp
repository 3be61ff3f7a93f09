// The five pages of the ship database as the player sees them.
#include "shipdb/viewer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shipdb/tables.hpp"
#include "support/harness.hpp"

namespace kestra::shipdb {
namespace {

using screen::Key;
using test::Harness;

// The base harness scripts the input and captures the screen. The constructor fills the nation
// names before any run, because the tests read them in the last column.
struct Viewer : Harness {
  Viewer() { fillNationNames(game); }
  // True means the viewer was still waiting when the scripted input ran out, false that it
  // returned by itself.
  bool runViewer() {
    return run([](Game& g) { showShipDatabase(g); });
  }
  bool blank(int column, int row, int cells) const { return textAt(column, row, cells) == std::string(cells, ' '); }
};

// Runs the viewer up to page `page`; `look` sees it while the viewer waits there.
void lookAtPage(int page, const std::function<void(const Viewer&)>& look) {
  Viewer v;
  // Every input turns one page, so page 3 needs two clicks queued before the snapshot. Nothing is
  // queued after it, and the run therefore ends with the viewer still waiting on that page.
  for (int p = 1; p < page; ++p) v.click(320, 200);
  v.snapshot([&](const screen::Surface&) { look(v); });
  EXPECT_TRUE(v.runViewer());
}

// A full-width character takes two cells. With the heading starting at column 25, 砲撃 falls on 35
// and the next headings follow every five cells, up to 速力 on 60 and 国籍 on 67. Ratings start one
// cell right of their heading, at 36, 41 and so on to 61, while the nation starts right under its
// own.
TEST(ShipDatabase, FirstPageHeadingLabelsYearsRatingsAndNation) {
  lookAtPage(1, [](const Viewer& v) {
    EXPECT_TRUE(v.showsText(25, 0, "竣工年度  砲撃 貫通 耐久 舷側 甲板 速力   国籍", screen::kTextYellow));
    EXPECT_TRUE(v.showsText(0, 1, "改大和(2)", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(26, 1, "(1943)", screen::kTextWhite)) << "bracketed year";
    EXPECT_TRUE(v.showsText(0, 2, "大和(2+2)", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(27, 2, "1941", screen::kTextWhite)) << "plain year";
    // A bracketed year fills columns 26 to 31. A plain one keeps its digits in the same place, 27
    // to 30, which leaves both bracket cells empty.
    EXPECT_TRUE(v.blank(26, 2, 1) && v.blank(31, 2, 1)) << "no bracket around a plain year";
    // 改大和: 10 6 10 6 6 4 under the six headings, then the nation.
    const std::pair<int, const char*> ratings[] = {{36, "10"}, {41, "6"}, {46, "10"}, {51, "6"}, {56, "6"}, {61, "4"}};
    for (auto [column, text] : ratings) EXPECT_TRUE(v.showsText(column, 1, text, screen::kTextWhite)) << column;
    EXPECT_TRUE(v.showsText(67, 1, "日本", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(67, 23, "日本", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(0, 23, "出雲(6)", screen::kTextWhite));
  });
}

// A changed rating is written as old>new from the column where a single figure would start.
TEST(ShipDatabase, FirstPageRefitsTsukubaAndClassesWithoutYear) {
  lookAtPage(1, [](const Viewer& v) {
    EXPECT_TRUE(v.showsText(46, 7, "6>7", screen::kTextWhite)) << "長門 durability";
    EXPECT_TRUE(v.showsText(56, 7, "3>4", screen::kTextWhite)) << "長門 deck";
    for (int row : {8, 9, 10}) EXPECT_TRUE(v.showsText(56, row, "2>3", screen::kTextWhite)) << row;
    EXPECT_TRUE(v.showsText(0, 14, "筑波(4)", screen::kTextWhite));
    // Six cells are the full width of a bracketed year, so neither digits nor a lone bracket can
    // slip through.
    for (int row = 17; row <= 21; ++row) EXPECT_TRUE(v.blank(26, row, 6)) << "year 0 shows nothing, row " << row;
    EXPECT_TRUE(v.showsText(0, 21, "丹後･壱岐(2)", screen::kTextWhite));
  });
}

// The prompt is 17 cells long and fills columns 5 to 21, short of the heading at 25.
TEST(ShipDatabase, PromptBlinksLeftOfTheHeading) {
  lookAtPage(1, [](const Viewer& v) { EXPECT_TRUE(v.showsText(5, 0, "Click Left Button", screen::kTextGreen)); });
}

// The label is 10 + 1 + 13 + 3 = 27 cells long, as the half-width dot takes one cell. It ends in
// column 26 and the year follows in 27 with no space between, so neither may overwrite the other.
TEST(ShipDatabase, LongLabelRunsIntoTheYear) {
  lookAtPage(3, [](const Viewer& v) {
    EXPECT_EQ(v.game.screen.textRow(21).rfind("INVINCIBLE･INDEFATIGABLE(6)1908", 0), 0u);
    EXPECT_TRUE(v.showsText(0, 21, "INVINCIBLE･INDEFATIGABLE(6)", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(27, 21, "1908", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(46, 11, "5>6", screen::kTextWhite)) << "RENOWN durability";
    EXPECT_TRUE(v.showsText(27, 1, "1946", screen::kTextWhite)) << "VANGUARD";
    EXPECT_TRUE(v.showsText(67, 1, "イギリス", screen::kTextWhite));
  });
}

TEST(ShipDatabase, EveryPageShowsItsGroup) {
  struct PageCase {
    int page, row;
    const char* label;
    const char* nation;
  };
  const PageCase cases[] = {
      {2, 1, "ALASKA(2+4)", "アメリカ"},         {2, 17, "RIVADAVIA(2)", "南米"},
      {2, 23, "OLFERTFICHEL(4)", "北欧"},        {4, 13, "MOLTKE･YAVUZ(2)", "ドイツ"},
      {4, 19, "MONARCH", "オーストリア"},        {4, 22, "RESCHADIJE(3)", "トルコ"},
      {5, 8, "VITTORIOVENETO(3+1)", "イタリア"}, {5, 20, "KONSTANTINOS", "ギリシャ"},
      {5, 23, "ESPANA(3)", "スペイン"},
  };
  // Each row gets a viewer of its own, started again from page 1.
  for (const PageCase& c : cases) {
    lookAtPage(c.page, [&](const Viewer& v) {
      EXPECT_TRUE(v.showsText(0, c.row, c.label, screen::kTextWhite)) << c.page << " " << c.row;
      EXPECT_TRUE(v.showsText(67, c.row, c.nation, screen::kTextWhite)) << c.page << " " << c.row;
      EXPECT_TRUE(v.showsText(25, 0, "竣工年度", screen::kTextYellow)) << c.page;
    });
  }
}

TEST(ShipDatabase, Deutschland5ShowsTheDisplayFigures) {
  lookAtPage(4, [](const Viewer& v) {
    EXPECT_TRUE(v.showsText(0, 16, "DEUTSCHLAND(5)", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(36, 16, "2", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(41, 16, "2", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(56, 16, "1", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(27, 16, "1906", screen::kTextWhite));
  });
}

// Input and snapshots are taken in the order they are queued: the first look falls on page 2, the
// second on page 3.
TEST(ShipDatabase, AKeyTurnsThePageLikeAPress) {
  Viewer v;
  v.key(Key::Space);
  v.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(v.showsText(0, 1, "ALASKA(2+4)", screen::kTextWhite));
    EXPECT_TRUE(v.showsText(5, 0, "Click Left Button", screen::kTextGreen));
  });
  v.key(Key::Return);
  v.snapshot([&](const screen::Surface&) { EXPECT_TRUE(v.showsText(0, 1, "VANGUARD", screen::kTextWhite)); });
  EXPECT_TRUE(v.runViewer());
}

TEST(ShipDatabase, AfterTheFifthPageTheScreenIsClear) {
  Viewer v;
  // Odd pages are left by a click and even ones by a key, so both kinds of input are used in one
  // run.
  for (int p = 1; p <= 5; ++p) (p % 2 ? v.click(10, 10) : v.key());
  EXPECT_FALSE(v.runViewer()) << "returns after page 5 without waiting again";
  // Both corners are included, which gives 640 by 432 pixels. Text is kept apart from the pixels
  // and needs the check of its own below.
  EXPECT_EQ(test::countPixels(v.game.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432);
  for (int row = 0; row < 24; ++row) EXPECT_TRUE(v.blank(0, row, 80)) << row;
}

TEST(ShipDatabase, FourPagesAreNotEnoughToLeave) {
  Viewer v;
  for (int p = 1; p <= 4; ++p) v.click(10, 10);
  EXPECT_TRUE(v.runViewer()) << "still waiting on page 5";
  // Leaving the run in the middle of a wait does not clear the screen, so page 5 can still be read
  // here.
  EXPECT_TRUE(v.showsText(0, 1, "RICHELIEV(3+1)", screen::kTextWhite));
}

}  // namespace
}  // namespace kestra::shipdb
