#include <algorithm>
#include <array>
#include <string_view>

#include "battle/setup/setup_screens.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::setup {

namespace {

struct TextLine {
  int column, row;
  text::Id text;
};

// The hit chance of every hit value and the default base hit values by
// nation and era, as the player reads them.
constexpr std::array<TextLine, 9> kHitTableLines = {{
    {5, 8, text::Id::hitTableValues},
    {5, 10, text::Id::hitTableChances},
    {0, 13, text::Id::hitTableEras},
    {0, 15, text::Id::hitTableJapan},
    {0, 17, text::Id::hitTableUsBritain},
    {0, 19, text::Id::hitTableGermany},
    {0, 21, text::Id::hitTableFranceItaly},
    {0, 22, text::Id::hitTableAustria},
    {0, 23, text::Id::hitTableOthers},
}};

// Default base hit values for eras 1..6, one row per group of navies.
constexpr std::array<std::array<int, 6>, 5> kDefaultByEra = {{
    {4, 5, 6, 8, 9, 8},  // 日本
    {4, 5, 6, 7, 7, 8},  // アメリカ, イギリス
    {4, 6, 7, 8, 8, 7},  // ドイツ
    {3, 4, 5, 6, 6, 6},  // フランス, イタリア, オーストリア
    {3, 4, 4, 5, 5, 5},  // the other navies
}};

int defaultRow(int nation) {
  switch (nation) {
    case 1: return 0;
    case 2:
    case 3: return 1;
    case 4: return 2;
    case 5:
    case 6:
    case 8: return 3;
    default: return 4;
  }
}

void drawHitTable(Game& game, int side) {
  screen::Surface& s = game.screen;
  s.clear();
  if (side == engine::kBlue) {
    s.printAt(10, 2, screen::kTextBlue, text::of(game, text::Id::blueSide));
  } else {
    s.printAt(10, 2, screen::kTextRed, text::of(game, text::Id::redSidePadded));
  }
  for (const TextLine& line : kHitTableLines)
    s.printAt(line.column, line.row, screen::kTextYellow, text::of(game, line.text));
  s.printAt(10, 5, screen::kTextWhite, text::of(game, text::Id::isThisRight));
}

// One value for every ship of the side, from eleven boxes 2..12.
int askSideBaseHitValue(Game& game) {
  screen::Surface& s = game.screen;
  s.blanks(10, 5, 20);
  s.fillBox(290, 79, 570, 133, screen::kDrawingBlack);
  s.blanks(30, 2, 40);
  s.printAt(30, 2, screen::kTextWhite, text::of(game, text::Id::baseHitQuestion));
  for (int i = 0; i <= 10; ++i) {
    s.button(58 * i + 1, 80, 58 * i + 57, 128);
    // The leading blank of the label hangs left of the box (off the screen
    // for the first one), so that the digits stand centred.
    s.scaledText(58 * i - (i <= 7 ? 19 : 36), 86, screen::scaledNumberText(i + 2), 4, 2, screen::kDrawingYellow);
  }
  return shell::waitForChoice(game, baseHitValueAt);
}

}  // namespace

int defaultBaseHitValue(int nation, int era) {
  // The builder and the scenario files only give eras 1..6.
  return kDefaultByEra[defaultRow(nation)][std::clamp(era, 1, 6) - 1];
}

std::optional<int> baseHitValueAt(int x, int y) {
  if (y < 80 || y > 128) return std::nullopt;
  int i = x / 58;
  // A press on a multiple of 58 falls between two boxes.
  if (x % 58 == 0 || i > 10) return std::nullopt;
  return i + 2;
}

namespace {

// The side's choice given to its ships: the nation defaults, or one value.
void applyBaseHitValueChoice(Game& game, int side) {
  engine::SideState& navy = game.battle.sides[side];
  int chosen = game.battle.sideBaseHitValue[side];
  if (chosen != 0) {
    for (int i = 1; i <= navy.shipCount; ++i) navy.gunState[i].baseHitValue = chosen;
    return;
  }
  // Each ship gets the value of its own nation, so a mixed navy differs ship
  // by ship although the screen names only ship 1's.
  for (int i = 1; i <= engine::kMaxShips; ++i)
    if (navy.ships[i].firepower > 0)
      navy.gunState[i].baseHitValue = defaultBaseHitValue(navy.ships[i].nation, game.battle.era);
}

}  // namespace

void chooseBaseHitValues(Game& game, int side) {
  engine::SideState& navy = game.battle.sides[side];
  drawHitTable(game, side);
  game.battle.sideBaseHitValue[side] = 0;
  applyBaseHitValueChoice(game, side);
  printValueLine(game, 30, 2, screen::kTextWhite, text::of(game, text::Id::baseHitValueIs),
                 navy.gunState[1].baseHitValue);
  if (shell::askYesNo(game, shell::kParameterYesNo)) return;
  game.battle.sideBaseHitValue[side] = askSideBaseHitValue(game);
  applyBaseHitValueChoice(game, side);
}

void keepBaseHitValueChoices(Game& game) {
  // The ships of the last battle kept whatever values they had, so a new
  // scenario mixed another era's or nation's values with its own, and ships
  // beyond the last battle's count had none; the choice is given again to
  // the ships now in memory.
  for (int side : {engine::kBlue, engine::kRed}) applyBaseHitValueChoice(game, side);
}

}  // namespace kestra::setup
