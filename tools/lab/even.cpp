/*
 * Looks for setup choices that bring a scenario's weaker side near half its battles, then writes
 * the findings as text. The conditions held are played first to learn which side is weaker, since
 * every later rate is that side's. A binary search over base hit values follows, and single rule
 * changes are tried only if its best result still misses half. Many candidates get a short look
 * and the few nearest to half a full study; the winner is played again on other seeds. Search
 * carries the scenario, the stop flag, the weaker side and the completeness through all these
 * steps.
 */
#include "even.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "lab_language.hpp"
#include "lab_texts.hpp"
#include "runner.hpp"
#include "text/texts.hpp"
#include "text_format.hpp"

namespace kestra::lab {

namespace {

// The first look at each candidate: enough to tell 35 % from 65 %.
constexpr int kFirstLookRuns = 64;
// How many of the best first looks are studied with the full number of battles.
constexpr std::size_t kStudiedCandidates = 3;
// The confirming study's seeds lie half the seed range away from the search's.
constexpr unsigned kConfirmSeedOffset = 1u << 31;
constexpr double kHalf = 0.5;

// A set of conditions with the weaker side's rate from the short look, which serves for ranking
// only; closest measures the rate again before it accepts one.
struct Candidate {
  BattleConditions conditions;
  Proportion firstLook;
};

// Refers to the caller's scenario and stop flag, so it must not outlive them. The weaker side has
// to be set from a first sideWins call before wins, look or closest is used.
struct Search {
  const LabScenario& scenario;
  int jobs;
  const std::atomic<bool>& stop;
  int weaker = engine::kBlue;
  bool complete = true;

  // Each side's wins in `runs` battles of each of the conditions, seeds from `firstSeed`.
  std::array<std::vector<Proportion>, 2> sideWins(const std::vector<BattleConditions>& cases, int runs,
                                                  unsigned firstSeed) {
    const auto perCase = static_cast<std::size_t>(runs);
    std::array<std::vector<long>, 2> won{std::vector<long>(cases.size()), std::vector<long>(cases.size())};
    // All cases run as one batch, numbered case after case. With 64 runs, battle 130 is case 130 /
    // 64 = 2 with seed firstSeed + 2. Each case thus meets the same seeds, which makes their rates
    // easier to compare.
    RunResult run = runBattles(
        cases.size() * perCase,
        [&](std::size_t i) {
          return playBattle(scenario.prepared, cases[i / perCase], firstSeed + static_cast<unsigned>(i % perCase));
        },
        jobs, stop, [](std::size_t) {},
        [&](std::size_t i, const BattleRecord& r) {
          // The comparison adds 1 or 0. A battle that neither side wins counts for neither but
          // stays among the trials, so both rates can lie below half.
          won[engine::kBlue][i / perCase] += r.end == BattleEnd::BlueWins;
          won[engine::kRed][i / perCase] += r.end == BattleEnd::RedWins;
        });
    // Once a run has been cut short this stays false, whatever later runs return.
    complete = complete && run.complete;
    std::array<std::vector<Proportion>, 2> rates;
    for (std::size_t c = 0; c < cases.size(); ++c) {
      // Shares out the battles of an interrupted run from the front: with 64 a case and 100
      // played, the cases get 64, 36 and 0. The test comes before the subtraction because an
      // unsigned difference below zero would wrap to a huge number.
      const std::size_t played = std::min(perCase, run.played > c * perCase ? run.played - c * perCase : 0);
      // At least one trial is passed on, so a case with no battles played shows 0 wins of 1 and no
      // division by zero can arise.
      for (int side : {engine::kBlue, engine::kRed})
        rates[side].push_back(proportion(won[side][c], static_cast<long>(std::max<std::size_t>(played, 1))));
    }
    return rates;
  }

  std::vector<Proportion> wins(const std::vector<BattleConditions>& cases, int runs, unsigned firstSeed) {
    return sideWins(cases, runs, firstSeed)[weaker];
  }

  // Keeps the order of the cases: looked[i] belongs to cases[i], which the binary search relies
  // on.
  std::vector<Candidate> look(const std::vector<BattleConditions>& cases, unsigned firstSeed) {
    std::vector<Proportion> rates = wins(cases, kFirstLookRuns, firstSeed);
    std::vector<Candidate> looked;
    for (std::size_t i = 0; i < cases.size(); ++i) looked.push_back({cases[i], rates[i]});
    return looked;
  }

