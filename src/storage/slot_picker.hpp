#pragma once
// The slot picker: 35 slot buttons and the back button, marked by whether
// each slot holds a file. The load and save variants differ in heading,
// the stage its probes run in and which slots get a button.
#include <optional>

#include "shell/prompts.hpp"
#include "shell/runtime_error.hpp"
#include "text/text_id.hpp"

namespace kestra {
struct Game;
}

namespace kestra::storage {

struct PickerVariant {
  text::Id heading;
  int headingColumn;
  shell::FileStage probeStage;
  bool framesOccupied;  // load: slots with a file get a button; save: free slots do
};

inline constexpr PickerVariant kLoadPicker{text::Id::loadPickerTitle, 24, shell::FileStage::ProbingLoadSlots, true};
inline constexpr PickerVariant kSavePicker{text::Id::savePickerTitle, 18, shell::FileStage::Saving, false};

// Clears the screen, probes and draws every slot, then asks for the slot.
// Can continue elsewhere: a probe that fails other than by a missing file
// goes to the error handler.
void drawSlotPicker(Game& game, const PickerVariant& variant);

// "シナリオ名は ?" over a blanked row 6; the grid stays as it is.
void askSlotName(Game& game);

// The button of slot 0..34, and of the back button at 35: nine a row.
constexpr shell::Rect slotButton(int slot) {
  const int left = 48 * (slot % 9) + 120, top = 46 * (slot / 9) + 166;
  return {left, top, left + 44, top + 36};
}

// The slot under a press (0..35), or nothing for a press outside the grid,
// on a button's left or right outline or in a gap between columns.
std::optional<int> slotAt(int x, int y);

// Waits for a press on a slot; any other press re-arms.
int chooseSlot(Game& game);

}  // namespace kestra::storage
