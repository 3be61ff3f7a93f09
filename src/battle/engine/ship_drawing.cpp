#include "battle/engine/ship_drawing.hpp"

#include "battle/engine/hex_map.hpp"
#include "game.hpp"
#include "shell/input.hpp"

namespace kestra::engine {

namespace {

// Columns first..last set in one row of a glyph; an empty row sets none.
struct Span {
  int first = 1;
  int last = 0;
};

// Rows 1..8 of the glyph of each heading 1..6 (row 0 unused).
constexpr Span kGlyphs[7][9] = {
    {},
    {{}, {}, {}, {2, 8}, {1, 8}, {1, 8}, {2, 8}, {}, {}},                  // A
    {{}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 7}, {6, 6}},  // B
    {{}, {6, 8}, {5, 8}, {4, 8}, {3, 7}, {2, 6}, {1, 5}, {2, 4}, {3, 3}},  // C
    {{}, {}, {}, {1, 7}, {1, 8}, {1, 8}, {1, 7}, {}, {}},                  // D
    {{}, {3, 3}, {2, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 8}, {6, 8}},  // E
    {{}, {6, 6}, {5, 7}, {4, 8}, {3, 7}, {2, 6}, {1, 5}, {1, 4}, {1, 3}},  // F
};

// Every glyph drawn in a colour is followed by the display-time pause, so the
// player sees the ships appear one by one; erasing costs nothing.
void drawingPause(Game& game, int colour) {
  if (colour != screen::kDrawingBlack && game.shell.displayTime > 0) shell::gamePause(game, game.shell.displayTime);
}

// Drawing a ship neither shows nor waits: a battle nobody watches at display time 0.
bool drawingIsIdle(const Game& game) { return !game.screen.isShown() && game.shell.displayTime == 0; }

}  // namespace

// A status this low or lower is drawn as a removed ship's: in its side colour.
constexpr int kDrawnAsRemovedAtMost = -99;

int shipColour(int side, int status) {
  int colour = side == kBlue ? screen::kDrawingBlue : screen::kDrawingRed;
  if (status > kDrawnAsRemovedAtMost && status < kStatusDamaged) colour = screen::kDrawingYellow;
  if (status == kStatusDamaged) colour = side == kBlue ? screen::kDrawingCyan : screen::kDrawingMagenta;
  return colour;
}

void drawGlyph(Game& game, Heading heading, int originX, int originY, int colour) {
  if (isHeading(heading) && game.screen.isShown()) {
    for (int i = 1; i <= 8; ++i) {
      const Span& span = kGlyphs[headingNumber(heading)][i];
      for (int j = span.first; j <= span.last; ++j) game.screen.pixel(originX + j, originY + i, colour);
    }
  }
  drawingPause(game, colour);
}

void drawShipAtOrigin(Game& game, int side, int ship, int colour, int originX, int originY) {
  const ShipRecord& record = game.battle.sides[side].ships[ship];
  if (!isOnMap(record)) {
    drawingPause(game, colour);
    return;
  }
  if (!isAlive(record)) {
    game.screen.fillBox(originX + 4, originY + 4, originX + 5, originY + 5, colour);
    return;
  }
  drawGlyph(game, record.heading, originX, originY, colour);
}

void drawShip(Game& game, int side, int ship, int colour) {
  if (drawingIsIdle(game)) return;
  Pixel origin = cellToPixel(cellOf(game.battle.sides[side].ships[ship]));
  drawShipAtOrigin(game, side, ship, colour, origin.x, origin.y);
}

void drawShipInStatusColour(Game& game, int side, int ship) {
  if (drawingIsIdle(game)) return;
  drawShip(game, side, ship, shipColour(side, game.battle.sides[side].ships[ship].status));
}

void drawSeaMap(Game& game) {
  screen::Surface& s = game.screen;
  s.outlineBox(0, 16, 405, 399, screen::kDrawingLightGrey);
  s.fillBox(1, 17, 404, 398, screen::kDrawingBlack);
  // The letters go down before the rose lines: their blank cells would
  // otherwise paint over the middle of the rose.
  s.printAt(62, 2, screen::kTextYellow, "B     C");
  s.printAt(59, 5, screen::kTextYellow, "A           D");
  s.printAt(62, 8, screen::kTextYellow, "F     E");
  s.line(481, 99, 566, 99, screen::kDrawingLightGrey);
  s.line(497, 56, 548, 142, screen::kDrawingLightGrey);
  s.line(497, 142, 548, 56, screen::kDrawingLightGrey);
}

}  // namespace kestra::engine
