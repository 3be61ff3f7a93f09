#include <optional>

#include "battle/engine/battle.hpp"
#include "battle/engine/battle_events.hpp"
#include "battle/engine/gunnery.hpp"
#include "battle/engine/gunnery_screen.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

constexpr shell::Rect kYesButton{440, 0, 504, 17};
constexpr shell::Rect kNoButton{512, 0, 576, 17};

// With more than 23 ships a side the status table filled two screens; both
// fleets are listed once more on one, as they ended the battle.
void listFleetsAtEnd(Game& game) {
  for (int side : {kBlue, kRed}) {
    const SideState& own = game.battle.sides[side];
    for (int i = 1; i <= own.shipCount; ++i) {
      const ShipRecord& ship = own.ships[i];
      int colour = isOnMap(ship) ? statusListColour(ship) : screen::kTextBlue;
      ListSlot slot = listSlot(side, i);
      game.screen.printAt(slot.column, slot.row, colour,
                          screen::rightAligned(ship.fleetCode, 3) + " " + text::shownName(game, own.shipName[i]));
    }
  }
}

// Only the part of a button below its top edge answers.
bool answers(const shell::Rect& button, int x, int y) { return button.contains(x, y) && y >= 1; }

}  // namespace

bool endBattle(Game& game) {
  screen::Surface& s = game.screen;
  if (game.battle.listener) game.battle.listener->battleEnded(game);
  if (game.battle.maxShips > 23) {
    s.clear();
    if (s.isShown()) listFleetsAtEnd(game);
  }
  restoreStartState(game);
  game.shell.keyPending = false;
  s.blanks(0, 0, 79);
  s.printAt(11, 0, screen::kTextGreen, text::of(game, text::Id::battleOver));
  s.printAt(26, 0, screen::kTextYellow, text::of(game, text::Id::turnLabel));
  s.printNumber(game.battle.turn);
  game.battle.turn = 0;
  s.printAt(45, 0, screen::kTextWhite, text::of(game, text::Id::replayQuestion));
  s.button(kYesButton.left, kYesButton.top, kYesButton.right, kYesButton.bottom);
  s.printAt(56, 0, screen::kTextYellow, text::of(game, text::Id::yes));
  s.button(kNoButton.left, kNoButton.top, kNoButton.right, kNoButton.bottom);
  s.printAt(66, 0, screen::kTextYellow, text::of(game, text::Id::no));
  bool replay = shell::waitForChoice(game, [](int x, int y) -> std::optional<bool> {
    if (answers(kYesButton, x, y)) return true;
    if (answers(kNoButton, x, y)) return false;
    return std::nullopt;
  });
  s.clear();
  if (replay) {
    // The same scenario from its start, with the same control modes and rules.
    startBattle(game);
    return true;
  }
  game.shell.functionKeyEnabled = false;
  return false;
}

}  // namespace kestra::engine
