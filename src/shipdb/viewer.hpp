#pragma once

namespace kestra {
struct Game;
}

namespace kestra::shipdb {

// The five pages of the ship database, each until a press or a key; ends
// with the screen cleared, back to the menu.
void showShipDatabase(Game& game);

}  // namespace kestra::shipdb
