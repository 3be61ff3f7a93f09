#pragma once
// Drawing ships on the sea map and on the builder's deployment map.
#include "battle/engine/hex_map.hpp"

namespace kestra {
struct Game;
}

namespace kestra::engine {

// The status colour: the side colour (blue BLUE, red RED); yellow when
// -99 < status < 1; cyan (BLUE) or magenta (RED) when damaged.
int shipColour(int side, int status);

// The ship's glyph at the pixel origin of its cell, then the drawing pause.
void drawShip(Game& game, int side, int ship, int colour);
void drawShipInStatusColour(Game& game, int side, int ship);
// The same with an origin given by the caller (the deployment map).
void drawShipAtOrigin(Game& game, int side, int ship, int colour, int originX, int originY);
// Only the glyph of a heading and the pause: no map test, no wreck test.
void drawGlyph(Game& game, Heading heading, int originX, int originY, int colour);

// Frame, cleared sea and heading rose.
void drawSeaMap(Game& game);

}  // namespace kestra::engine
