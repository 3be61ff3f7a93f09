#pragma once

namespace kestra {
struct Game;
}

namespace kestra::storage {

// The fleets just loaded, BLUE's screen and then RED's, each until a press
// or a key.
void showFleetLists(Game& game);

}  // namespace kestra::storage
