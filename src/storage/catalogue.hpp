#pragma once

namespace kestra {
struct Game;
}

namespace kestra::storage {

// The descriptions of the eight built-in scenarios, until a press or a key;
// ends with the screen cleared, back to the menu.
void showScenarioCatalogue(Game& game);

}  // namespace kestra::storage
