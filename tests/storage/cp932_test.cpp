#include <gtest/gtest.h>

#include "storage/cp932.hpp"

namespace kestra::storage {
namespace {

struct Cp932Case {
  const char* text;   // UTF-8
  const char* bytes;  // code page 932
};

// Characters of the game's own texts, and one of each kind the code page holds.
const Cp932Case kRoundTrips[] = {
    {"Hood", "Hood"},
    {"\\~", "\x5c\x7e"},
    {"ＫＥＳＴＲＡ", "\x82\x6a\x82\x64\x82\x72\x82\x73\x82\x71\x82\x60"},
    {"艦隊砲撃戦ゲーム", "\x8a\xcd\x91\xe0\x96\x43\x8c\x82\x90\xed\x83\x51\x81\x5b\x83\x80"},
    {"シナリオをプレイする", "\x83\x56\x83\x69\x83\x8a\x83\x49\x82\xf0\x83\x76\x83\x8c\x83\x43\x82\xb7\x82\xe9"},
    {"INVINCIBLE･INDEFATIGABLE(6)", "INVINCIBLE\xa5INDEFATIGABLE(6)"},
    {"１９２３年", "\x82\x50\x82\x58\x82\x51\x82\x52\x94\x4e"},
    {"大和", "\x91\xe5\x98\x61"},
    {"　", "\x81\x40"},
    {"ｱ", "\xb1"},
    {"①", "\x87\x40"},
    {"～", "\x81\x60"},
    {"", ""},
};

TEST(Cp932, KnownCharactersConvertBothWays) {
  for (const Cp932Case& c : kRoundTrips) {
    EXPECT_EQ(utf8ToCp932(c.text), c.bytes) << c.text;
    EXPECT_EQ(cp932ToUtf8(c.bytes), c.text) << c.text;
  }
}

// Some characters have two or three places in the code page: every place
// reads as the character, which is written back at its first standard place.
TEST(Cp932, ACharacterWithSeveralPlacesIsWrittenAtOne) {
  struct Case {
    const char* text;
    const char* written;
    const char* otherPlace;
  };
  const Case cases[] = {
      {"纊", "\xfa\x5c", "\xed\x40"},
      {"∵", "\x81\xe6", "\x87\x9a"},
      {"￢", "\x81\xca", "\xee\xf9"},
      {"≒", "\x81\xe0", "\x87\x90"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp932ToUtf8(c.otherPlace), c.text);
    EXPECT_EQ(cp932ToUtf8(c.written), c.text);
    EXPECT_EQ(utf8ToCp932(c.text), c.written);
  }
}

TEST(Cp932, BytesThatAreNoCharacterAreRefused) {
  const std::string invalid[] = {
      "\x80",
      "\xa0",
      "\xfd",
      "\xfe",
      "\xff",          // bytes that are never used
      "\x81",          // a lead byte cut short
      "\x91\xe5\x98",  // the same after a character
      "\x81\x7f",
      "\x81\x20",
      "\x9f\xfd",  // a lead byte with a wrong second byte
      std::string("\x81\x00", 2),
      "Hood\xff",
  };
  for (const std::string& bytes : invalid)
    EXPECT_FALSE(cp932ToUtf8(bytes).has_value()) << testing::PrintToString(bytes);
}

TEST(Cp932, ACharacterTheCodePageLacksIsWrittenAsQuestionMark) {
  EXPECT_EQ(utf8ToCp932("大\U0001F600和"), "\x91\xe5?\x98\x61");
  EXPECT_EQ(utf8ToCp932("é"), "?");
  EXPECT_EQ(utf8ToCp932("A\xff"
                        "B"),
            "A?B");  // not UTF-8 at all
}

TEST(Cp932, ALongNameConvertsWhole) {
  std::string name;
  std::string bytes;
  for (int i = 0; i < 500; ++i) name += "大和", bytes += "\x91\xe5\x98\x61";
  EXPECT_EQ(utf8ToCp932(name), bytes);
  EXPECT_EQ(cp932ToUtf8(bytes), name);
}

}  // namespace
}  // namespace kestra::storage
