#include "battle/engine/win_chance.hpp"

#include "text/texts.hpp"

namespace kestra::engine {

void WinChance::add(ContinuationEnd end) {
  ++battles;
  if (end == ContinuationEnd::BlueWins) ++blueWins;
  else if (end == ContinuationEnd::RedWins) ++redWins;
  else ++draws;
}

void addContinuations(WinChance& tally, ContinuationWorkspace& workspace, const TurnStartState& from,
                      std::uint32_t firstSeed, int count) {
  for (int i = 0; i < count; ++i)
    tally.add(continueBattle(workspace, from, firstSeed + static_cast<std::uint32_t>(i)).end);
}

int percentOf(int part, int battles) { return battles > 0 ? (200 * part + battles) / (2 * battles) : 0; }

std::string winChanceLine(text::Language language, const WinChance& chance) {
  auto percent = [&](int part) { return std::to_string(percentOf(part, chance.battles)) + " %"; };
  return std::string(text::get(language, text::Id::winChanceLabel)) + " TURN " + std::to_string(chance.turn) +
         ": BLUE " + percent(chance.blueWins) + "  RED " + percent(chance.redWins) + "  " +
         std::string(text::get(language, text::Id::winChanceDraw)) + " " + percent(chance.draws) + "  (" +
         std::to_string(chance.battles) + std::string(text::get(language, text::Id::winChanceBattles)) + ")";
}

}  // namespace kestra::engine
