#pragma once
// A scenario in memory for the setup screens, and checks of what they draw.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game.hpp"
#include "screen/utf8.hpp"
#include "shipdb/tables.hpp"
#include "support/harness.hpp"

namespace kestra::setup::test {

// One navy: ship i + 1 of the given nation, a real ship (stored firepower
// above 0), in a fleet of its own; BLUE's in row 4, RED's in row 24.
inline void fillNavy(Game& game, int side, const std::vector<int>& nations) {
  engine::SideState& navy = game.battle.sides[side];
  int count = static_cast<int>(nations.size());
  navy.scenarioShipCount = count;
  navy.shipCount = count;
  for (int i = 1; i <= count; ++i) {
    engine::ShipRecord& s = navy.ships[i];
    s.fleetCode = i * 100 + 1;
    s.nation = nations[i - 1];
    s.firepower = 3;
    s.movement = 4;
    s.heading = engine::Heading::D;
    s.x = 2 * i + 1;
    s.y = side == engine::kBlue ? 4 : 24;
    s.entryTurn = 1;
    s.status = 1;
  }
}

inline void fillScenario(Game& game, int era, const std::vector<int>& blue, const std::vector<int>& red) {
  shipdb::fillNationNames(game);
  game.battle.era = era;
  fillNavy(game, engine::kBlue, blue);
  fillNavy(game, engine::kRed, red);
}

// A press on a setup screen and what it chooses; nothing: the press is ignored.
template <typename T>
using Press = kestra::test::PressCase<std::optional<T>>;
using kestra::test::expectPresses;

// A whole text row as the player reads it: the texts at their columns, blanks elsewhere.
struct Placed {
  int column;
  std::string_view text;
};
inline std::string expectedRow(const std::vector<Placed>& texts) {
  std::string row;
  int cells = 0;
  for (const Placed& p : texts) {
    row += std::string(static_cast<size_t>(p.column - cells), ' ');
    row += p.text;
    cells = p.column + screen::textCells(p.text);
  }
  return row + std::string(static_cast<size_t>(screen::kTextColumns - cells), ' ');
}

// True when the scaled text stands exactly at (x, y): inside the cells of its
// characters the pixels of the colour are those of the font, no more and no
// fewer. Blanks are skipped: a label's leading blank may lie over its neighbour.
// Only columns clipLeft..clipRight are compared (a label may reach under the
// outline of the next box, drawn after it).
inline bool scaledTextAt(const screen::Surface& surface, int x, int y, std::string_view text, int mx, int my,
                         int colour, int clipLeft = 0, int clipRight = screen::kSurfaceWidth - 1) {
  screen::Surface expected;
  expected.scaledText(x, y, text, mx, my, colour);
  int left = x;
  for (char32_t ch : screen::decodeUtf8(text)) {
    std::string one = screen::encodeUtf8(std::u32string(1, ch));
    int right = left + screen::textCells(one) * 8 * mx;
    if (ch != U' ')
      for (int py = y; py < y + 18 * my && py < screen::kSurfaceHeight; ++py)
        for (int px = std::max(left, clipLeft); px < right && px <= clipRight; ++px)
          if ((surface.at(px, py) == colour) != (expected.at(px, py) == colour)) return false;
    left = right;
  }
  return true;
}

// A button as every screen draws it: outline in colour 15, inside edge in colour 1.
inline bool buttonAt(const screen::Surface& s, int x1, int y1, int x2, int y2) {
  return s.at(x1, y1) == screen::kDrawingWhite && s.at(x2, y1) == screen::kDrawingWhite &&
         s.at(x1, y2) == screen::kDrawingWhite && s.at(x2, y2) == screen::kDrawingWhite &&
         s.at(x1 + 1, y1 + 1) == screen::kDrawingGrey && s.at(x2 - 1, y2 - 1) == screen::kDrawingGrey &&
         s.at(x1 - 1, y1) != screen::kDrawingWhite && s.at(x2 + 1, y2) != screen::kDrawingWhite;
}

}  // namespace kestra::setup::test
