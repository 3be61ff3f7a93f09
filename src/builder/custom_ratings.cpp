/*
 * Asks for the ratings of a sister group one dialogue after another and writes each answer to
 * every ship of the group. A dialogue prints the database's figures, draws its boxes and waits in
 * askStep, which turns a click into a step k, counted from 1, by the dialogue's Scale. The class
 * list must already be on the screen, as the figures are printed beside its rows. Movement is
 * stored as labelled and the other ratings one below their label, the same convention
 * applyDatabaseRatings follows.
 */
#include "builder/custom_ratings.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "builder/builder_widgets.hpp"
#include "game.hpp"
#include "screen/number_text.hpp"
#include "shell/input.hpp"
#include "shipdb/tables.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::builder {

namespace {

// The items of the database's display copy, in the order the dialogues ask them.
enum Rating { kFirepower, kPenetration, kDurability, kBelt, kDeck, kMovement };

// Where a dialogue takes clicks, and its boxes: box k (1..count) is hit when
// firstLow + pitch*(k-1) < y < firstHigh + pitch*(k-1).
struct Scale {
  // The four edges include their own pixels and are tested first; the bands then decide by y
  // alone, so x is checked by the edges only.
  int left, top, right, bottom;
  int firstLow, firstHigh, pitch, count;
};

// The sums are the bounds of box k for k = 1: 107 + 18 * k and 126 + 18 * k, each one pixel
// outside the box drawn from 108 + 18 * k to 125 + 18 * k.
constexpr Scale kFirepowerScale{28, 126, 188, 377, 107 + 18, 126 + 18, 18, 14};
// Serves penetration, belt and deck alike, since drawArmourBoxes draws the same six boxes for
// each.
constexpr Scale kArmourScale{102, 157, 266, 365, 121 + 36, 149 + 36, 36, 6};
constexpr Scale kDurabilityScale{94, 158, 306, 420, 133 + 24, 157 + 24, 24, 11};
constexpr Scale kMovementScale{102, 147, 266, 357, 93 + 54, 142 + 54, 54, 4};

// The firepower steps: the band of calibre cubed times guns and an example.
constexpr std::array<std::string_view, 14> kFirepowerLines{
    "2        -11999    12inch X  8 = 13824",  "3   12000-17999    12     X 10 = 17280",
    "4   18000-23999    12     X 12 = 20736",  "5   24000-29999    14     X  8 = 21952",
    "6   30000-35999    14     X 10 = 27440",  "7   36000-41999    14     X 12 = 32928",
    "8   42000-47999    15     X  8 = 27000",  "9   48000-53999    15     X 10 = 33750",
    "10   54000-59999    15     X 12 = 40500", "11   60000-65999    16     X  8 = 32768",
    "12   66000-71999    16     X 10 = 40960", "13   72000-77999    16     X 12 = 49152",
    "14   78000-83999    18     X  8 = 46656", "15   84000-         20     X  6 = 48000",
};
constexpr std::array<std::string_view, 6> kPenetrationLines{
    "1   ( 8 - 10 inch)", "2   (11 - 12 inch)", "3   (14 - 15 inch)",
    "4   (15 - 16 inch)", "5   (16 - 18 inch)", "6   (   20   inch)",
};
// Box k carries the label k + 1, which is why storing k gives one below the rating shown.
constexpr std::array<std::string_view, 11> kDurabilityLabels{
    "2   (      - 12900 ton)",  "3   (13000 - 15900 ton)",  "4   (16000 - 19900 ton)",  "5   (20000 - 26900 ton)",
    "6   (27000 - 34900 ton)",  "7   (35000 - 42900 ton)",  "8   (43000 - 52900 ton)",  "9   (53000 - 62900 ton)",
    "10   (63000 - 72900 ton)", "11   (73000 - 82900 ton)", "12   (83000 -       ton)",
};
constexpr std::array<std::string_view, 6> kArmourDigits{"１", "２", "３", "４", "５", "６"};
constexpr std::array<std::string_view, 4> kMovementLines{
    "2   (10 - 17 knot)",
    "3   (18 - 24 knot)",
    "4   (25 - 30 knot)",
    "5   (31 - 36 knot)",
};

// The database's figure of the rating for every class of the group, beside
// the class list (over the year column).
void showReference(Game& game, const SisterGroup& group, Rating rating) {
  // The column is wiped first, so the years or the figures of the previous rating do not linger.
  // The rating is used as an index into the display copy, so the order of the enum must match it.
  screen::Surface& s = game.screen;
  for (int row = 0; row <= 22; ++row) s.blanks(74, row, 6);
  s.blanks(74, 23, 5);
  for (int n = 1; n <= shipdb::kClassesPerGroup; ++n)
    s.printAt(76, n, screen::kTextYellow, shipdb::classDisplay(group.classGroup, n).rating[rating]);
}

// Writes the question and waits for a box; returns its step k (1..count).
int askStep(Game& game, std::string_view question, const Scale& scale) {
  game.screen.printAt(18, 4, screen::kTextYellow, question);
  return shell::waitForChoice(game, [&](int x, int y) -> std::optional<int> {
    if (x < scale.left || x > scale.right || y < scale.top || y > scale.bottom) return std::nullopt;
    std::optional<int> box = bandIndex(y, scale.firstLow, scale.firstHigh, scale.pitch, scale.count);
    if (!box) return std::nullopt;
    // For firepower, y = 200 lies between 197 and 216, which is index 4, so the answer is step 5.
    return *box + 1;
  });
}

void setForGroup(Game& game, const SisterGroup& group, int engine::ShipRecord::*field, int value) {
  for (int ship = group.first; ship <= group.last(); ++ship) game.battle.sides[group.side].ships[ship].*field = value;
}

void drawArmourBoxes(Game& game) {
  for (int k = 1; k <= 6; ++k) game.screen.button(102, 121 + 36 * k, 266, 149 + 36 * k);
}

void askFirepower(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  showReference(game, group, kFirepower);
  for (int k = 1; k <= 14; ++k) s.button(28, 108 + 18 * k, 188, 125 + 18 * k);
  // Labels have two digits from k = 9 on; starting one column further left keeps their last digits
  // aligned.
  for (int k = 1; k <= 14; ++k) s.printAt(k <= 8 ? 6 : 5, 6 + k, screen::kTextYellow, kFirepowerLines[k - 1]);
  s.printAt(9, 22, screen::kTextYellow, text::of(game, text::Id::firepowerHint));
  s.printAt(5, 23, screen::kTextYellow, text::of(game, text::Id::firepowerHintNote));
  s.blanks(5, 4, 30);
  s.blanks(7, 5, 36);
  // The ship's number and name on rows 4 and 5 are written in this dialogue alone; the later ones
  // leave them standing, so it has to run first.
  s.printAt(7, 4, screen::kTextYellow, screen::rightAligned(group.first, 2) + text::of(game, text::Id::ratingsShipOf));
  s.printAt(7, 5, screen::kTextYellow,
            "(" + text::shownName(game, game.battle.sides[group.side].shipName[group.first]) + ")");
  int k = askStep(game, text::of(game, text::Id::firepowerQuestion), kFirepowerScale);
  s.fillBox(28, 126, 188, 377, screen::kDrawingBlack);
  setForGroup(game, group, &engine::ShipRecord::firepower, k);
}

void askPenetration(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  // askFirepower blackens its boxes but leaves its lines and hints on rows 7 to 23; they are
  // removed here. The width stops short of the class list at column 48.
  for (int row = 7; row <= 23; ++row) s.blanks(3, row, 44);
  showReference(game, group, kPenetration);
  drawArmourBoxes(game);
  for (int k = 1; k <= 6; ++k) s.printAt(14, 7 + 2 * k, screen::kTextYellow, kPenetrationLines[k - 1]);
  int k = askStep(game, text::of(game, text::Id::penetrationQuestion), kArmourScale);
  s.fillBox(102, 157, 266, 365, screen::kDrawingBlack);
  // Box 1 is labelled 1 and stored as 0.
  setForGroup(game, group, &engine::ShipRecord::penetration, k - 1);
}

void askDurability(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  for (int row = 11; row <= 16; ++row) s.blanks(11, row, 18);
  showReference(game, group, kDurability);
  for (int k = 1; k <= 11; ++k)
    labelledBox(game, 94, 134 + 24 * k, 306, 156 + 24 * k, k <= 8 ? 112 : 104, 136 + 24 * k, kDurabilityLabels[k - 1],
                1, 1);
  int k = askStep(game, text::of(game, text::Id::durabilityQuestion), kDurabilityScale);
  s.fillBox(94, 158, 306, 420, screen::kDrawingBlack);
  setForGroup(game, group, &engine::ShipRecord::durability, k);
}

// Belt and deck armour are asked over the same boxes, which stay on the
// screen between the two questions.
void askArmour(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  showReference(game, group, kBelt);
  for (int row = 11; row <= 21; ++row) s.blanks(9, row, 26);
  drawArmourBoxes(game);
  for (int k = 1; k <= 6; ++k) s.printAt(22, 7 + 2 * k, screen::kTextYellow, kArmourDigits[k - 1]);
  int belt = askStep(game, text::of(game, text::Id::beltQuestion), kArmourScale);
  setForGroup(game, group, &engine::ShipRecord::beltArmour, belt - 1);
  // The boxes stay, but the figures beside the list change from belt to deck; the belt answer is
  // stored already.
  showReference(game, group, kDeck);
  int deck = askStep(game, text::of(game, text::Id::deckQuestion), kArmourScale);
  s.fillBox(102, 157, 266, 365, screen::kDrawingBlack);
  setForGroup(game, group, &engine::ShipRecord::deckArmour, deck - 1);
}

void askMovement(Game& game, const SisterGroup& group) {
  screen::Surface& s = game.screen;
  showReference(game, group, kMovement);
  for (int k = 1; k <= 4; ++k) {
    s.button(102, 93 + 54 * k, 266, 141 + 54 * k);
    s.printAt(14, 6 + 3 * k, screen::kTextYellow, kMovementLines[k - 1]);
  }
  int k = askStep(game, text::of(game, text::Id::movementQuestion), kMovementScale);
  s.fillBox(102, 147, 266, 357, screen::kDrawingBlack);
  // Box 1 reads 2 and is stored as 2: movement is not lowered by one like the other ratings.
  setForGroup(game, group, &engine::ShipRecord::movement, k + 1);
}

}  // namespace

void chooseCustomRatings(Game& game, const SisterGroup& group) {
  askFirepower(game, group);
  askPenetration(game, group);
  askDurability(game, group);
  askArmour(game, group);
  askMovement(game, group);
}

}  // namespace kestra::builder
