/*
 * Defines which battle settings a study can vary and carries the chosen values into a game. One
 * table, built on first use, gives each setting its name, its kind and, where they apply, its side
 * and rule; lookup, value checks, labels and assignment work from its entries. Hit values and
 * rules left unset in the conditions fall back to the defaults that configureBattle writes before
 * the chosen ones.
 */
#include "conditions.hpp"

#include "lab_texts.hpp"

#include <algorithm>

#include "battle/engine/battle.hpp"
#include "lab_language.hpp"
#include "text/texts.hpp"

namespace kestra::lab {

namespace {

// Turns are counted in whole numbers; a cap this high is as good as none.
constexpr int kHighestTurnCap = 1000000;

constexpr std::array<std::string_view, 2> kSideWords = {"blue", "red"};
constexpr std::array<std::string_view, 2> kSideNames = {labtext::kBlue, labtext::kRed};
// Indexed by setup::RuleItem, so the words must stand in that enum's order. Too few words would
// still compile and leave an empty name at the end.
constexpr std::array<std::string_view, setup::kRuleItemCount> kRuleWords = {
    "concentration-mod", "max-speed", "closest-range", "salvo-limit", "concentration"};

// The order here is also the order in which heldConditions lists the settings: blue's hit value
// and rules, then red's, then the turn cap.
std::vector<Parameter> makeParameters() {
  std::vector<Parameter> all;
  for (int side : {engine::kBlue, engine::kRed}) {
    std::string word(kSideWords[side]);
    all.push_back({word + "-hit", Parameter::Kind::BaseHitValue, side});
    for (int i = 0; i < setup::kRuleItemCount; ++i)
      all.push_back(
          {word + "-" + std::string(kRuleWords[i]), Parameter::Kind::Rule, side, static_cast<setup::RuleItem>(i)});
  }
  all.push_back({"turns", Parameter::Kind::TurnCap});
  return all;
}

// Any kind but Rule gets the hit values, so callers must deal with TurnCap before they call this.
std::vector<int> choices(const Parameter& parameter) {
  if (parameter.kind == Parameter::Kind::Rule) return setup::ruleChoices(parameter.item);
  std::vector<int> values;
  for (int v = setup::kLowestBaseHitValue; v <= setup::kHighestBaseHitValue; ++v) values.push_back(v);
  return values;
}

}  // namespace

void configureBattle(Game& game, const BattleConditions& conditions) {
  game.shell.displayTime = 0;
  game.battle.controlMode = engine::kComputerPlaysBoth;
  game.battle.showKillChance = conditions.showKillChance;
  engine::takeStartSnapshot(game);
  for (int side : {engine::kBlue, engine::kRed}) {
    engine::SideState& navy = game.battle.sides[side];
    const SideConditions& wanted = conditions.sides[side];
    // As the hit-table screen does: the defaults for every ship with guns,
    // then a value chosen for the side on ships 1..shipCount.
    for (int i = 1; i <= engine::kMaxShips; ++i)
      if (navy.ships[i].firepower > 0)
        navy.gunState[i].baseHitValue = setup::defaultBaseHitValue(navy.ships[i].nation, game.battle.era);
    // Unlike the defaults above, a chosen value also goes to ships without guns.
    if (wanted.baseHitValue)
      for (int i = 1; i <= navy.shipCount; ++i) navy.gunState[i].baseHitValue = *wanted.baseHitValue;
    engine::RuleParameters& rules = game.battle.rules[side];
    // The whole set is reset first, so a rule left unset in the conditions does not keep what the
    // game held before. ruleValue gives access to the item inside rules, which is why it can be
    // assigned to.
    rules = setup::defaultRules(game, side);
    for (int i = 0; i < setup::kRuleItemCount; ++i)
      if (wanted.rules[i]) setup::ruleValue(rules, static_cast<setup::RuleItem>(i)) = *wanted.rules[i];
  }
}

// The list does not change after the first call, so pointers to its entries stay valid and an
// entry can be known by its address.
const std::vector<Parameter>& parameters() {
  static const std::vector<Parameter> all = makeParameters();
  return all;
}

// The name must match exactly, case included, as in "blue-hit"; an unknown name gives null.
const Parameter* findParameter(std::string_view name) {
  for (const Parameter& p : parameters())
    if (p.name == name) return &p;
  return nullptr;
}

std::string displayName(const Parameter& parameter) {
  std::string side(kSideNames[parameter.side]);
  switch (parameter.kind) {
    case Parameter::Kind::BaseHitValue:
      return side + " " + std::string(text::get(labLanguage(), text::Id::labBaseHitValue));
    case Parameter::Kind::Rule: return side + " " + std::string(setup::ruleItemName(parameter.item, labLanguage()));
    case Parameter::Kind::TurnCap: break;
  }
  return std::string(text::get(labLanguage(), text::Id::labTurnCap));
}

bool isValidValue(const Parameter& parameter, int value) {
  if (parameter.kind == Parameter::Kind::TurnCap) return value >= 1 && value <= kHighestTurnCap;
  // The value has to be one of those offered; lying between the lowest and the highest is not
  // enough.
  std::vector<int> offered = choices(parameter);
  return std::find(offered.begin(), offered.end(), value) != offered.end();
}

std::vector<int> valuesBetween(const Parameter& parameter, int low, int high) {
  std::vector<int> values;
  if (parameter.kind == Parameter::Kind::TurnCap) {
    // Both ends are included and cut to the valid range: low -2 and high 3 give 1, 2, 3. With low
    // above high the list stays empty.
    for (int v = std::max(low, 1); v <= std::min(high, kHighestTurnCap); ++v) values.push_back(v);
    return values;
  }
  for (int v : choices(parameter))
    if (v >= low && v <= high) values.push_back(v);
  return values;
}

std::vector<std::string> heldConditions(const BattleConditions& c, const Parameter* swept) {
  std::vector<std::string> items;
  for (const Parameter& p : parameters()) {
    // Compared by address, so swept must point into parameters(), as findParameter's result does;
    // a copy of the entry would still be listed.
    if (&p == swept) continue;
    // The turn cap comes through here as well, so its side must be a valid index although no value
    // is taken from it.
    const SideConditions& side = c.sides[p.side];
    std::optional<int> value;
    if (p.kind == Parameter::Kind::BaseHitValue) value = side.baseHitValue;
    if (p.kind == Parameter::Kind::Rule) value = side.rules[static_cast<int>(p.item)];
    if (value) items.push_back(displayName(p) + " " + std::to_string(*value));
  }
  // The cap always has a value, so it is listed unless it is the one being swept. The lookup
  // relies on makeParameters naming an entry "turns".
  if (swept == nullptr || swept->kind != Parameter::Kind::TurnCap)
    items.push_back(displayName(*findParameter("turns")) + " " + std::to_string(c.turnCap));
  if (c.showKillChance) items.emplace_back(labtext::get(labtext::Id::killChanceHeld));
  return items;
}

// The value is stored as given; isValidValue is the check to make beforehand.
void setParameter(BattleConditions& conditions, const Parameter& parameter, int value) {
  SideConditions& side = conditions.sides[parameter.side];
  switch (parameter.kind) {
    case Parameter::Kind::BaseHitValue: side.baseHitValue = value; break;
    case Parameter::Kind::Rule: side.rules[static_cast<int>(parameter.item)] = value; break;
    case Parameter::Kind::TurnCap: conditions.turnCap = value; break;
  }
}

}  // namespace kestra::lab
