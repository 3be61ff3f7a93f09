#include "battle/engine/gunnery_phase.hpp"

#include <string>
#include <string_view>

#include "battle/engine/gunnery.hpp"
#include "battle/engine/gunnery_screen.hpp"
#include "battle/engine/resolution.hpp"
#include "battle/engine/targeting.hpp"
#include "game.hpp"
#include "shell/prompts.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

void printPhaseHeader(Game& game, int side) {
  screen::Surface& s = game.screen;
  if (side == kBlue) s.printAt(0, 0, screen::kTextYellow, text::of(game, text::Id::gunneryHeading));
  s.printAt(58, 0, screen::kTextGreen, text::of(game, text::Id::gunneryTurn));
  printRightAligned(s, 63, 0, 3, game.battle.turn, screen::kTextGreen);
  s.printAt(68, 0, screen::kTextYellow, text::of(game, text::Id::gunneryPhase));
}

void printOwnList(Game& game, int side) {
  const SideState& own = game.battle.sides[side];
  for (int i = 1; i <= own.shipCount; ++i) {
    ListSlot slot = listSlot(side, i);
    int colour = ownListColour(game, own.ships[i]);
    printRightAligned(game.screen, slot.column, slot.row, 4, own.ships[i].fleetCode, colour);
    game.screen.printAt(slot.column + 5, slot.row, colour, text::shownNameView(game, own.shipName[i]));
  }
}

void printEnemyList(Game& game, int enemySide) {
  const SideState& enemy = game.battle.sides[enemySide];
  for (int t = 1; t <= enemy.shipCount; ++t) {
    ListSlot slot = listSlot(enemySide, t);
    printRightAligned(game.screen, slot.column, slot.row, 3, t, screen::kTextWhite);
    game.screen.printAt(slot.column + 5, slot.row, enemyListColour(game, enemy.ships[t]),
                        text::shownNameView(game, enemy.shipName[t]));
  }
}

void printFirerRow(Game& game, int side, int firer) {
  screen::Surface& s = game.screen;
  const SideState& own = game.battle.sides[side];
  ListSlot slot = listSlot(side, firer);
  if (side == kBlue) s.printAt(0, 0, screen::kTextYellow, text::of(game, text::Id::gunneryHeading));
  printRightAligned(s, slot.column, slot.row, 4, own.ships[firer].fleetCode, screen::kTextYellow);
  int hitValue = own.hitValue[firer];
  // Also when a target was chosen whose hit value fell to 0.
  if (hitValue == 0) {
    s.printAt(slot.column + 4, slot.row, screen::kTextYellow, text::of(game, text::Id::noEnemyInReach));
    return;
  }
  // Three blanks, the target, two blanks, the hit chance, two blanks, the
  // salvos fired, two blanks.
  s.printAt(slot.column + 4, slot.row, screen::kTextYellow, std::string(16, ' '));
  printRightAligned(s, slot.column + 7, slot.row, 2, own.gunState[firer].target, screen::kTextYellow);
  printRightAligned(s, slot.column + 11, slot.row, 2, shownHitPercent(game, hitValue), screen::kTextYellow);
  printRightAligned(s, slot.column + 15, slot.row, 3, own.gunState[firer].salvosFired, screen::kTextYellow);
}

// Lists the enemy ships for the firer as markCandidates found them: the ones
// in reach with their hit chances and, for the player, as buttons.
void listCandidates(Game& game, int side, int firer, bool byHand) {
  screen::Surface& s = game.screen;
  int enemySide = 1 - side;
  const SideState& enemy = game.battle.sides[enemySide];
  const ShipRecord& f = game.battle.sides[side].ships[firer];
  for (int t = 1; t <= enemy.shipCount; ++t) {
    const ShipRecord& target = enemy.ships[t];
    const std::string_view name = text::shownNameView(game, enemy.shipName[t]);
    ListSlot slot = listSlot(enemySide, t);
    shell::Rect box = entryBox(enemySide, t);
    if (byHand) {
      s.fillBox(box.left, box.top, box.right, box.bottom, screen::kDrawingBlack);
      s.blanks(slot.column + 3, slot.row, 17);
    }
    if (!target.inReach) {
      s.printAt(slot.column + 5, slot.row, enemyListColour(game, target), name);
      continue;
    }
    if (byHand) {
      s.button(box.left, box.top, box.right, box.bottom);
      s.printAt(slot.column + 5, slot.row, screen::kTextCyan, name);
    }
    printRightAligned(s, slot.column + 3, slot.row, 2, shownHitPercent(game, game.battle.hitValueFor[t]),
                      screen::kTextGreen);
    if (game.battle.showKillChance)
      printRightAligned(s, slot.column + 16, slot.row, 3, effectChance(game, f, target), screen::kTextMagenta);
  }
}