  // The candidates whose first look came closest to half, each studied with
  // `runs` battles; the best of them and of `best`.
  EvenSettings closest(std::vector<Candidate> candidates, EvenSettings best, int runs, unsigned firstSeed) {
    // With nothing to study or a stop requested, the best so far stands.
    if (candidates.empty() || stop.load()) return best;
    // Ranks by distance from half on either side, so 0.55 comes before 0.40. The stable sort keeps
    // equal distances in the order they were found, and the same rates give the same choice.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return std::abs(a.firstLook.rate - kHalf) < std::abs(b.firstLook.rate - kHalf);
    });
    candidates.resize(std::min(candidates.size(), kStudiedCandidates));
    std::vector<BattleConditions> studied;
    for (const Candidate& c : candidates) studied.push_back(c.conditions);
    std::vector<Proportion> rates = wins(studied, runs, firstSeed);
    // Strictly nearer only: on a tie the earlier settings stay, so conditions are not changed for
    // no gain.
    for (std::size_t i = 0; i < studied.size(); ++i)
      if (std::abs(rates[i].rate - kHalf) < std::abs(best.weakerWins.rate - kHalf)) best = {studied[i], rates[i]};
    return best;
  }
};

// Both bounds count as inside: 0.42 to 0.50 contains half, 0.30 to 0.42 does not.
bool containsHalf(const Proportion& p) { return p.interval.low <= kHalf && kHalf <= p.interval.high; }

// Every pair of base hit values a binary search for half meets: for each
// value of the weaker side, the stronger side's value where the weaker side's
// wins cross half (they fall as the stronger side's gunners get better).
std::vector<Candidate> hitValueCandidates(Search& search, const BattleConditions& held, unsigned firstSeed) {
  const int weaker = search.weaker, stronger = 1 - weaker;
  // The stronger side's values still open, both ends included, for one fixed value of the weaker
  // side.
  struct Range {
    int weakerValue, low, high;
  };
  std::vector<Range> ranges;
  for (int v = setup::kLowestBaseHitValue; v <= setup::kHighestBaseHitValue; ++v)
    ranges.push_back({v, setup::kLowestBaseHitValue, setup::kHighestBaseHitValue});
  std::vector<Candidate> met;
  auto withValues = [&](int weakerValue, int strongerValue) {
    BattleConditions c = held;
    c.sides[weaker].baseHitValue = weakerValue;
    c.sides[stronger].baseHitValue = strongerValue;
    return c;
  };
  // All searches advance together, one middle value each a round, so that a round is a single
  // batch for the threads. The loop ends when each range is down to one value or a stop is
  // requested.
  for (;;) {
    std::vector<BattleConditions> step;
    std::vector<Range*> open;
    // The pointers stay valid because ranges neither grows nor shrinks after this point.
    for (Range& r : ranges)
      if (r.low < r.high) {
        open.push_back(&r);
        step.push_back(withValues(r.weakerValue, (r.low + r.high) / 2));
      }
    if (step.empty() || search.stop.load()) break;
    std::vector<Candidate> looked = search.look(step, firstSeed);
    for (std::size_t i = 0; i < open.size(); ++i) {
      // The bounds have not moved since the step was built, so this is the value just played.
      // Above half, the stronger side needs a higher value; at half or below, the middle stays in
      // the range. From 1..2 the middle is 1, leaving 2..2 or 1..1.
      int middle = (open[i]->low + open[i]->high) / 2;
      if (looked[i].firstLook.rate > kHalf) open[i]->low = middle + 1;
      else open[i]->high = middle;
    }
    met.insert(met.end(), looked.begin(), looked.end());
  }
  // Where each search ended, when it did not look there on its way.
  std::vector<BattleConditions> ends;
  // A range of 1..2 that moved up ends on 2, a value that may not have been played yet. Comparing
  // the two base hit values is enough, as everything else comes from the held conditions.
  for (const Range& r : ranges) {
    BattleConditions c = withValues(r.weakerValue, r.low);
    bool seen = std::any_of(met.begin(), met.end(), [&](const Candidate& m) {
      return m.conditions.sides[stronger].baseHitValue == c.sides[stronger].baseHitValue &&
             m.conditions.sides[weaker].baseHitValue == c.sides[weaker].baseHitValue;
    });
    if (!seen) ends.push_back(c);
  }
  std::vector<Candidate> looked = search.look(ends, firstSeed);
  met.insert(met.end(), looked.begin(), looked.end());
  return met;
}

