// A scenario composed entirely by clicks, from the main menu through every
// builder screen to the save picker: the file in slot "1" must be, byte for
// byte, the one the file format prescribes for the choices made. The expected
// file is set down here from the choices, not by the game's writer.
#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builder/class_choice.hpp"
#include "builder/deployment.hpp"
#include "builder/era_and_fleets.hpp"
#include "builder/fleet_entry.hpp"
#include "builder/nation_grid.hpp"
#include "builder/ship_naming.hpp"
#include "screen/platform.hpp"
#include "shell/program.hpp"
#include "shell/prompts.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_picker.hpp"
#include "support/harness.hpp"

namespace kestra::test {
namespace {

using Click = std::pair<int, int>;

// Where to press for each choice: inside the box the screen draws for it.
namespace at {

// The centre of a box the screen draws, where a press surely lands.
constexpr Click centreOf(const shell::Rect& box) { return {box.centre().x, box.centre().y}; }

constexpr Click kMenuBuild = centreOf(shell::menuButton(2));
constexpr Click kYes = centreOf(shell::kQuestionYesNo.yes);  // the builder's YES/NO pair
constexpr Click kNo = centreOf(shell::kQuestionYesNo.no);
constexpr Click kFlagYes = centreOf(shell::kNamingYesNo.yes);  // the flagship and naming pair
constexpr Click kFlagNo = centreOf(shell::kNamingYesNo.no);
constexpr Click kPlaceYes = centreOf(shell::kDeploymentYesNo.yes);  // "よろしいですか ?"
constexpr Click kPlaceNo = centreOf(shell::kDeploymentYesNo.no);
constexpr Click kSlot1 = centreOf(storage::slotButton(0));  // save picker, slot 0

Click era(int era) { return centreOf(builder::eraBox(era)); }
Click nation(int code) { return centreOf(builder::nationBox(code)); }
Click shipCount(int n) { return centreOf(builder::shipCountBox(n)); }
Click classBox(int n) { return centreOf(builder::classBox(n)); }
Click sisters(int count) { return centreOf(builder::sisterBox(count)); }
Click entryTurn(int turn) { return centreOf(builder::entryTurnBox(turn)); }
Click ownName(int k) { return centreOf(builder::nameBox(k)); }

// The deployment map: the cell of code 100·row + column.
Click deployment(int code) {
  const shell::Point at = builder::deploymentCellPoint(code / 100, code % 100);
  return {at.x, at.y};
}
Click heading(char letter) { return centreOf(builder::headingBox(engine::headingOfNumber(letter - 'A' + 1))); }

// The six custom-rating dialogues, each given the step the user picks.
std::array<Click, 6> customSteps(const std::array<int, 6>& step) {
  return {{{108, 116 + 18 * (step[0] - 1)},
           {184, 135 + 36 * step[1]},
           {200, 145 + 24 * (step[2] - 1)},
           {184, 135 + 36 * step[3]},
           {184, 135 + 36 * step[4]},
           {184, 117 + 54 * (step[5] - 1)}}};
}

}  // namespace at

void press(screen::ScriptedPlatform& p, Click c) { p.pushClick(c.first, c.second); }

// The ratings as the user sees them: database figures or dialogue steps.
struct Seen {
  int firepower, penetration, durability, belt, deck, movement;
};

struct ExpectedShip {
  const char* name;
  int fleetCode;
  Seen seen;
  int heading, x, y, entryTurn, nation;
};

// Database figures of the classes used, as the class tables give them; 金剛
// with its refit durability, deck and movement, since era 5 refits it.
constexpr Seen kKongoRefitted{4, 3, 5, 3, 3, 4};
constexpr Seen kNagato{6, 4, 6, 4, 3, 4};
constexpr Seen kYamato{9, 5, 10, 5, 5, 4};
// Dialogue steps chosen for RED's two groups.
constexpr Seen kIowaSteps{6, 3, 8, 4, 2, 4};
constexpr Seen kHoodSteps{15, 6, 12, 1, 6, 2};

std::array<int, 6> steps(const Seen& s) {
  return {s.firepower, s.penetration, s.durability, s.belt, s.deck, s.movement};
}

const std::vector<ExpectedShip> kBlue = {
    // Fleet 1 from code 2221 (x 41, y 10) heading D, sisters astern.
    {"金剛", 101, kKongoRefitted, 4, 41, 10, 2, 1},
    {"金剛", 102, kKongoRefitted, 4, 39, 10, 2, 1},
    {"霧島", 103, kKongoRefitted, 4, 37, 10, 2, 1},
    // Joins fleet 1: its positions and entry turn continue, placed astern.
    {"長門", 104, kNagato, 4, 35, 10, 2, 1},
    {"陸奥", 105, kNagato, 4, 33, 10, 2, 1},
    // Fleet 2 from code 916: row 9, column 16.
    {"大和", 201, kYamato, 6, 30, 23, 1, 1},
};
const std::vector<ExpectedShip> kRed = {
    // Code 2536: row 25, column 36; heading A puts the sister to the east.
    {"IOWA", 101, kIowaSteps, 1, 70, 7, 3, 2},
    {"NEWJERSEY", 102, kIowaSteps, 1, 72, 7, 3, 2},
    // Code 3201, the top-left cell.
    {"HOOD", 201, kHoodSteps, 5, 1, 0, 15, 3},
};

std::string cp932(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size(), outLeft = out.size();
  char* outPtr = out.data();
  EXPECT_NE(iconv(cd, &in, &inLeft, &outPtr, &outLeft), static_cast<size_t>(-1));
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

std::string number(int v) { return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " "; }

// The file the format prescribes: counts, era, nations, then 46 records a side.
std::vector<std::string> expectedLines() {
  std::vector<std::string> lines = {number(6), number(3), number(5), number(1),
                                    // RED is a mixed navy: its nation stays as start-up left it.
                                    number(0)};
  for (const auto* side : {&kBlue, &kRed}) {
    for (int i = 0; i < 46; ++i) {
      if (i < static_cast<int>(side->size())) {
        const ExpectedShip& s = (*side)[i];
        lines.push_back(cp932(s.name));
        for (int v : {s.fleetCode, s.seen.firepower - 1, s.seen.penetration - 1, s.seen.durability - 1, s.seen.belt - 1,
                      s.seen.deck - 1, s.seen.movement, s.heading, s.x, s.y, s.entryTurn, s.nation})
          lines.push_back(number(v));
      } else {
        lines.push_back("");
        for (int k = 0; k < 12; ++k) lines.push_back(number(0));
      }
    }
  }
  return lines;
}

std::vector<std::string> splitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back(bytes.substr(start));  // an unterminated tail
  return lines;
}

// The deployment symbol of heading C or D covers the pixel (5x + 4, 12y + 22).
int symbolPixel(const screen::Surface& s, int x, int y) { return s.at(5 * x + 4, 12 * y + 22); }

// The whole build, with the choices the expected file describes.
// atEraScreen looks at the program right after the menu press.
void queueBuild(screen::ScriptedPlatform& p, std::function<void(const screen::Surface&)> atEraScreen = {}) {
  press(p, at::kMenuBuild);
  if (atEraScreen) p.pushAction(std::move(atEraScreen));
  press(p, at::era(5));
  press(p, at::kYes);  // BLUE NAVY はすべて同国籍 ?
  press(p, at::nation(1));
  press(p, at::shipCount(6));
  press(p, at::kNo);  // RED is mixed
  press(p, at::shipCount(3));

  press(p, at::kNo);  // BLUE: 各艦の能力は自分で決めますか ? no: database ratings
  // Ships 1-3: 金剛 class, entry turn 2, own names with one repeated.
  press(p, at::classBox(10));
  press(p, at::sisters(3));
  press(p, at::entryTurn(2));
  press(p, at::kFlagYes);  // の 艦名は自分で決めますか ?
  for (int k : {1, 1, 4}) press(p, at::ownName(k));
  // A first position, refused, then the one kept.
  press(p, at::deployment(911));
  press(p, at::heading('C'));
  press(p, at::kPlaceNo);
  p.pushAction([](const screen::Surface& s) {
    SCOPED_TRACE("after NO the group's symbols are erased");
    EXPECT_EQ(symbolPixel(s, 20, 23), 0);
    EXPECT_EQ(symbolPixel(s, 19, 24), 0);
    EXPECT_EQ(symbolPixel(s, 18, 25), 0);
  });
  press(p, at::deployment(2221));
  press(p, at::heading('D'));
  p.pushAction([](const screen::Surface& s) {
    SCOPED_TRACE("the fleet shown before the confirmation");
    EXPECT_EQ(symbolPixel(s, 41, 10), 13);
    EXPECT_EQ(symbolPixel(s, 39, 10), 13);
    EXPECT_EQ(symbolPixel(s, 37, 10), 13);
  });
  press(p, at::kPlaceYes);
  // Ships 4-5: 長門 class joining fleet 1, class names.
  press(p, at::classBox(7));
  press(p, at::sisters(2));
  press(p, at::kFlagNo);  // は 艦隊旗艦ですか ?
  press(p, at::kFlagNo);  // の 艦名は自分で決めますか ?
  // Ship 6: 大和, a new fleet entering in turn 1.
  press(p, at::classBox(2));
  press(p, at::sisters(1));
  press(p, at::kFlagYes);
  press(p, at::entryTurn(1));
  press(p, at::kFlagNo);
  press(p, at::deployment(916));
  press(p, at::heading('F'));
  press(p, at::kPlaceYes);

  press(p, at::kYes);  // RED: ratings by hand
  // Ships 1-2: アメリカ, IOWA class, entry turn 3.
  press(p, at::nation(2));
  press(p, at::classBox(3));
  press(p, at::sisters(2));
  press(p, at::entryTurn(3));
  press(p, at::kFlagNo);
  for (Click c : at::customSteps(steps(kIowaSteps))) press(p, c);
  press(p, at::deployment(2536));
  press(p, at::heading('A'));
  press(p, at::kPlaceYes);
  // Ship 3: イギリス, HOOD, a new fleet entering in turn 15.
  press(p, at::nation(3));
  press(p, at::classBox(8));
  press(p, at::sisters(1));
  press(p, at::kFlagYes);
  press(p, at::entryTurn(15));
  press(p, at::kFlagNo);
  for (Click c : at::customSteps(steps(kHoodSteps))) press(p, c);
  press(p, at::deployment(3201));
  press(p, at::heading('E'));
  press(p, at::kPlaceYes);

  press(p, at::kYes);  // ＤＡＴＡをＳＡＶＥしますか ?
  press(p, at::kSlot1);
  p.pushAction([](const screen::Surface& s) {
    EXPECT_TRUE(cellsMatch(s, 20, 8, "ＭＥＮＵに戻りますか ?", screen::kTextYellow));
  });
  press(p, at::kYes);
}

TEST(BuildAndSave, TheSavedFileIsTheOneTheChoicesPrescribe) {
  ScratchDir data;
  Harness h;
  h.game.workingDirectory = data.path.string();
  // Entries above the new counts still hold ships of an earlier scenario of
  // this run; the build clears them, so they are saved as empty names and zeros.
  for (auto [side, index] : {std::pair{0, 7}, std::pair{1, 4}, std::pair{1, 46}}) {
    auto& navy = h.game.battle.sides[side];
    navy.shipName[index] = "扶桑";
    navy.ships[index] = engine::ShipRecord{};
    navy.ships[index].fleetCode = 301;
    navy.ships[index].firepower = 4;
    navy.ships[index].heading = engine::Heading::B;
    navy.ships[index].x = 12;
    navy.ships[index].y = 5;
    navy.ships[index].entryTurn = 1;
    navy.ships[index].nation = 1;
  }
  queueBuild(h.platform);
  h.snapshot(
      [&h](const screen::Surface&) { EXPECT_TRUE(h.showsText(30, 10, "シナリオをプレイする", screen::kTextYellow)); });
  EXPECT_TRUE(h.run([](Game& g) { shell::startProgram(g); }));
  ASSERT_FALSE(h.game.shell.halted);
  ASSERT_EQ(data.names(), std::vector<std::string>{"1-KESTRA.DAT"});

  std::string bytes = data.read("1-KESTRA.DAT");
  std::vector<std::string> expected = expectedLines();
  ASSERT_EQ(expected.size(), 1201u);
  std::vector<std::string> lines = splitCrLf(bytes);
  EXPECT_EQ(lines.size(), 1201u);
  int reported = 0;
  for (size_t i = 0; i < std::min(lines.size(), expected.size()) && reported < 12; ++i)
    if (lines[i] != expected[i]) {
      ADD_FAILURE() << "line " << i + 1 << ": \"" << lines[i] << "\", expected \"" << expected[i] << "\"";
      ++reported;
    }
  std::string whole;
  for (const std::string& line : expected) whole += line + "\r\n";
  EXPECT_TRUE(bytes == whole) << "the file differs from the prescribed bytes";
}

TEST(BuildAndSave, ASecondBuildFindsTheClassTablesReady) {
  ScratchDir data;
  Harness h;
  h.game.workingDirectory = data.path.string();
  h.snapshot([&h](const screen::Surface&) { EXPECT_EQ(h.game.shipdb.classTable[1][1].firepower, 0); });
  // Right after the first menu press the tables are ready (改大和's firepower 10).
  queueBuild(h.platform, [&h](const screen::Surface&) {
    EXPECT_EQ(h.game.shipdb.classTable[1][1].firepower, 10);
    EXPECT_EQ(h.game.shipdb.classShipName[1][10][1], "金剛");
  });
  // Back at the menu, a mark in the tables that a second preparation would wipe out.
  h.snapshot([&h](const screen::Surface&) { h.game.shipdb.classShipName[1][10][1] = "伊勢"; });
  for (Click c : {at::kMenuBuild, at::era(1), at::kYes, at::nation(1), at::shipCount(1), at::kNo, at::shipCount(1),
                  at::kNo, at::classBox(10)})
    press(h.platform, c);
  std::string firstName;
  h.snapshot([&](const screen::Surface&) { firstName = h.textAt(6, 9, 4); });
  EXPECT_TRUE(h.run([](Game& g) { shell::startProgram(g); }));
  EXPECT_EQ(firstName, "伊勢") << "the class tables were prepared again by the second build";
}

// Records, each time the surface is shown, whether the waiting line stands there.
struct WaitingLineWatch : screen::ScriptedPlatform {
  int shown = 0;
  void present(const screen::Surface& s) override {
    ScriptedPlatform::present(s);
    if (cellsMatch(s, 31, 22, "  お待ちください", screen::kTextCyan)) ++shown;
  }
};

TEST(BuildAndSave, TheWaitingLineIsShownAtEachBuild) {
  ScratchDir data;
  auto platform = std::make_unique<WaitingLineWatch>();
  auto game = std::make_unique<Game>(*platform);
  game->workingDirectory = data.path.string();
  queueBuild(*platform);
  press(*platform, at::kMenuBuild);
  platform->pushAction([&](const screen::Surface&) { EXPECT_EQ(platform->shown, 2); });
  try {
    shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {}
}

}  // namespace
}  // namespace kestra::test
