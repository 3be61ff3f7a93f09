#pragma once
// What a what-if changes in a battle, and the one routine that sets a game's
// battle up with it, as a player who leaves every setup screen at its
// default except the values named here would have it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/setup/setup_screens.hpp"
#include "game.hpp"

namespace kestra::lab {

inline constexpr int kDefaultTurnCap = 200;

struct SideConditions {
  // One base hit value for every ship of the side; none: each ship's default
  // by its nation and the era.
  std::optional<int> baseHitValue;
  // Each rule parameter in the order of the parameter screen; none: the side's default.
  std::array<std::optional<int>, setup::kRuleItemCount> rules{};
};

struct BattleConditions {
  std::array<SideConditions, 2> sides{};
  // Shown on the target list only; no rule reads it.
  bool showKillChance = false;
  // A battle still going after this many turns is stopped and counted as unfinished.
  int turnCap = kDefaultTurnCap;
};

// Control mode 0 (the computer moves and fires for both sides), display time
// 0, then the conditions; the scenario must be in memory.
void configureBattle(Game& game, const BattleConditions& conditions);

// A value a what-if can set, by its option name ("red-hit", "blue-max-speed", "turns").
struct Parameter {
  enum class Kind { BaseHitValue, Rule, TurnCap };
  std::string name;
  Kind kind = Kind::TurnCap;
  int side = 0;
  setup::RuleItem item = setup::RuleItem::ConcentrationMod;
};

const std::vector<Parameter>& parameters();
const Parameter* findParameter(std::string_view name);
// How the game names it: "RED 基本命中値", "BLUE 最高制限速度", "ターン上限".
std::string displayName(const Parameter& parameter);
// The values the setup screens offer for it, smallest first (the turn cap: any from 1).
bool isValidValue(const Parameter& parameter, int value);
// The offered values from low to high, both included.
std::vector<int> valuesBetween(const Parameter& parameter, int low, int high);
void setParameter(BattleConditions& conditions, const Parameter& parameter, int value);
// The conditions a study holds that differ from what a player leaving the
// setup alone gets, and the turn cap, as the game names them ("RED 基本命中値 6");
// the swept parameter is left out.
std::vector<std::string> heldConditions(const BattleConditions& conditions, const Parameter* swept);

}  // namespace kestra::lab
