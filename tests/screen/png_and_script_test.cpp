/*
 * Checks the PNG encoder through an outside decoder and the script parser through the variant it
 * returns. The PNG test draws on a surface, encodes it, has the convert program turn the bytes
 * back into raw RGB and compares every pixel with the palette. The script tests hand parseScript
 * whole texts and look for either the command list or an error carrying a line number.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "screen/png.hpp"
#include "screen/script.hpp"

namespace kestra::screen {
namespace {

// The picture as ImageMagick reads it, a reader of its own: 8-bit RGB
// triples, row by row. Empty when it cannot read it.
std::string decodeWithImageMagick(const std::string& png) {
  char path[] = "/tmp/kestra-png-XXXXXX";
  // mkstemp writes the name it made over the six X's, so path must be a writable array; the
  // command and the unlink use that name.
  int fd = mkstemp(path);
  if (fd < 0) return "";
  ::write(fd, png.data(), png.size());
  ::close(fd);
  std::string command = std::string("convert '") + path + "' -depth 8 rgb:- 2>/dev/null";
  std::string rgb;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) rgb.append(buffer, n);
    pclose(pipe);
  }
  unlink(path);
  return rgb;
}

TEST(Png, AnotherReaderSeesTheSurfaceInThePalettesColours) {
  Surface s;
  s.pixel(0, 0, kDrawingYellow);
  s.pixel(639, 431, kDrawingGrey);
  s.printAt(10, 5, kTextGreen, "艦隊砲撃戦ゲーム");
  std::string png = encodePng(s);
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  std::string rgb = decodeWithImageMagick(png);
  // Stops here when the decoder gave nothing, before the loop indexes rgb; a full picture is
  // 829440 bytes.
  ASSERT_EQ(rgb.size(), static_cast<size_t>(640 * 432 * 3));
  for (int y = 0; y < 432; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Rgb& c = kDrawingPalette[s.at(x, y)];
      // Rows follow each other without padding: pixel (1, 2) starts at (2 * 640 + 1) * 3 = 3843.
      const size_t at = (static_cast<size_t>(y) * 640 + x) * 3;
      const Rgb decoded{static_cast<std::uint8_t>(rgb[at]), static_cast<std::uint8_t>(rgb[at + 1]),
                        static_cast<std::uint8_t>(rgb[at + 2])};
      ASSERT_EQ(decoded, c) << x << "," << y;
    }
  }
  // The length is given because yellow ends in a zero byte, where a plain C string would stop.
  EXPECT_EQ(rgb.substr(0, 3), std::string("\xff\xff\x00", 3));            // yellow at (0, 0)
  EXPECT_EQ(rgb.substr(rgb.size() - 3), std::string("\x80\x80\x80", 3));  // gray at (639, 431)
  // A screen of a few colours is compressed to a few kilobytes, not the 830 KB of its pixels.
  EXPECT_LT(png.size(), 20'000u);
}

TEST(Script, ParsesEveryCommand) {
  // Eight lines give six commands: the comment and the empty line yield none, and the \r after 166
  // is no part of the number.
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
  const char* bad[] = {"click 1\n", "click a b\n", "click 640 0\n", "key Tab\n",
                       "key ab\n",  "shot\n",      "jump 1 2\n",    "click 1 2 3\n"};
  for (const char* line : bad) {
    // The comment line counts towards the number reported, so the bad line is 3 though only one
    // command comes before it.
    auto parsed = parseScript(std::string("click 1 1\n# fine\n") + line);
    auto* error = std::get_if<ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << line;
    EXPECT_EQ(error->line, 3) << line;
  }
}

}  // namespace
}  // namespace kestra::screen
