/*
 * Draws the grid of slot buttons shared by loading and saving and turns a point on it into a slot
 * number. Drawing probes each slot's file, so it can continue elsewhere before any choice is made.
 * Choosing tests only the position, so slots without a frame can be picked too.
 */
#include "storage/slot_picker.hpp"

#include <string>

#include "game.hpp"
#include "shell/input.hpp"
#include "storage/file_failure.hpp"
#include "storage/slot_files.hpp"
#include "text/texts.hpp"

namespace kestra::storage {

namespace {

// Probes the slot's file; a missing one marks the slot as holding none, any
// other failure continues elsewhere through the error handler.
bool holdsFileOrContinuesElsewhere(Game& game, int slot, shell::FileStage stage) {
  int error = probeSlot(game.workingDirectory, slot);
  return error == 0 || !marksSlotOrContinuesElsewhere(game, error, stage);
}

}  // namespace

void drawSlotPicker(Game& game, const PickerVariant& variant) {
  screen::Surface& s = game.screen;
  s.clear();
  s.printAt(variant.headingColumn, 3, screen::kTextYellow, text::of(game, variant.heading));
  for (int slot = 0; slot < kFileSlots; ++slot) {
    // With framesOccupied true the slots holding a file get the frame, with false the empty ones.
    bool framed = holdsFileOrContinuesElsewhere(game, slot, variant.probeStage) == variant.framesOccupied;
    const shell::Rect box = slotButton(slot);
    if (framed) s.button(box.left, box.top, box.right, box.bottom);
    s.scaledText(box.left + 15, box.top + 10, std::string(1, slotChar(slot)), 2, 1,
                 framed ? screen::kDrawingYellow : screen::kDrawingRed);
  }
  const shell::Rect back = slotButton(kBackButton);
  s.button(back.left, back.top, back.right, back.bottom);
  s.scaledText(511, 314, text::of(game, text::Id::pickerBack), 1, 1, screen::kDrawingYellow);
  askSlotName(game);
}

void askSlotName(Game& game) {
  // Clears the row first, because the question is also asked again on a picker already drawn.
  game.screen.blanks(10, 6, 60);
  game.screen.printAt(32, 6, screen::kTextWhite, text::of(game, text::Id::pickerNameQuestion));
}

std::optional<int> slotAt(int x, int y) {
  if (x < 120 || x > 548 || y < 166 || y > 340) return std::nullopt;
  // Four rows of 46 pixels, nine columns 48 apart with gaps between them that choose nothing.
  // Point (170, 210) gives row 49 / 46 = 1 and column 1, so slot 10; (510, 320) gives row 3,
  // column 8, so 35, the back button.
  int row = (y - 161) / 46;
  for (int column = 0; column < 9; ++column)
    if (48 * column + 120 < x && x < 48 * column + 164) return 9 * row + column;
  return std::nullopt;
}

int chooseSlot(Game& game) { return shell::waitForChoice(game, slotAt); }

}  // namespace kestra::storage
