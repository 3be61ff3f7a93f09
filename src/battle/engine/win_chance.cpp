/*
 * Plays a battle on from a saved turn start as often as asked, counts how the runs end and words
 * the counts for the player. The tally only grows, so runs can be added over several calls;
 * percentages are worked out when the line is built.
 */
#include "battle/engine/win_chance.hpp"

#include "text/texts.hpp"

namespace kestra::engine {

// Each run raises battles and exactly one of the three results, so the results sum to battles,
// which the shares rely on to reach 100.
void WinChance::add(ContinuationEnd end) {
  ++battles;
  if (end == ContinuationEnd::BlueWins) ++blueWins;
  else if (end == ContinuationEnd::RedWins) ++redWins;
  else ++draws;
}

// A caller that splits the work must move firstSeed past the seeds already used, or runs repeat.
void addContinuations(WinChance& tally, ContinuationWorkspace& workspace, const TurnStartState& from,
                      std::uint32_t firstSeed, int count) {
  for (int i = 0; i < count; ++i)
    tally.add(continueBattle(workspace, from, firstSeed + static_cast<std::uint32_t>(i)).end);
}

std::array<int, 3> sharesInPercent(const WinChance& chance) {
  constexpr int kWhole = 100;
  std::array<int, 3> shares{}, remainders{};
  const std::array<int, 3> counts = {chance.blueWins, chance.redWins, chance.draws};
  if (chance.battles <= 0) return shares;
  int left = kWhole;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    shares[i] = kWhole * counts[i] / chance.battles;
    remainders[i] = kWhole * counts[i] % chance.battles;
    left -= shares[i];
  }
  // One win each in 3 battles gives 33, 33, 33 with remainders 1, 1, 1 and one point left; the
  // strict comparison keeps the earliest, so BLUE gets 34.
  for (; left > 0; --left) {
    std::size_t largest = 0;
    for (std::size_t i = 1; i < counts.size(); ++i)
      if (remainders[i] > remainders[largest]) largest = i;
    ++shares[largest];
    remainders[largest] = -1;  // one point each at most
  }
  return shares;
}

std::string winChanceLine(text::Language language, const WinChance& chance) {
  const std::array<int, 3> shares = sharesInPercent(chance);
  auto percent = [&](int share) { return std::to_string(shares[share]) + " %"; };
  return std::string(text::get(language, text::Id::winChanceLabel)) + " TURN " + std::to_string(chance.turn) +
         ": BLUE " + percent(0) + "  RED " + percent(1) + "  " +
         std::string(text::get(language, text::Id::winChanceDraw)) + " " + percent(2) + "  (" +
         std::to_string(chance.battles) + std::string(text::get(language, text::Id::winChanceBattles)) + ")";
}

}  // namespace kestra::engine