// The end of a side's choice: the side's name, the other half of the screen
// cleared and the enemy listed again.
void showChoiceEnd(Game& game, int side) {
  screen::Surface& s = game.screen;
  if (side == kBlue) {
    // Rows 1 to 23 of the enemy's half, 18 pixels each and so 18 to 431, lose the last firer's
    // buttons and figures before the plain list goes back.
    s.printAt(28, 0, screen::kTextCyan, text::of(game, text::Id::gunneryBlue));
    s.fillBox(320, 18, 639, 431, screen::kDrawingBlack);
  } else {
    s.printAt(28, 0, screen::kTextMagenta, text::of(game, text::Id::gunneryRed));
    s.fillBox(0, 18, 319, 431, screen::kDrawingBlack);
  }
  s.fillBox(388, 0, 460, 17, screen::kDrawingBlack);  // the no-fire button of the click choice
  s.printAt(34, 0, screen::kTextWhite, text::of(game, text::Id::targetsChosen));
  printEnemyList(game, 1 - side);
}

// Where "Click Left Button" goes at the end of a side's choice: an empty
// corner of the lists.
shell::PromptPos phaseEndPromptPos(const Game& game) {
  // Entry 46 is the bottom of a side's second sub-column, so with 45 ships or fewer that corner is
  // free. Red's half is tried first, then Blue's; with both lists full the prompt goes near the
  // top instead.
  if (game.battle.sides[kRed].shipCount < 46) return {62, 24};
  if (game.battle.sides[kBlue].shipCount < 46) return {22, 24};
  return {36, 1};
}

}  // namespace

void selectTarget(Game& game, int side, int firer) {
  SideState& own = game.battle.sides[side];
  SideState& enemy = game.battle.sides[1 - side];
  const ShipRecord& f = own.ships[firer];
  GunState& gun = own.gunState[firer];
  if (!isAlive(f) || !hasEntered(f, game.battle.turn) || !isOnMap(f)) {
    gun.target = 0;  // its row and its hit value stay as they were
    return;
  }
  bool byHand = firesByHand(game.battle, side);
  bool anyInReach = markCandidates(game, side, firer);
  // A battle nobody watches lists nothing; the choice reads only the marks.
  bool shown = game.screen.isShown();
  if (shown) listCandidates(game, side, firer, byHand);
  gun.target = 0;
  if (anyInReach) {
    // Set before the choice is made: an enemy in reach is enough, so a side whose ships all end up
    // with target 0 still gets the wait, the resolution and the status table.
    own.sideFires = true;
    gun.target = byHand ? chooseTargetByClick(game, side, firer) : chooseTargetAutomatically(game, side);
    // Adds up over the side's pass: three firers choosing enemy ship 5 leave its count at 3.
    if (gun.target != 0) enemy.gunState[gun.target].aimedByCount += 1;
  }
  own.hitValue[firer] = gun.target != 0 ? game.battle.hitValueFor[gun.target] : 0;
  if (shown) printFirerRow(game, side, firer);
}

void runSideSelection(Game& game, int side) {
  screen::Surface& s = game.screen;
  SideState& own = game.battle.sides[side];
  // selectTarget only ever raises this flag, so last turn's value has to go first.
  own.sideFires = false;
  s.clear();
  if (s.isShown()) {
    printPhaseHeader(game, side);
    printOwnList(game, side);
  }
  for (int i = 1; i <= own.shipCount; ++i) selectTarget(game, side, i);
  if (s.isShown()) showChoiceEnd(game, side);
  if (own.sideFires) shell::displayWait(game, phaseEndPromptPos(game));
}

bool someSideFired(const Game& game) { return game.battle.sides[kBlue].sideFires || game.battle.sides[kRed].sideFires; }

void runGunneryPhase(Game& game) {
  // Cleared for both sides before either pass, because each pass counts on the other side's ships:
  // clearing Red's at the start of Red's own pass would lose what Blue had just aimed.
  for (SideState& side : game.battle.sides)
    for (int i = 1; i <= kMaxShips; ++i) side.gunState[i].aimedByCount = 0;
  // Both passes end before any salvo is resolved, so a Red ship that Blue has aimed at still
  // chooses its own target.
  runSideSelection(game, kBlue);
  runSideSelection(game, kRed);
  if (!someSideFired(game)) return;
  resolveSalvos(game);
  showStatusTable(game);
}

}  // namespace kestra::engine
