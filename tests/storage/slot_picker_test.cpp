/*
 * Checks how slot numbers become file names, how presses become slots, and how the load and save
 * pickers look. The picker tests make a scratch directory the game's working directory, draw
 * through the harness and read the pixels back from the game's screen. checkPicker does this for a
 * given set of files and judges each slot by its frame and label colour.
 */
#include <gtest/gtest.h>

#include <set>

#include "scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"
#include "support/harness.hpp"

namespace kestra::storage {
namespace {

using test::countPixels;
using test::Harness;
using test::ScratchDir;

TEST(Slots, CharactersAndFileNames) {
  const std::pair<int, char> chars[] = {{0, '1'}, {8, '9'}, {9, 'A'}, {10, 'B'}, {34, 'Z'}};
  for (auto [slot, c] : chars) EXPECT_EQ(slotChar(slot), c) << slot;
  EXPECT_EQ(slotPath("", 9), "A-KESTRA.DAT");
  EXPECT_EQ(slotPath("/games/kestra", 0), "/games/kestra/1-KESTRA.DAT");
  // "Z-KESTRA" is 8 characters, the dot 1 and "DAT" 3, which makes 12.
  EXPECT_EQ(slotPath("", 34).size(), 12u);
}

TEST(SlotPicker, PressesFindTheirSlot) {
  const std::pair<int, int> nothing{-1, -1};
  struct Case {
    int x, y, slot;
  };
  // Neighbouring pixels pin the edges. Columns repeat every 48 pixels but take presses on only 43,
  // so slot 1 starts at 121 + 48 = 169 and 164 to 168 hit nothing. Rows leave no such gap: y 206
  // is still slot 0 and 207 is already slot 9.
  const Case cases[] = {
      {121, 166, 0},  {163, 202, 0},  {169, 170, 1},  {547, 170, 8},  {121, 206, 0},  {121, 207, 9},
      {130, 252, 9},  {130, 253, 18}, {130, 298, 18}, {130, 299, 27}, {530, 340, 35}, {505, 304, 35},
      {385, 190, 5},  {120, 170, -1}, {164, 170, -1}, {165, 170, -1}, {168, 170, -1}, {548, 320, -1},
      {130, 165, -1}, {130, 341, -1}, {119, 200, -1}, {549, 200, -1}, {0, 0, -1},
  };
  (void)nothing;
  for (const Case& c : cases) EXPECT_EQ(slotAt(c.x, c.y).value_or(-1), c.slot) << c.x << "," << c.y;
}

// A slot's button: its outline in white and its inside in grey.
bool framed(const screen::Surface& s, int slot) {
  const shell::Rect box = slotButton(slot);
  const int x = box.left, y = box.top;
  // Both ends count, so x to x + 44 is 45 pixels and y to y + 36 is 37. The grey is sampled at two
  // opposite inner corners, clear of the label.
  return countPixels(s, x, y, x + 44, y, screen::kDrawingWhite) == 45 &&
         countPixels(s, x, y + 36, x + 44, y + 36, screen::kDrawingWhite) == 45 &&
         countPixels(s, x, y, x, y + 36, screen::kDrawingWhite) == 37 &&
         countPixels(s, x + 44, y, x + 44, y + 36, screen::kDrawingWhite) == 37 &&
         s.at(x + 1, y + 1) == screen::kDrawingGrey && s.at(x + 43, y + 35) == screen::kDrawingGrey;
}

// A label alone still counts as empty, since its yellow or red is not looked for here.
bool empty(const screen::Surface& s, int slot) {
  const shell::Rect box = slotButton(slot);
  const int x = box.left, y = box.top;
  return countPixels(s, x, y, x + 44, y + 36, screen::kDrawingWhite) == 0 &&
         countPixels(s, x, y, x + 44, y + 36, screen::kDrawingGrey) == 0;
}

// The colour of the slot's label: drawn in its label area, and no other colour there.
int labelColour(const screen::Surface& s, int slot) {
  const shell::Rect box = slotButton(slot);
  const int x = box.left + 15, y = box.top + 10;
  // More than 10 pixels of the 16 by 18 area must have the colour. Yellow is tried first, and -1
  // means neither was found.
  for (int colour : {screen::kDrawingYellow, screen::kDrawingRed})
    if (countPixels(s, x, y, x + 15, y + 17, colour) > 10) return colour;
  return -1;
}

void expectBackButton(const screen::Surface& s) {
  EXPECT_TRUE(framed(s, kBackButton));
  EXPECT_GT(countPixels(s, 511, 314, 542, 331, screen::kDrawingYellow), 20) << "戻る";
}

struct PickerLook {
  std::set<int> filled;  // slots with a file
  bool load;
};

void checkPicker(const PickerLook& look) {
  ScratchDir dir;
  // A single byte is no scenario, so the look has to follow from the file being there, not from
  // its contents.
  for (int slot : look.filled) dir.write(std::string(1, slotChar(slot)) + "-KESTRA.DAT", "x");
  Harness h;
  h.game.workingDirectory = dir.path;
  // False means that drawing returned by itself without asking for input.
  EXPECT_TRUE(h.run([&](Game& g) { drawSlotPicker(g, look.load ? kLoadPicker : kSavePicker); }) == false);
  const screen::Surface& s = h.game.screen;
  if (look.load) EXPECT_TRUE(h.showsText(24, 3, "シナリオデータを読み込みます", screen::kTextYellow));
  else EXPECT_TRUE(h.showsText(18, 3, "シナリオデータをディスクに書き込みます", screen::kTextYellow));
  EXPECT_TRUE(h.showsText(32, 6, "シナリオ名は ?", screen::kTextWhite));
  for (int slot = 0; slot < kFileSlots; ++slot) {
    bool hasFile = look.filled.count(slot) > 0;
    // Loading offers slots with a file, saving those without. With a file in slot 9, load gives
    // true == true and a button; save gives true == false, so no frame and a red label.
    bool button = hasFile == look.load;
    EXPECT_EQ(framed(s, slot), button) << slot;
    EXPECT_EQ(empty(s, slot), !button) << slot;
    EXPECT_EQ(labelColour(s, slot), button ? screen::kDrawingYellow : screen::kDrawingRed) << slot;
  }
  expectBackButton(s);
}

TEST(SlotPicker, LoadWithNoFilesShowsOnlyTheBackButton) { checkPicker({{}, true}); }
TEST(SlotPicker, LoadFramesTheSlotsThatHoldFiles) { checkPicker({{0, 9, 34}, true}); }
TEST(SlotPicker, SaveFramesTheFreeSlots) { checkPicker({{0, 9, 34}, false}); }
TEST(SlotPicker, SaveWithNoFilesFramesEverySlot) { checkPicker({{}, false}); }

TEST(SlotPicker, LabelsStandInTheirButtons) {
  // Slot "A" is the first of the second row: its label is drawn 15 pixels in
  // and 10 down from the button's corner, two cells wide.
  Harness h;
  ScratchDir dir;
  h.game.workingDirectory = dir.path;
  h.run([](Game& g) { drawSlotPicker(g, kSavePicker); });
  screen::Surface expected;
  expected.scaledText(135, 222, "A", 2, 1, screen::kDrawingYellow);
  int same = 0, drawn = 0;
  for (int y = 212; y < 248; ++y)
    for (int x = 121; x < 164; ++x)
      if (expected.at(x, y) == screen::kDrawingYellow)
        ++drawn, same += h.game.screen.at(x, y) == screen::kDrawingYellow;
  // Without this, a reference with no yellow pixels would pass as 0 == 0.
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(same, drawn);
}

TEST(SlotPicker, PressesOnOutlinesAndGapsAreIgnored) {
  Harness h;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{120, 170}, {166, 170}, {548, 330}, {300, 100}, {300, 341}})
    h.click(x, y);
  // The one press that hits a slot comes last; without it chooseSlot would use up the script and
  // run would return true.
  h.click(170, 170);
  int slot = -1;
  EXPECT_FALSE(h.run([&](Game& g) { slot = chooseSlot(g); }));
  EXPECT_EQ(slot, 1);
}

}  // namespace
}  // namespace kestra::storage
