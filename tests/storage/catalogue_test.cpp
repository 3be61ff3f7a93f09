// The screen that describes the eight built-in scenarios.
#include "storage/catalogue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.hpp"
#include "support/screen_printers.hpp"

namespace kestra::storage {
namespace {

using screen::Key;
using test::countPixels;
using test::Harness;

struct CatalogueCase {
  int column, row;
  const char* text;
};

// Each scenario takes two rows and the next starts three rows down. Rows 11 and 13 are compared
// from column 0, since a group name stands at their left: 仮想戦 takes 6 cells and 7 blanks follow,
// which puts Ａ in column 13 like the other letters.
TEST(ScenarioCatalogue, LinesAtTheirPlacesAndColours) {
  const CatalogueCase lines[] = {
      {13, 1, "Ｋ      １９０４年　黄海海戦"},
      {35, 2, "日本第１艦隊対ロシア旅順艦隊"},
      {13, 4, "Ｎ　    １９０５年　日本海海戦"},
      {35, 5, "対馬海峡　　連合艦隊対バルチック艦隊"},
      {13, 7, "Ｊ    　１９１７年　ジュットランド海戦"},
      {35, 8, "第１次世界大戦　イギリス対ドイツ"},
      {13, 10, "Ｂ　    １９１８年　バルト海海戦"},
      {0, 11, "史実による                         第１次世界大戦　イギリス対ドイツ"},
      {0, 13, "仮想戦       Ａ      １９２３年　大西洋海戦"},
      {35, 14, "軍縮条約非締結下でのアメリカ対イギリス"},
      {13, 16, "Ｏ      １９３０年　オレンジ作戦"},
      {35, 17, "マリアナ沖　 　八八艦隊対三年計画艦隊"},
      {13, 19, "Ｍ      １９４１年　マーシャル沖海戦"},
      {35, 20, "米海軍戦争計画によるマーシャル進攻を想定"},
      {13, 22, "Ｒ      １９４２年　西太平洋海戦"},
      {35, 23, "第２次世界大戦　　日米艦隊決戦"},
  };
  Harness h;
  h.snapshot([&](const screen::Surface&) {
    EXPECT_TRUE(h.showsText(9, 0, "シナリオ名　 　年代　    　海戦名称", screen::kTextWhite));
    for (const CatalogueCase& c : lines)
      EXPECT_TRUE(h.showsText(c.column, c.row, c.text, screen::kTextYellow)) << c.row;
    // Letters, years and battle names line up in columns.
    for (int row : {1, 4, 7, 10, 13, 16, 19, 22}) {
      // An empty cell holds 0 although textAt gives it as a space. The pair of checks fixes the
      // letter's first cell at exactly 13.
      EXPECT_NE(h.game.screen.cell(13, row).ch, 0u) << row;
      EXPECT_EQ(h.game.screen.cell(12, row).ch, 0u) << row;
      // The letter takes 13 and 14 and six blank cells follow. Four full-width digits and 年 then
      // fill 21 to 30, the wide blank 31 and 32.
      EXPECT_EQ(h.textAt(21, row, 2), "１") << row;
      EXPECT_EQ(h.textAt(31, row, 2), "　") << "a full-width blank before the battle name at 33, row " << row;
    }
    EXPECT_EQ(h.game.screen.textRow(12), std::string(80, ' ')) << "the row of the separator holds no text";
    EXPECT_TRUE(h.showsText(53, 0, "Click Left Button", screen::kTextGreen));
  });
  EXPECT_TRUE(h.run([](Game& g) { showScenarioCatalogue(g); }));
}

// The outline runs from (1, 224) to (639, 226), only three pixel rows high. Its middle row
// therefore has just the two end pixels set, and the 637 between them stay empty. Rows 223 and 227
// show that it is no thicker.
TEST(ScenarioCatalogue, SeparatorOutlineInColour7) {
  Harness h;
  h.snapshot([&](const screen::Surface& s) {
    EXPECT_EQ(countPixels(s, 1, 224, 639, 224, screen::kDrawingMagenta), 639) << "top edge";
    EXPECT_EQ(countPixels(s, 1, 226, 639, 226, screen::kDrawingMagenta), 639) << "bottom edge";
    EXPECT_EQ(s.at(1, 225), screen::kDrawingMagenta);
    EXPECT_EQ(s.at(639, 225), screen::kDrawingMagenta);
    EXPECT_EQ(countPixels(s, 2, 225, 638, 225, screen::kDrawingMagenta), 0) << "an outline, not a filled bar";
    EXPECT_EQ(s.at(0, 224), screen::kDrawingBlack);
    EXPECT_EQ(countPixels(s, 0, 223, 639, 223, screen::kDrawingMagenta), 0);
    EXPECT_EQ(countPixels(s, 0, 227, 639, 227, screen::kDrawingMagenta), 0);
  });
  EXPECT_TRUE(h.run([](Game& g) { showScenarioCatalogue(g); }));
}

// Row 11 is one string from column 0, with its second part at 35. That part has 16 full-width
// characters, 32 cells, and so ends in column 66. Lines that start at 35 can reach further right:
// row 20 has 20 such characters and ends in 74.
TEST(ScenarioCatalogue, LongestLineEndsAtColumn66) {
  Harness h;
  h.snapshot([&](const screen::Surface&) {
    const screen::TextCell& last = h.game.screen.cell(66, 11);
    EXPECT_NE(last.ch, 0u);
    EXPECT_TRUE(last.rightHalf) << "the last cell is the right half of ツ";
    EXPECT_EQ(h.textAt(65, 11, 2), "ツ");
    EXPECT_EQ(h.textAt(67, 11, 13), std::string(13, ' '));
  });
  EXPECT_TRUE(h.run([](Game& g) { showScenarioCatalogue(g); }));
}

// The run must return false here, because the screen leaves on its own after one input. Each kind
// of input gets a fresh harness, so nothing carries over from the first.
TEST(ScenarioCatalogue, APressOrAKeyLeavesWithTheScreenClear) {
  for (bool byKey : {false, true}) {
    Harness h;
    if (byKey) h.key(Key::Space);
    else h.click(600, 400);
    EXPECT_FALSE(h.run([](Game& g) { showScenarioCatalogue(g); })) << byKey;
    EXPECT_EQ(countPixels(h.game.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432) << byKey;
    EXPECT_EQ(h.game.screen.textRow(11), std::string(80, ' ')) << byKey;
  }
}

}  // namespace
}  // namespace kestra::storage
