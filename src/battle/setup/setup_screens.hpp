#pragma once
// The screens of battle setup, one routine each, and their hit tests.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/engine/ship_table.hpp"
#include "screen/surface.hpp"
#include "text/language.hpp"

namespace kestra {
struct Game;
}

namespace kestra::setup {

using engine::RuleParameters;

// A setting as the player reads it: its subject ("最高制限速度 は "), the
// value as a number, " です".
void printValueLine(Game& game, int column, int row, int textColour, std::string_view subject, int value);

// The control-mode screen: sets controlMode.
void chooseControlMode(Game& game);
// Which mode a press on the control-mode screen chooses, if any.
std::optional<int> controlModeAt(int x, int y);

// "条件は同じですか ?", asked only when an earlier setup left rule settings
// and BLUE fired in the last battle. True when the player keeps them.
bool keepPreviousConditions(Game& game);

// The display time and the kill-chance option.
void chooseDisplayOptions(Game& game);

// The hit-table screen of a side: sets every ship's base hit value, from
// its nation and the era or one value for the whole side.
void chooseBaseHitValues(Game& game, int side);
// The base hit value a ship starts with, by its nation and the era.
int defaultBaseHitValue(int nation, int era);
// Kept conditions keep each side's choice of base hit values, applied to the
// ships of the scenario now in memory.
void keepBaseHitValueChoices(Game& game);
// Which value a press on the eleven base-hit-value boxes chooses, if any.
std::optional<int> baseHitValueAt(int x, int y);

// The five rule parameters of a side, in the order of the parameter screen.
enum class RuleItem { ConcentrationMod, MaxSpeed, ClosestRange, SalvoLimit, Concentration };
inline constexpr int kRuleItemCount = 5;

// The field that holds each item.
inline constexpr std::array<int RuleParameters::*, kRuleItemCount> kRuleFields = {
    &RuleParameters::concentrationMod, &RuleParameters::maxSpeed,      &RuleParameters::closestRange,
    &RuleParameters::salvoLimit,       &RuleParameters::concentration,
};
inline int& ruleValue(RuleParameters& rules, RuleItem item) { return rules.*kRuleFields[static_cast<int>(item)]; }
inline int ruleValue(const RuleParameters& rules, RuleItem item) { return rules.*kRuleFields[static_cast<int>(item)]; }
// An item's name on the parameter screen ("最高制限速度").
std::string_view ruleItemName(RuleItem item, text::Language language = text::Language::Japanese);
// The values an item's choice screen offers, smallest first.
std::vector<int> ruleChoices(RuleItem item);
// The values the base hit value can take on the hit-table screen.
inline constexpr int kLowestBaseHitValue = 2;
inline constexpr int kHighestBaseHitValue = 12;

// The parameters a side starts every setup with.
RuleParameters defaultRules(const Game& game, int side);

// The parameter screen of a side until "選択終了".
void chooseRuleParameters(Game& game, int side);
// What a press on the parameter screen chose: an item's "変 更" button, or
// the end of the side's selection.
struct ParameterPress {
  bool endSelection = false;
  RuleItem item = RuleItem::ConcentrationMod;
  bool operator==(const ParameterPress&) const = default;
};
std::optional<ParameterPress> parameterPressAt(int x, int y);

// The choice screen of one parameter, drawn over the parameter screen;
// returns the value chosen.
int chooseRuleValue(Game& game, RuleItem item);
// Which value a press on the item's choice screen chooses, if any.
std::optional<int> ruleValueAt(RuleItem item, int x, int y);

}  // namespace kestra::setup
