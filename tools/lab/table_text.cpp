// The readable summary and the balance table.
#include <array>

#include "lab_language.hpp"
#include "results.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"
#include "text_format.hpp"

namespace kestra::lab {

namespace {

constexpr std::array<const char*, 2> kSideNames = {"BLUE", "RED"};
constexpr int kNameCells = 22;
constexpr int kIntervalCells = 24;  // "100.0 % ( 98.1 .. 100.0)"

std::string proportionLine(const std::string& label, const Proportion& p) {
  return "  " + padded(label, 26) +
         formatted("%7ld  %s  (%s .. %s)\n", p.count, percent(p.rate).c_str(), percent(p.interval.low).c_str(),
                   percent(p.interval.high).c_str());
}

// The conditions that differ from what a player leaving the setup alone gets.
std::string conditionsText(const BattleConditions& c, const Parameter* swept) {
  std::string text;
  for (const std::string& item : heldConditions(c, swept)) text += "; " + item;
  return text;
}

std::string heading(const LabScenario& scenario) {
  return scenario.title + " (" + scenario.label + ")   BLUE " + scenario.navyNames[0] + " against RED " +
         scenario.navyNames[1] + "\n";
}

std::string seedsText(const Study& study, std::size_t battles) {
  return formatted("%zu battles, seeds %u..%u", battles, study.firstSeed,
                   study.firstSeed + static_cast<unsigned>(battles) - 1);
}

std::string caseText(const Study& study, const CaseResult& r) {
  const LabScenario& scenario = study.scenarios[r.studyCase->scenario];
  const Summary& s = r.summary;
  std::string text = heading(scenario);
  text += "  " + seedsText(study, r.battles) + "; control mode 0, display time 0" +
          conditionsText(r.studyCase->conditions, nullptr) + "\n";
  text += "  " + padded("", 26) + "battles   rate     95 % interval\n";
  for (int e = 0; e < kBattleEnds; ++e) text += proportionLine(endName(static_cast<BattleEnd>(e)), s.ends[e]);
  const TurnFigures& t = s.endTurn;
  if (t.battles > 0)
    text += formatted("  end turn (%ld battles that ended): mean %.1f, median %.1f, 5 %% %d, 95 %% %d\n", t.battles,
                      t.mean, t.median, t.low, t.high);
  for (int side : {0, 1})
    text += formatted("  %-4s ships sunk a battle: %.2f (%.2f .. %.2f) of %zu; sailed off the map: %.2f\n",
                      kSideNames[side], s.shipsSunk[side].mean, s.shipsSunk[side].interval.low,
                      s.shipsSunk[side].interval.high, s.ships[side].size(), s.shipsLeftMap[side]);
  text += "  side  no. " + padded("ship", kNameCells) + "  sunk     95 % interval      hits taken  hits scored\n";
  const engine::BattleState& b = scenario.prepared.game->battle;
  for (int side : {0, 1}) {
    for (std::size_t i = 0; i < s.ships[side].size(); ++i) {
      const ShipFigures& ship = s.ships[side][i];
      text += formatted("  %-4s %4zu ", kSideNames[side], i + 1) +
              padded(kestra::text::shownName(labLanguage(), b.sides[side].shipName[i + 1]), kNameCells) +
              formatted("  %s  (%s .. %s)  %9.2f  %11.2f\n", percent(ship.sunk.rate).c_str(),
                        percent(ship.sunk.interval.low).c_str(), percent(ship.sunk.interval.high).c_str(),
                        ship.hitsTaken, ship.hitsScored);
    }
  }
  return text;
}

std::string interval(const Proportion& p) {
  return formatted("%s (%5.1f .. %5.1f)", percent(p.rate).c_str(), 100 * p.interval.low, 100 * p.interval.high);
}

// One line a sweep value, the scenarios one after another.
std::string sweepText(const Study& study, const StudyResult& result) {
  std::string text;
  std::size_t shownScenario = study.scenarios.size();
  for (const CaseResult& r : result.cases) {
    const StudyCase& c = *r.studyCase;
    if (c.scenario != shownScenario) {
      shownScenario = c.scenario;
      text += (text.empty() ? "" : "\n") + heading(study.scenarios[c.scenario]);
      text += "  " + displayName(*study.swept) + " from " + std::to_string(*study.cases.front().sweepValue) + " to " +
              std::to_string(*study.cases.back().sweepValue) + ", " + std::to_string(study.runs) +
              " battles a value, seeds from " + std::to_string(study.firstSeed) + "; control mode 0, display time 0" +
              conditionsText(c.conditions, study.swept) + "\n";
      text += "  value  " + padded("BLUE wins (95 % interval)", kIntervalCells) + "  " +
              padded("RED wins (95 % interval)", kIntervalCells) + "  unfinished  end turn  BLUE sunk  RED sunk\n";
    }
    const Summary& s = r.summary;
    text += formatted("  %5d  ", *c.sweepValue) + interval(s.ends[0]) + "  " + interval(s.ends[1]) +
            formatted("  %s  %8.1f  %9.2f  %8.2f", percent(s.ends[3].rate).c_str(), s.endTurn.mean, s.shipsSunk[0].mean,
                      s.shipsSunk[1].mean) +
            (r.battles < static_cast<std::size_t>(study.runs) ? formatted("  (%zu battles)", r.battles) : "") + "\n";
  }
  return text;
}

}  // namespace

std::string tableText(const Study& study, const StudyResult& result) {
  std::string text;
  if (!result.run.complete)
    text +=
        formatted("INCOMPLETE: interrupted after %zu of %zu battles; the figures are those of the battles played.\n\n",
                  result.run.played, battleCount(study));
  if (study.swept) return text + sweepText(study, result);
  for (std::size_t i = 0; i < result.cases.size(); ++i) text += (i ? "\n" : "") + caseText(study, result.cases[i]);
  return text;
}

std::string balanceText(const Study& study, const StudyResult& result) {
  std::string text;
  if (!result.run.complete) text += "INCOMPLETE: interrupted; the figures are those of the battles played.\n\n";
  text +=
      "| scenario | value | battles | BLUE wins | RED wins | both lost | unfinished | halted | end turn mean | "
      "end turn range | BLUE sunk | RED sunk | BLUE off map | RED off map |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const CaseResult& r : result.cases) {
    const Summary& s = r.summary;
    std::string value = r.studyCase->sweepValue ? std::to_string(*r.studyCase->sweepValue) : "-";
    text += "| " + study.scenarios[r.studyCase->scenario].label + " | " + value +
            formatted(" | %zu | %ld | %ld | %ld | %ld | %ld | %.1f | %d-%d | %.2f | %.2f | %.2f | %.2f |\n", r.battles,
                      s.ends[0].count, s.ends[1].count, s.ends[2].count, s.ends[3].count, s.ends[4].count,
                      s.endTurn.mean, s.endTurn.shortest, s.endTurn.longest, s.shipsSunk[0].mean, s.shipsSunk[1].mean,
                      s.shipsLeftMap[0], s.shipsLeftMap[1]);
  }
  text += "\nThe end turn is the turn counter shown with \"" +
          std::string(kestra::text::get(labLanguage(), kestra::text::Id::battleOver)) +
          "\": one more than the last turn played.\n";
  return text;
}

}  // namespace kestra::lab
