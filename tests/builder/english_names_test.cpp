// The English builder deals the romanised names: every Japanese name of the
// ship database has one, and it is valid code page 932, so that both editions
// read every file the English builder saves.
#include <gtest/gtest.h>

#include <string>

#include "game.hpp"
#include "screen/utf8.hpp"
#include "shipdb/tables.hpp"
#include "storage/cp932.hpp"
#include "support/harness.hpp"
#include "text/names.hpp"

namespace kestra::test {
namespace {

bool isAscii(const std::string& name) {
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A name written in Japanese: any character beyond the full-width Latin
// letters and digits and the half-width middle dot.
bool writtenInJapanese(const std::string& name) {
  for (char32_t c : screen::decodeUtf8(name))
    if (c >= 0x80 && !(c >= U'０' && c <= U'ｚ') && c != U'･') return true;
  return false;
}

TEST(EnglishBuilder, DealsEveryShipItsRomanisedNameInCodePage932) {
  Harness japanese, english;
  english.game.language = text::Language::English;
  shipdb::prepareClassTables(japanese.game);
  shipdb::prepareClassTables(english.game);
  int romanised = 0;
  for (int group = 1; group <= shipdb::kClassGroups; ++group)
    for (int c = 1; c <= shipdb::kClassesPerGroup; ++c) {
      EXPECT_FALSE(writtenInJapanese(text::shownName(english.game, shipdb::classLabel(group, c))))
          << shipdb::classLabel(group, c);
      EXPECT_FALSE(writtenInJapanese(text::shownName(english.game, shipdb::shortClassName(group, c))));
      EXPECT_FALSE(writtenInJapanese(text::shownName(english.game, shipdb::displayLabel(group, c))));
      for (int k = 1; k <= shipdb::classRecord(japanese.game, group, c).maxSisters; ++k) {
        const std::string& stored = shipdb::classShipName(japanese.game, group, c, k);
        const std::string& dealt = shipdb::classShipName(english.game, group, c, k);
        SCOPED_TRACE(stored);
        EXPECT_FALSE(writtenInJapanese(dealt));
        if (writtenInJapanese(stored)) {
          ++romanised;
          EXPECT_TRUE(isAscii(dealt));
          EXPECT_EQ(storage::cp932ToUtf8(storage::utf8ToCp932(dealt)), dealt);
        } else {
          EXPECT_EQ(dealt, stored);  // Latin names stay as they are
        }
      }
    }
  EXPECT_EQ(shipdb::classShipName(english.game, 1, 16, 1), "MIKASA");
  EXPECT_EQ(shipdb::classShipName(english.game, 1, 2, 1), "YAMATO");
  EXPECT_GT(romanised, 0);
}

}  // namespace
}  // namespace kestra::test
