#include <gtest/gtest.h>

#include <cstring>

#include "screen/png.hpp"
#include "screen/script.hpp"

namespace kestra::screen {
namespace {

// Reads back the pixels of a PNG made of stored deflate blocks.
std::string inflateStored(const std::string& z) {
  std::string out;
  size_t pos = 2;
  for (;;) {
    bool last = z[pos] & 1;
    size_t len = static_cast<unsigned char>(z[pos + 1]) | (static_cast<unsigned char>(z[pos + 2]) << 8);
    out.append(z, pos + 5, len);
    pos += 5 + len;
    if (last) return out;
  }
}

TEST(Png, HoldsTheSurfaceInThePalettesColours) {
  Surface s;
  s.pixel(0, 0, 13);
  s.pixel(639, 431, 1);
  std::string png = encodePng(s);
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  ASSERT_EQ(png.substr(12, 4), "IHDR");
  auto u32 = [&](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(u32(16), 640u);
  EXPECT_EQ(u32(20), 432u);
  size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  std::string raw = inflateStored(png.substr(idat + 4, u32(idat - 4)));
  ASSERT_EQ(raw.size(), static_cast<size_t>((640 * 3 + 1) * 432));
  EXPECT_EQ(raw.substr(1, 3), std::string("\xff\xff\x00", 3));  // yellow at (0, 0)
  EXPECT_EQ(raw.substr(raw.size() - 3), std::string("\x80\x80\x80", 3));  // gray at (639, 431)
}

TEST(Script, ParsesEveryCommand) {
  auto parsed = parseScript("# a comment\n\nclick 204 166\r\nkey F1\nkey Return\nkey q\nshot a.png\ntext b.txt\n");
  auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed);
  ASSERT_NE(commands, nullptr);
  ASSERT_EQ(commands->size(), 6u);
  auto click = std::get<InputEvent>((*commands)[0]);
  EXPECT_EQ(click.kind, InputEvent::Kind::LeftPress);
  EXPECT_EQ(click.x, 204);
  EXPECT_EQ(click.y, 166);
  EXPECT_EQ(std::get<InputEvent>((*commands)[1]).key, Key::F1);
  EXPECT_EQ(std::get<InputEvent>((*commands)[2]).key, Key::Return);
  EXPECT_EQ(std::get<InputEvent>((*commands)[3]).character, U'q');
  EXPECT_EQ(std::get<ShotCommand>((*commands)[4]).path, "a.png");
  EXPECT_EQ(std::get<TextCommand>((*commands)[5]).path, "b.txt");
}

TEST(Script, NamesTheBadLine) {
  const char* bad[] = {"click 1\n", "click a b\n", "click 640 0\n", "key Tab\n", "key ab\n", "shot\n", "jump 1 2\n",
                       "click 1 2 3\n"};
  for (const char* line : bad) {
    auto parsed = parseScript(std::string("click 1 1\n# fine\n") + line);
    auto* error = std::get_if<ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << line;
    EXPECT_EQ(error->line, 3) << line;
  }
}

}  // namespace
}  // namespace kestra::screen
