// The tables of texts: every text of both editions fits the field its screen
// gives it, the English keeps the cells and columns the screens rely on, and
// no Japanese word is left in the English table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "screen/utf8.hpp"
#include "text/fields.hpp"
#include "text/texts.hpp"

namespace kestra::text {
namespace {

// Kana, kanji, the Japanese punctuation and the half-width katakana (not the
// half-width middle dot "･" that Latin class names use). Blanks, digits and
// Latin letters, full-width or not, are no Japanese text.
bool isJapaneseScript(char32_t c) {
  return (c >= U'\u3001' && c <= U'\u30ff') || (c >= U'\u4e00' && c <= U'\u9fff') ||
         (c >= U'\uff66' && c <= U'\uff9f') || c == U'（' || c == U'）' || c == U'？';
}

bool holdsJapanese(std::string_view shown) {
  const std::u32string decoded = screen::decodeUtf8(shown);
  return std::any_of(decoded.begin(), decoded.end(), isJapaneseScript);
}

// The column each word of a row starts at: a row of headings or figures is
// read by its columns.
std::vector<int> wordStarts(std::string_view row) {
  std::vector<int> starts;
  int column = 0;
  bool inWord = false;
  for (char32_t c : screen::decodeUtf8(row)) {
    const bool blank = c == U' ' || c == U'　';
    if (!blank && !inWord) starts.push_back(column);
    inWord = !blank;
    column += screen::textCells(screen::encodeUtf8(std::u32string(1, c)));
  }
  return starts;
}

TEST(TextTables, EveryTextOfBothEditionsFitsItsField) {
  for (const Field& field : kFields) {
    const std::string_view japanese = get(Language::Japanese, field.id);
    const std::string_view english = get(Language::English, field.id);
    SCOPED_TRACE(::testing::Message() << "text " << static_cast<int>(field.id) << ": \"" << english << "\"");
    EXPECT_LE(screen::textCells(japanese), field.cells);
    EXPECT_LE(screen::textCells(english), field.cells);
    switch (field.fit) {
      case Fit::within: break;
      case Fit::sameCells: EXPECT_EQ(screen::textCells(english), screen::textCells(japanese)); break;
      case Fit::sameColumns: {
        const std::vector<int> englishStarts = wordStarts(english);
        for (int start : wordStarts(japanese))
          EXPECT_NE(std::find(englishStarts.begin(), englishStarts.end(), start), englishStarts.end())
              << "no English word starts at column " << start;
        break;
      }
    }
  }
}

TEST(TextTables, NoJapaneseWordIsLeftInTheEnglishTable) {
  for (int i = 0; i < kTextCount; ++i) {
    const Id id = static_cast<Id>(i);
    EXPECT_FALSE(holdsJapanese(get(Language::English, id))) << get(Language::English, id);
    EXPECT_FALSE(get(Language::English, id).empty() && !get(Language::Japanese, id).empty()) << i;
  }
}

TEST(TextTables, TheJapaneseTableHoldsTheScreensTextsAsTheyStand) {
  // A few texts whose blanks and full-width characters are easy to lose.
  EXPECT_EQ(get(Language::Japanese, Id::errorWriteProtected), "ＤＩＳＫが書き込み禁止です　");
  EXPECT_EQ(get(Language::Japanese, Id::orderAhead), "前進");
  EXPECT_EQ(get(Language::Japanese, Id::targetsChosen), " 砲撃目標選択終了      ");
  EXPECT_EQ(get(Language::Japanese, Id::displayTimeNote), "（ ９では Click するまで継続表示 ）");
}

TEST(TextTables, TheOrdersReadAsANavalWargamerExpects) {
  EXPECT_EQ(get(Language::English, Id::orderAhead), "Ahead");
  EXPECT_EQ(get(Language::English, Id::orderPort), "Port");
  EXPECT_EQ(get(Language::English, Id::orderStarboard), "Starboard");
  EXPECT_EQ(get(Language::English, Id::orderStop), "Stop");
}

TEST(Languages, CodesAndLocales) {
  EXPECT_EQ(languageOfCode("en"), Language::English);
  EXPECT_EQ(languageOfCode("ja"), Language::Japanese);
  EXPECT_EQ(languageOfCode("EN"), std::nullopt);
  EXPECT_EQ(languageOfCode(""), std::nullopt);
  EXPECT_EQ(languageCode(Language::English), "en");
  EXPECT_EQ(languageCode(Language::Japanese), "ja");
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::Japanese},  // no locale set
      {nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
      {nullptr, nullptr, "en_GB.UTF-8", Language::English},
      {nullptr, nullptr, "de_DE", Language::English},                    // any other language
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", Language::Japanese},       // LC_MESSAGES before LANG
      {"en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::English},  // LC_ALL before both
      {"", "", "fr_FR@euro", Language::English},                         // an empty value counts as unset
      {nullptr, nullptr, "ja", Language::Japanese},
      {nullptr, nullptr, "C.UTF-8", Language::Japanese},  // the C locale names no language
      {nullptr, nullptr, "POSIX", Language::Japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
                                      << (c.lang ? c.lang : "-"));
    EXPECT_EQ(languageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

}  // namespace
}  // namespace kestra::text