// Each rule parameter of either side set to each value its screen offers, one at a time.
std::vector<BattleConditions> ruleCandidates(const BattleConditions& from) {
  std::vector<BattleConditions> all;
  for (const Parameter& p : parameters()) {
    if (p.kind != Parameter::Kind::Rule) continue;
    // The widest int bounds leave nothing out, so the list holds every value offered for the
    // parameter.
    for (int v : valuesBetween(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
      BattleConditions c = from;
      setParameter(c, p, v);
      all.push_back(c);
    }
  }
  return all;
}

// The pattern is a printf format taking three strings and a long, in this order, in each
// language's table.
std::string rate(const Proportion& p) {
  return formatted(labtext::get(labtext::Id::evenRate).data(), percent(p.rate).c_str(), percent(p.interval.low).c_str(),
                   percent(p.interval.high).c_str(), p.trials);
}

// The kestra-lab options of every condition a player sets.
std::string optionsText(const BattleConditions& c) {
  std::string text;
  for (const Parameter& p : parameters()) {
    const SideConditions& side = c.sides[p.side];
    // Stays empty for a setting left at its default, which then gets no option. A turn cap of 200
    // is omitted, while a base hit value of 6 for red gives " --red-hit 6".
    std::optional<int> value;
    if (p.kind == Parameter::Kind::BaseHitValue) value = side.baseHitValue;
    if (p.kind == Parameter::Kind::Rule) value = side.rules[static_cast<int>(p.item)];
    if (p.kind == Parameter::Kind::TurnCap && c.turnCap != kDefaultTurnCap) value = c.turnCap;
    if (value) text += " --" + p.name + " " + std::to_string(*value);
  }
  return text;
}

// What to press on a side's hit table and parameter screens.
std::string setupText(const BattleConditions& c, int side) {
  using text::Id;
  auto game = [](Id id) { return std::string(text::get(labLanguage(), id)); };
  const SideConditions& wanted = c.sides[side];
  std::string out =
      fillLabText(labtext::Id::setupSide, {side == engine::kBlue ? game(Id::blueSide) : game(Id::redSide)});
  // To enter a value the player answers no to the game's question and types it; answering yes
  // keeps the default table.
  if (wanted.baseHitValue)
    out += fillLabText(labtext::Id::setupBaseHit, {game(Id::isThisRight), game(Id::no), game(Id::baseHitQuestion),
                                                   std::to_string(*wanted.baseHitValue)});
  else out += fillLabText(labtext::Id::setupBaseHitDefault, {game(Id::isThisRight), game(Id::yes)});
  for (int i = 0; i < setup::kRuleItemCount; ++i)
    if (wanted.rules[i])
      out += fillLabText(
          labtext::get(labtext::Id::setupRule),
          {game(Id::ruleChange), std::string(setup::ruleItemName(static_cast<setup::RuleItem>(i), labLanguage())),
           std::to_string(*wanted.rules[i])});
  return out + fillLabText(labtext::Id::setupDone, {game(Id::ruleDone)});
}

}  // namespace

EvenResult findEvenContest(const LabScenario& scenario, const BattleConditions& held, int runs, unsigned firstSeed,
                           int jobs, const std::atomic<bool>& stop) {
  EvenResult result;
  result.runs = runs;
  Search search{scenario, jobs, stop};
  std::array<std::vector<Proportion>, 2> before = search.sideWins({held}, runs, firstSeed);
  // Must be set before the searches below, which read it. Equal rates make blue the weaker side.
  search.weaker = result.weaker =
      before[engine::kBlue][0].rate <= before[engine::kRed][0].rate ? engine::kBlue : engine::kRed;
  result.before = {held, before[search.weaker][0]};
  EvenSettings best = result.before;
  best = search.closest(hitValueCandidates(search, held, firstSeed), best, runs, firstSeed);
  // Skipped when half already lies within the interval. Otherwise each rule change is tried on top
  // of the best settings so far, so the result can combine new hit values with one new rule value.
  if (!containsHalf(best.weakerWins))
    best = search.closest(search.look(ruleCandidates(best.conditions), firstSeed), best, runs, firstSeed);
  result.found = best;
  // Unsigned addition wraps, so a high first seed is fine: with 32 bits, 3000000000 becomes
  // 852516352.
  result.confirmSeed = firstSeed + kConfirmSeedOffset;
  if (!stop.load()) result.confirmed = search.wins({best.conditions}, runs, result.confirmSeed)[0];
  // The flag is tested as well, because a stop between runs skips work without any run reporting
  // itself incomplete.
  result.complete = search.complete && !stop.load();
  return result;
}

std::string evenText(const LabScenario& scenario, const EvenResult& r) {
  std::string side(r.weaker == engine::kBlue ? "BLUE" : "RED");
  std::string text = fillLabText(labtext::Id::evenHeading,
                                 {scenario.title, scenario.label, scenario.navyNames[0], scenario.navyNames[1]});
  if (!r.complete) text = std::string(labtext::get(labtext::Id::evenInterrupted)) + text;
  text += fillLabText(labtext::Id::evenBefore, {side, rate(r.before.weakerWins)});
  text += fillLabText(labtext::Id::evenFound, {side, rate(r.found.weakerWins)});
  // The last seed is included, hence the minus one: 64 runs from seed 1000 end at 1063.
  text += fillLabText(labtext::Id::evenConfirmed,
                      {std::to_string(r.confirmSeed), std::to_string(r.confirmSeed + static_cast<unsigned>(r.runs) - 1),
                       side, rate(r.confirmed)});
  text += fillLabText(labtext::Id::evenOptions, {optionsText(r.found.conditions), std::to_string(r.runs),
                                                 std::to_string(r.confirmSeed), scenario.label});
  text += std::string(labtext::get(labtext::Id::evenSetup));
  for (int s : {engine::kBlue, engine::kRed}) text += setupText(r.found.conditions, s);
  return text;
}

}  // namespace kestra::lab
