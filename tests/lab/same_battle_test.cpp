// A seed in the laboratory is the same battle the game plays from that seed:
// kestra-headless, started with the seconds that seed the generator, loads
// the scenario from the main menu and fights it computer against computer at
// display time 0; its last screen must show the laboratory's end turn and
// every ship's end as the laboratory recorded it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <zlib.h>

#include "lab/battle_run.hpp"
#include "screen/palette.hpp"
#include "shell/program.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"

namespace kestra::lab {
namespace {

using test::ScratchDir;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The drawing colours of a PNG the game wrote: RGB rows without filtering,
// compressed with zlib.
struct Picture {
  std::vector<int> colours;  // kSurfaceWidth x kSurfaceHeight drawing colours, -1 for none
  int at(int x, int y) const { return colours[y * screen::kSurfaceWidth + x]; }
};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

Picture readPicture(const std::string& png) {
  std::string zlib;
  for (std::size_t at = 8; at + 8 <= png.size();) {
    std::uint32_t length = bigEndian(png, at);
    if (png.compare(at + 4, 4, "IDAT") == 0) zlib += png.substr(at + 8, length);
    at += 12 + length;
  }
  const std::size_t rowBytes = 1 + 3 * screen::kSurfaceWidth;
  std::string raw(rowBytes * screen::kSurfaceHeight, '\0');
  uLongf size = raw.size();
  EXPECT_EQ(
      uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(zlib.data()), zlib.size()),
      Z_OK);
  EXPECT_EQ(size, raw.size());
  Picture picture;
  for (int y = 0; y < screen::kSurfaceHeight; ++y) {
    for (int x = 0; x < screen::kSurfaceWidth; ++x) {
      const char* p = &raw[y * rowBytes + 1 + 3 * x];
      screen::Rgb rgb{static_cast<std::uint8_t>(p[0]), static_cast<std::uint8_t>(p[1]),
                      static_cast<std::uint8_t>(p[2])};
      int colour = -1;
      for (int c = 0; c < 16; ++c)
        if (screen::kDrawingPalette[c] == rgb) colour = c;
      picture.colours.push_back(colour);
    }
  }
  return picture;
}

// The drawing colour of the ink in a text cell, 0 when it has none.
int inkIn(const Picture& picture, int column, int row) {
  for (int y = row * screen::kCellHeight; y < (row + 1) * screen::kCellHeight; ++y)
    for (int x = column * screen::kCellWidth; x < (column + 1) * screen::kCellWidth; ++x)
      if (picture.at(x, y) != screen::kDrawingBlack) return picture.at(x, y);
  return 0;
}

struct HeadlessEnd {
  std::string text;
  Picture picture;
};

// The game from its start with the seconds, scenario `slot` from the load
// picker, control mode 0, display time 0, no kill chances, the default hit
// values and rule parameters; the screen at "REPLAY ?".
HeadlessEnd playInGame(char slot, int seconds) {
  ScratchDir dir;
  std::string name = std::string(1, slot) + "-KESTRA.DAT";
  dir.write(name, readFile(std::filesystem::path(KESTRA_BUILT_SCENARIOS) / name));
  const shell::Point slotPoint = storage::slotButton(storage::slotOfChar(slot)).centre();
  const shell::Point play = shell::menuButton(1).centre();
  std::ostringstream script;
  script << "click " << play.x << " " << play.y << "\n"                   // シナリオをプレイする
         << "click " << slotPoint.x << " " << slotPoint.y << "\n"         // the slot
         << "click 320 200\nclick 320 200\n"                              // the two fleet lists
         << "click 320 207\n"                                             // control mode 0
         << "click 52 128\n"                                              // display time 0
         << "click 406 361\n"                                             // no kill chances
         << "click 354 106\nclick 330 61\nclick 354 106\nclick 330 61\n"  // defaults, both sides
         << "shot end.png\ntext end.txt\n";
  dir.write("script.txt", script.str());
  std::string command = "cd '" + dir.path.string() + "' && '" KESTRA_HEADLESS "' --dir . --seconds " +
                        std::to_string(seconds) + " script.txt";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  return {readFile(dir.file("end.txt")), readPicture(readFile(dir.file("end.png")))};
}

BattleRecord playInLab(char slot, unsigned seed) {
  std::string bytes = readFile(std::filesystem::path(KESTRA_BUILT_SCENARIOS) / (std::string(1, slot) + "-KESTRA.DAT"));
  std::optional<storage::Scenario> scenario = storage::decodeScenario(bytes);
  EXPECT_TRUE(scenario.has_value());
  PreparedGame prepared = prepareGame(*scenario);
  return playBattle(prepared, BattleConditions{}, seed);
}

std::string row(const std::string& dump, int r) {
  std::istringstream lines(dump);
  std::string line;
  for (int i = 0; i <= r; ++i) std::getline(lines, line);
  return line;
}

int endTurnShown(const std::string& dump) {
  std::string top = row(dump, 0);
  EXPECT_NE(top.find("全戦闘終了"), std::string::npos);
  std::size_t at = top.find("TURN  ");
  return at == std::string::npos ? -1 : std::atoi(top.c_str() + at + 6);
}

// The drawing colours of the game's text colours.
constexpr int kBlueInk = 3, kRedInk = 5, kYellowInk = 13, kCyanInk = 11;

struct SameBattleCase {
  char slot;
  int seconds;
};

class SameBattle : public testing::TestWithParam<SameBattleCase> {};

// Where the last screen shows ship n of a side and in which colour. With
// more than 23 ships a side the end of the battle lists every ship by fleet
// code and name, two columns a side: blue when off the map, red when sunk,
// yellow when damaged, cyan when intact. With fewer, the last status table
// stays, a side a half: black before the ship entered, red when sunk or out
// of the battle, yellow when damaged, cyan when intact.
struct ShownShip {
  int column, row, ink;
};
ShownShip shownShip(const ShipOutcome& ship, int side, int n, bool endList) {
  int statusInk = ship.status == 0 ? kRedInk : ship.status == 1 ? kYellowInk : kCyanInk;
  if (endList) return {40 * side + 20 * (n / 24) + 4, n - 23 * (n / 24), ship.offMap ? kBlueInk : statusInk};
  return {40 * side + 4, n, ship.entered ? statusInk : 0};
}

TEST_P(SameBattle, AsTheGamePlaysItFromTheMenu) {
  const SameBattleCase& c = GetParam();
  HeadlessEnd game = playInGame(c.slot, c.seconds);
  BattleRecord lab = playInLab(c.slot, static_cast<unsigned>(c.seconds));
  ASSERT_NE(lab.end, BattleEnd::Unfinished);
  EXPECT_EQ(endTurnShown(game.text), lab.endTurn);
  bool endList = std::max(lab.ships[0].size(), lab.ships[1].size()) > 23;
  for (int side : {0, 1}) {
    for (std::size_t n = 1; n <= lab.ships[side].size(); ++n) {
      ShownShip shown = shownShip(lab.ships[side][n - 1], side, static_cast<int>(n), endList);
      EXPECT_EQ(inkIn(game.picture, shown.column, shown.row), shown.ink)
          << "side " << side << " ship " << n << ": " << row(game.text, shown.row);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SameBattle,
                         testing::Values(SameBattleCase{'J', 7}, SameBattleCase{'J', 41}, SameBattleCase{'N', 0},
                                         SameBattleCase{'O', 59}),
                         [](const testing::TestParamInfo<SameBattleCase>& tested) {
                           return std::string(1, tested.param.slot) + "_" + std::to_string(tested.param.seconds);
                         });

}  // namespace
}  // namespace kestra::lab
