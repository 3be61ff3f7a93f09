#pragma once
// The slot picker: 35 slot buttons and the back button, marked by whether
// each slot holds a file. The load and save variants differ in heading,
// fileStage and which slots get a button.
#include <optional>

namespace kestra {
struct Game;
}

namespace kestra::storage {

struct PickerVariant {
  const char* heading;
  int headingColumn;
  int fileStage;        // the stage the slots are probed in
  bool framesOccupied;  // load: slots with a file get a button; save: free slots do
};

inline constexpr PickerVariant kLoadPicker{"シナリオデータを読み込みます", 24, 1, true};
inline constexpr PickerVariant kSavePicker{"シナリオデータをディスクに書き込みます", 18, 2, false};

// Clears the screen, probes and draws every slot, then asks for the slot.
void drawSlotPicker(Game& game, const PickerVariant& variant);

// "シナリオ名は ?" over a blanked row 6; the grid stays as it is.
void askSlotName(Game& game);

// The slot under a press (0..35), or nothing for a press outside the grid,
// on a button's left or right outline or in a gap between columns.
std::optional<int> slotAt(int x, int y);

// Waits for a press on a slot; any other press re-arms.
int chooseSlot(Game& game);

}  // namespace kestra::storage
