/*
 * Runs the load and save dialogues from picking a slot to moving the scenario between memory and
 * its file. Control leaves early by a thrown ContinueAt: each loop catches the one place that
 * means its own picker and lets the rest pass to the caller. The back button uses the same throw.
 */
#include "storage/scenario_io.hpp"

#include "game.hpp"
#include "shell/control.hpp"
#include "shell/prompts.hpp"
#include "storage/file_failure.hpp"
#include "storage/fleet_list.hpp"
#include "storage/scenario_file.hpp"
#include "storage/slot_picker.hpp"

namespace kestra::storage {

namespace {

using shell::ContinueAt;
using shell::FileStage;
using shell::Place;

// The chosen slot's scenario. A file that cannot be read, or is damaged,
// goes to the error handler, which continues elsewhere.
Scenario readScenarioOrContinueElsewhere(Game& game, int slot) {
  constexpr FileStage stage = FileStage::ReadingChosenFile;
  SlotRead file = readSlot(game.workingDirectory, slot);
  if (file.error != 0) continueAfterFileFailure(game, file.error, stage);
  std::optional<Scenario> scenario = decodeScenario(file.bytes);
  // Must not return for a damaged file, since the line below dereferences the optional.
  if (!scenario) shell::onRuntimeError(game, shell::kDamagedScenario, stage);
  return *scenario;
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
      // The file is read and decoded before putInMemory runs, so a failure leaves the former
      // scenario whole.
      putInMemory(game, readScenarioOrContinueElsewhere(game, slot));
      showFleetLists(game);
      return;
    } catch (const ContinueAt& c) {
      if (c.place != Place::LoadPickerQuestion) throw;
    }
    // The load picker stays on screen; only its question is asked again.
    askSlotName(game);
  }
}

void saveScenario(Game& game, const NewFileOptions& options) {
  for (;;) {
    try {
      // Drawn inside the loop, so each new try probes the slots afresh.
      drawSlotPicker(game, kSavePicker);
      int slot = chooseSlot(game);
      if (slot == kBackButton) throw ContinueAt{Place::SaveQuestion};
      int error = storeSlot(game.workingDirectory, slot, encodeScenario(scenarioInMemory(game)), options);
      if (error == 0) {
        game.platform->filesChanged();
        game.screen.blanks(10, 3, 50);
        game.screen.blanks(10, 6, 50);
        return;
      }
      // Only a file gone missing while being written comes back: the picker again.
      marksSlotOrContinuesElsewhere(game, error, FileStage::Saving);
    } catch (const ContinueAt& c) {
      if (c.place != Place::SavePickerStart) throw;
    }
  }
}

}  // namespace kestra::storage
