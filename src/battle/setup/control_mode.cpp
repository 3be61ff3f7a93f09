#include <array>
#include <string_view>

#include "battle/setup/setup_screens.hpp"
#include "game.hpp"
#include "shell/input.hpp"
#include "shipdb/tables.hpp"
#include "text/texts.hpp"

namespace kestra::setup {

namespace {

// Who orders BLUE's movement and fire and RED's movement and fire, by mode.
constexpr std::array<text::Id, 5> kModeLabels = {
    text::Id::controlMode0, text::Id::controlMode1, text::Id::controlMode2,
    text::Id::controlMode3, text::Id::controlMode4,
};

}  // namespace

std::optional<int> controlModeAt(int x, int y) {
  if (x < 160 || x > 480 || y < 192 || y > 366) return std::nullopt;
  // The first two lines of a gap between boxes count for the box above it,
  // the rest for the box below.
  if (y < 225) return 0;
  if (y < 261) return 1;
  if (y < 297) return 2;
  if (y < 333) return 3;
  return 4;
}

void chooseControlMode(Game& game) {
  screen::Surface& s = game.screen;
  const auto& sides = game.battle.sides;
  s.clear();
  s.printAt(28, 2, screen::kTextWhite, text::of(game, text::Id::controlQuestion));
  s.printAt(26, 5, screen::kTextYellow, text::of(game, text::Id::controlNavies));
  s.printAt(27, 7, screen::kTextYellow, shipdb::nationName(game, sides[engine::kBlue].ships[1].nation));
  s.printAt(46, 7, screen::kTextYellow, shipdb::nationName(game, sides[engine::kRed].ships[1].nation));
  s.printAt(24, 9, screen::kTextYellow, text::of(game, text::Id::controlColumns));
  for (int k = 0; k < 5; ++k) {
    s.button(160, 192 + 36 * k, 480, 222 + 36 * k);
    s.printAt(24, 11 + 2 * k, screen::kTextYellow, text::of(game, kModeLabels[k]));
  }
  s.scaledText(256, 400, text::of(game, text::Id::clickLeftButton), 1, 1, screen::kDrawingYellow);
  game.battle.controlMode = shell::waitForChoice(game, controlModeAt);
}

}  // namespace kestra::setup
