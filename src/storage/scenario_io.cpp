#include "storage/scenario_io.hpp"

#include "shell/control.hpp"
#include "shell/prompts.hpp"
#include "storage/file_failure.hpp"
#include "storage/fleet_list.hpp"
#include "storage/scenario_file.hpp"
#include "storage/slot_picker.hpp"

namespace kestra::storage {

namespace {

using shell::ContinueAt;
using shell::Place;

// The chosen slot's scenario, or nothing when its file is damaged. A file
// that cannot be read at all goes to the error handler, which continues
// elsewhere.
std::optional<Scenario> readScenario(Game& game, int slot) {
  SlotRead file = readSlot(game.workingDirectory, slot);
  if (file.error != 0) reportFileFailure(game, file.error);
  return decodeScenario(file.bytes);
}

}  // namespace

void loadScenario(Game& game) {
  drawSlotPicker(game, kLoadPicker);
  for (;;) {
    try {
      int slot = chooseSlot(game);
      if (slot == kBackButton) {
        game.screen.clear();
        throw ContinueAt{Place::MainMenu};
      }
      game.shell.fileStage = 0;
      if (auto scenario = readScenario(game, slot)) {
        putInMemory(game, *scenario);
        showFleetLists(game);
        return;
      }
      // A damaged file is refused whole, and the scenario in memory stays.
      game.screen.printAt(24, 6, 3, "シナリオデータが壊れています");
      shell::displayWait(game);
    } catch (const ContinueAt& c) {
      if (c.place != Place::LoadPickerQuestion) throw;
    }
    askSlotName(game);
  }
}

void saveScenario(Game& game) { saveScenario(game, writeAllBytes); }

void saveScenario(Game& game, FileWriter write) {
  for (;;) {
    try {
      drawSlotPicker(game, kSavePicker);
      int slot = chooseSlot(game);
      if (slot == kBackButton) throw ContinueAt{Place::SaveQuestion};
      game.shell.fileStage = 2;
      int error = storeSlot(game.workingDirectory, slot, encodeScenario(scenarioInMemory(game)), write);
      if (error == 0) {
        game.platform->filesChanged();
        game.screen.blanks(10, 3, 50);
        game.screen.blanks(10, 6, 50);
        return;
      }
      // Only a file gone missing while being written comes back: the picker again.
      reportFileFailure(game, error);
    } catch (const ContinueAt& c) {
      if (c.place != Place::SavePickerStart) throw;
    }
  }
}

}  // namespace kestra::storage
