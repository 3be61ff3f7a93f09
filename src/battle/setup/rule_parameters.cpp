/*
 * Shows one side's rule parameters and lets the player change them until the selection is ended.
 * chooseRuleParameters draws the screen, waits for a press that parameterPressAt can read, and
 * stores the answer of chooseRuleValue in game.battle.rules, where the next drawing finds it. The
 * button rectangles are written once for drawing and again for the hit test, so the two must
 * change together.
 */
#include <array>
#include <string>
#include <string_view>

#include "battle/setup/setup_screens.hpp"
#include "game.hpp"
#include "screen/utf8.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::setup {

namespace {

// Names of the five parameters, in item order.
constexpr std::array<text::Id, kRuleItemCount> kItemNames = {
    text::Id::ruleConcentrationMod, text::Id::ruleMaxSpeed,      text::Id::ruleClosestRange,
    text::Id::ruleSalvoLimit,       text::Id::ruleConcentration,
};

void drawParameterScreen(Game& game, int side) {
  screen::Surface& s = game.screen;
  const RuleParameters& rules = game.battle.rules[side];
  s.clear();
  if (side == engine::kBlue) {
    s.printAt(10, 1, screen::kTextBlue, text::of(game, text::Id::blueSide));
  } else {
    s.printAt(10, 1, screen::kTextRed, text::of(game, text::Id::redSide));
  }
  printValueLine(game, 20, 7, screen::kTextYellow, text::of(game, text::Id::baseHitValueIs),
                 game.battle.sides[side].gunState[1].baseHitValue);
  for (int i = 0; i < kRuleItemCount; ++i)
    printValueLine(game, 20, 10 + 3 * i, screen::kTextYellow,
                   std::string(text::of(game, kItemNames[i])) + text::of(game, text::Id::ruleIs),
                   ruleValue(rules, static_cast<RuleItem>(i)));
  // Row 17 lies right under the closest range, item 2 at row 10 + 3 * 2 = 16, whose value is
  // repeated here with the unit text.
  s.printAt(30, 17, screen::kTextYellow, "(");
  s.printNumber(rules.closestRange);
  s.print(text::of(game, text::Id::ruleRangeUnit));
  for (int i = 0; i < kRuleItemCount; ++i) {
    s.button(470, 170 + 54 * i, 560, 208 + 54 * i);
    shell::drawCentredLabel(game, 515, 180 + 54 * i, text::of(game, text::Id::ruleChange));
  }
  s.button(250, 32, 410, 90);
  shell::drawCentredLabel(game, 330, 52, text::of(game, text::Id::ruleDone));
}

}  // namespace

std::string_view ruleItemName(RuleItem item, text::Language language) {
  return text::get(language, kItemNames[static_cast<int>(item)]);
}

void printValueLine(Game& game, int column, int row, int textColour, std::string_view subject, int value) {
  screen::Surface& s = game.screen;
  s.printAt(column, row, textColour, subject);
  s.printNumber(value);
  s.print(text::of(game, text::Id::ruleValueEnd));
}

RuleParameters defaultRules(const Game& game, int side) {
  int era = game.battle.era;
  // Japan's gunners concentrate their fire better from 1921 on.
  bool japanLate = game.battle.sides[side].ships[1].nation == 1 && era >= 4;
  RuleParameters rules;
  // Nation 1 in ship slot 1 decides for the whole side: era 4 then gives 1, with a closest range
  // of 8; era 3 gives 2 and a range of 6.
  rules.concentrationMod = japanLate ? 1 : 2;
  rules.maxSpeed = 5;
  rules.closestRange = 2 * era;
  rules.salvoLimit = 100;
  rules.concentration = 1;
  return rules;
}

std::optional<ParameterPress> parameterPressAt(int x, int y) {
  if (x > 249 && x < 411 && y > 31 && y < 91) return ParameterPress{true};
  if (x < 470 || x > 560 || y < 170 || y > 424) return std::nullopt;
  // Buttons 39 pixels high on a 54-pixel pitch; a press between them is ignored.
  if ((y - 170) % 54 > 38) return std::nullopt;
  // y = 250 gives 80 / 54 = 1, MaxSpeed. The limit of 424 above keeps the quotient at 4 or less,
  // inside RuleItem.
  return ParameterPress{false, static_cast<RuleItem>((y - 170) / 54)};
}

void chooseRuleParameters(Game& game, int side) {
  for (;;) {
    // Drawn afresh each round, since the choice screen was laid over it and a value may have
    // changed.
    drawParameterScreen(game, side);
    ParameterPress press = shell::waitForChoice(game, parameterPressAt);
    if (press.endSelection) return;
    int value = chooseRuleValue(game, press.item);
    ruleValue(game.battle.rules[side], press.item) = value;
  }
}

}  // namespace kestra::setup
