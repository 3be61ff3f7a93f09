#include <gtest/gtest.h>

#include "shell/program.hpp"
#include "support/harness.hpp"

namespace kestra::shell {
namespace {

using test::Harness;

// The title and menu as the game draws them, made here from their
// description: text at its cells, buttons, scaled labels.
screen::Surface expectedMenu() {
  screen::Surface s;
  s.scaledText(220, 8, "Ｋ  Ｅ  Ｓ  Ｔ  Ｒ  Ａ", 2, 2, screen::kDrawingWhite);
  s.printAt(6, 1, screen::kTextWhite, "艦隊砲撃戦ゲーム");
  s.printAt(34, 4, screen::kTextWhite, "KESTRA     for WINDOWS 95");
  s.printAt(64, 2, screen::kTextYellow, "Ver. 2.1");
  struct {
    int top, column, row;
    const char* label;
  } buttons[] = {{166, 30, 10, "シナリオをプレイする"},
                 {220, 33, 13, "シナリオを作る"},
                 {274, 30, 16, "登場艦のデータを見る"},
                 {328, 28, 19, "既製シナリオの説明を見る"}};
  for (const auto& b : buttons) {
    s.outlineBox(204, b.top, 436, b.top + 45, screen::kDrawingWhite);
    s.fillBox(205, b.top + 1, 435, b.top + 44, screen::kDrawingGrey);
    s.printAt(b.column, b.row, screen::kTextYellow, b.label);
  }
  s.scaledText(260, 405, "Click Left Button", 1, 1, screen::kDrawingYellow);
  return s;
}

int startAndRun(Harness& h) {
  int status = -1;
  h.run([&](Game& g) { status = startProgram(g); });
  return status;
}

TEST(MainMenu, TitleAndButtonsPixelForPixel) {
  Harness h;
  bool same = false;
  std::string text;
  h.snapshot([&](const screen::Surface& s) {
    same = s.pixels() == expectedMenu().pixels();
    text = s.textDump();
  });
  startAndRun(h);
  EXPECT_TRUE(same);
  EXPECT_EQ(text, expectedMenu().textDump());
  // Each label is centred on x = 320 in the band of its button.
  EXPECT_TRUE(h.showsText(30, 10, "シナリオをプレイする", screen::kTextYellow));
  EXPECT_EQ(h.game.screen.at(204, 166), screen::kDrawingWhite);
  EXPECT_EQ(h.game.screen.at(205, 167), screen::kDrawingGrey);
  EXPECT_EQ(h.game.screen.at(436, 373), screen::kDrawingWhite);
}

// A data directory where nothing can be saved is told on the title screen,
// in the game's yellow, until a click; then the menu comes as always.
TEST(MainMenu, AStartUpNoticeStandsOnTheTitleUntilAClick) {
  Harness h;
  h.game.shell.startupNotice = {"データの保存場所に書き込めません", "/home/player/.local/share/kestra",
                                "シナリオは読めますが、保存はできません"};
  bool noticeShown = false, menuAfter = false;
  h.snapshot([&](const screen::Surface& s) {
    noticeShown = test::cellsMatch(s, 4, 8, "データの保存場所に書き込めません", screen::kTextYellow) &&
                  test::cellsMatch(s, 4, 10, "/home/player/.local/share/kestra", screen::kTextYellow) &&
                  test::cellsMatch(s, 4, 12, "シナリオは読めますが、保存はできません", screen::kTextYellow) &&
                  test::cellsMatch(s, 6, 1, "艦隊砲撃戦ゲーム", screen::kTextWhite);
  });
  h.click(10, 10);
  h.snapshot([&](const screen::Surface& s) { menuAfter = s.pixels() == expectedMenu().pixels(); });
  startAndRun(h);
  EXPECT_TRUE(noticeShown);
  EXPECT_TRUE(menuAfter) << "the notice is gone and the menu is drawn";
}

TEST(MainMenu, StartUpSetsItsValues) {
  Harness h(screen::LocalTime{13, 5, 42});
  startAndRun(h);
  EXPECT_EQ(h.game.shell.displayTime, 4);
  const int percent[13] = {0, 0, 3, 8, 17, 28, 42, 58, 72, 83, 92, 97, 100};
  for (int v = 0; v <= 12; ++v) EXPECT_EQ(h.game.battle.hitPercent[v], percent[v]) << v;
  EXPECT_FALSE(h.game.shell.functionKeyEnabled);
  // Seeded from the seconds of the local time.
  shell::RandomSource expected;
  expected.seed(42);
  EXPECT_EQ(h.game.random.uniform(), expected.uniform());
}

// Which activity a press on the menu starts: the catalogue shows its heading
// at (9, 0), the data viewer its heading at (25, 0).
std::string activityAfter(int x, int y) {
  Harness h;
  h.click(x, y);
  std::string row0;
  h.snapshot([&](const screen::Surface& s) { row0 = s.textRow(0); });
  startAndRun(h);
  if (row0.find("竣工年度") != std::string::npos) return "viewer";
  if (row0.find("シナリオ名") != std::string::npos) return "catalogue";
  return "menu";
}

TEST(MainMenu, HitTestEdges) {
  struct Case {
    int x, y;
    const char* activity;
  } cases[] = {
      {203, 300, "menu"},      {204, 300, "viewer"},    {436, 300, "viewer"}, {437, 300, "menu"},
      {300, 274, "viewer"},    {300, 319, "viewer"},    {300, 320, "menu"},   {300, 327, "menu"},
      {300, 328, "catalogue"}, {300, 373, "catalogue"}, {300, 374, "menu"},   {300, 165, "menu"},
  };
  for (const Case& c : cases) EXPECT_EQ(activityAfter(c.x, c.y), c.activity) << c.x << "," << c.y;
}

TEST(MainMenu, AGapPressIsIgnoredWithoutRedrawing) {
  Harness h;
  int presentsAtMenu = 0, presentsAfterGap = 0;
  h.snapshot([&](const screen::Surface&) { presentsAtMenu = h.platform.presentCount(); });
  h.click(300, 212);
  h.snapshot([&](const screen::Surface&) { presentsAfterGap = h.platform.presentCount(); });
  h.click(300, 350);
  std::string row0;
  h.snapshot([&](const screen::Surface& s) { row0 = s.textRow(0); });
  startAndRun(h);
  EXPECT_EQ(presentsAfterGap, presentsAtMenu + 1) << "one more wait, nothing drawn in between";
  EXPECT_NE(row0.find("シナリオ名"), std::string::npos);
}

// A platform that notes how deep the stack is each time the game waits.
struct DepthPlatform : screen::ScriptedPlatform {
  std::vector<std::uintptr_t> depths;
  std::optional<screen::InputEvent> waitEvent(const screen::Surface& s, std::optional<int> t) override {
    depths.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    return ScriptedPlatform::waitEvent(s, t);
  }
};

TEST(MainMenu, ReturningToTheMenuTenThousandTimesDoesNotGrowTheStack) {
  auto platform = std::make_unique<DepthPlatform>();
  auto game = std::make_unique<Game>(*platform);
  constexpr int kRounds = 10000;
  for (int i = 0; i < kRounds; ++i) {
    platform->pushClick(300, 350);           // the catalogue
    platform->pushKey(screen::Key::Return);  // back to the menu
  }
  try {
    startProgram(*game);
  } catch (const screen::ScriptExhausted&) {}
  // Waits alternate: menu, catalogue, menu, ...; the menu's waits all stand at one depth.
  ASSERT_GE(platform->depths.size(), static_cast<size_t>(2 * kRounds + 1));
  std::uintptr_t first = platform->depths.front();
  std::uintptr_t last = platform->depths.back();
  EXPECT_EQ(first, last);
}

}  // namespace
}  // namespace kestra::shell
