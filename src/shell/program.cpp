#include "shell/program.hpp"

#include <exception>
#include <stdexcept>

#include "battle/engine/battle.hpp"
#include "battle/engine/ship_table.hpp"
#include "builder/builder.hpp"
#include "builder/completion.hpp"
#include "game.hpp"
#include "screen/utf8.hpp"
#include "shell/control.hpp"
#include "shell/input.hpp"
#include "shell/program_play_entry.hpp"
#include "shell/prompts.hpp"
#include "shell/runtime_error.hpp"
#include "shipdb/tables.hpp"
#include "shipdb/viewer.hpp"
#include "storage/catalogue.hpp"
#include "text/texts.hpp"

namespace kestra::shell {

namespace {

struct MenuLabel {
  int row;
  text::Id text;
};

// Each label is centred on this column, over its button.
constexpr int kMenuLabelCentre = 40;
constexpr MenuLabel kMenuLabels[kMenuItems] = {
    {10, text::Id::menuPlay},
    {13, text::Id::menuBuild},
    {16, text::Id::menuDatabase},
    {19, text::Id::menuCatalogue},
};

constexpr int kHitPercent[13] = {0, 0, 3, 8, 17, 28, 42, 58, 72, 83, 92, 97, 100};

void buildScenario(Game& game) {
  screen::Surface& s = game.screen;
  for (int row : {9, 13, 15, 17, 19}) s.blanks(27, row, 30);
  s.printAt(31, 22, screen::kTextCyan, text::of(game, text::Id::menuPleaseWait));
  // Shown while the tables are made ready; the builder's first screen clears it.
  game.platform->present(s);
  if (!shipdb::classTablesReady(game)) shipdb::prepareClassTables(game);
  builder::runBuilder(game);
}

// What keeps scenario files from being saved, on the title screen until a click.
void showStartupNotice(Game& game) {
  constexpr int kFirstRow = 8, kRowPitch = 2, kColumn = 4;
  constexpr PromptPos kPromptPos{32, 22};
  screen::Surface& s = game.screen;
  int row = kFirstRow;
  for (const std::string& line : game.shell.startupNotice) {
    s.printAt(kColumn, row, screen::kTextYellow, line);
    row += kRowPitch;
  }
  game.shell.clickPromptPos = kPromptPos;
  waitForClick(game);
  s.clear();
}

// Runs one round of the hub: the menu, or the place an error handler sent
// the program to.
void runFrom(Game& game, Place place) {
  if (place == Place::SaveQuestion) {
    builder::builderCompletion(game);
    return;
  }
  mainMenu(game);
}

// A network session ended in the middle of whatever was on: a battle that was
// being fought is put back to its start, so that the scenario in memory is
// ready to be played again.
void leaveEndedSession(Game& game) {
  if (game.shell.functionKeyEnabled) {
    engine::restoreStartState(game);
    game.battle.turn = 0;
    game.shell.functionKeyEnabled = false;
  }
  game.shell.keyPending = false;
  game.screen.clear();
}

}  // namespace

void drawTitle(Game& game) {
  screen::Surface& s = game.screen;
  s.scaledText(220, 8, text::of(game, text::Id::titleLogo), 2, 2, screen::kDrawingWhite);
  s.printAt(6, 1, screen::kTextWhite, text::of(game, text::Id::titleSubtitle));
  s.printAt(34, 4, screen::kTextWhite, text::of(game, text::Id::titleEdition));
  s.printAt(64, 2, screen::kTextYellow, text::of(game, text::Id::titleVersion));
}

void mainMenu(Game& game) {
  screen::Surface& s = game.screen;
  drawTitle(game);
  for (int item = 1; item <= kMenuItems; ++item) {
    const Rect box = menuButton(item);
    const MenuLabel& label = kMenuLabels[item - 1];
    s.button(box.left, box.top, box.right, box.bottom);
    const std::string& shown = text::of(game, label.text);
    s.printAt(kMenuLabelCentre - screen::textCells(shown) / 2, label.row, screen::kTextYellow, shown);
  }
  s.scaledText(260, 405, text::of(game, text::Id::clickLeftButton), 1, 1, screen::kDrawingYellow);
  int choice = waitForChoice(game, [](int x, int y) -> std::optional<int> {
    for (int item = 1; item <= kMenuItems; ++item)
      if (menuButton(item).contains(x, y)) return item;
    return std::nullopt;
  });
  game.shell.leftMainMenu = true;
  switch (choice) {
    case 1: playEntry(game); break;
    case 2: buildScenario(game); break;
    case 3: shipdb::showShipDatabase(game); break;
    case 4: storage::showScenarioCatalogue(game); break;
  }
}

int startProgram(Game& game) {
  screen::Surface& s = game.screen;
  // The program-wide state is the Game, created zero-filled by the caller;
  // the function key's handler is installed but stays disabled until a battle.
  game.shell.functionKeyEnabled = false;
  s.clear();
  drawTitle(game);
  game.shell.displayTime = 4;
  game.battle.currentSide = 0;
  game.battle.currentShip = 0;
  game.shell.leftPressEnabled = false;
  game.random.seed(game.seed ? *game.seed : static_cast<std::uint32_t>(game.platform->localTime().seconds));
  for (int v = 2; v <= 12; ++v) game.battle.hitPercent[v] = kHitPercent[v];
  shipdb::fillNationNames(game);
  if (!game.shell.startupNotice.empty()) {
    try {
      showStartupNotice(game);
    } catch (const ProgramEnd& end) {
      return end.status;
    }
  }

  Place place = Place::MainMenu;
  // The hub: every activity returns here; nothing calls the menu from inside one.
  for (;;) {
    try {
      Place from = place;
      place = Place::MainMenu;
      runFrom(game, from);
    } catch (const ContinueAt& c) {
      place = c.place == Place::SaveQuestion ? Place::SaveQuestion : Place::MainMenu;
    } catch (const ProgramEnd& end) {
      return end.status;
    } catch (const screen::SessionEnded&) {
      // The platform that played with the other game has told the player why.
      leaveEndedSession(game);
      place = Place::MainMenu;
    } catch (const std::exception& failure) {
      // An internal failure halts through the error handler like any other
      // error, with a code of its own.
      int code = dynamic_cast<const std::out_of_range*>(&failure) ? kIndexOutOfRange : kInternalError;
      try {
        haltProgram(game, code);
      } catch (const ProgramEnd& end) {
        return end.status;
      } catch (const screen::SessionEnded&) {
        // The other game left while the halt waited for a key: the halt ends the program all the same.
        return kHaltExitStatus;
      }
    }
  }
}

}  // namespace kestra::shell
