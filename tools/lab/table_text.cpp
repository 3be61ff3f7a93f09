// The readable summary and the balance table.
#include <array>

#include "lab_language.hpp"
#include "lab_texts.hpp"
#include "results.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"
#include "text_format.hpp"

namespace kestra::lab {

namespace {

// Handed to printf: the texts end with a NUL as every literal does.
constexpr std::array<std::string_view, 2> kSideNames = {labtext::kBlue, labtext::kRed};
// Shared by the ship column's heading and its rows in caseText, so that they stay aligned.
constexpr int kNameCells = 22;
constexpr int kLabelCells = 26;
// The width interval() gives for shares from 0 to 1: 7 for the percentage, a blank, two brackets,
// two figures of 5 and 4 for the dots.
constexpr int kIntervalCells = 24;  // "100.0 % ( 98.1 .. 100.0)"

std::string proportionLine(const std::string& label, const Proportion& p) {
  return "  " + padded(label, kLabelCells) +
         formatted("%7ld  %s  (%s .. %s)\n", p.count, percent(p.rate).c_str(), percent(p.interval.low).c_str(),
                   percent(p.interval.high).c_str());
}

// The conditions that differ from what a player leaving the setup alone gets.
std::string conditionsText(const BattleConditions& c, const Parameter* swept) {
  std::string text;
  // The separator goes before each item because the result is appended straight to the mode and
  // time text; with nothing to tell it stays empty.
  for (const std::string& item : heldConditions(c, swept)) text += "; " + item;
  return text;
}

std::string heading(const LabScenario& scenario) {
  return fillLabText(labtext::Id::scenarioHeading,
                     {scenario.title, scenario.label, scenario.navyNames[0], scenario.navyNames[1]});
}

std::string seedsText(const Study& study, std::size_t battles) {
  // The text fetched here is itself the printf format, so its conversions must match these
  // arguments in order and type. The last seed is inclusive: 200 battles from seed 1 show 1 and
  // 200.
  return formatted(labtext::get(labtext::Id::battlesAndSeeds).data(), battles, study.firstSeed,
                   study.firstSeed + static_cast<unsigned>(battles) - 1);
}

// Builds the full block for one case: heading, conditions, the ways the battles ended, the losses
// of each side, then a table with a row for each ship.
std::string caseText(const Study& study, const CaseResult& r) {
  const LabScenario& scenario = study.scenarios[r.studyCase->scenario];
  const Summary& s = r.summary;
  std::string text = heading(scenario);
  text += "  " + seedsText(study, r.battles) + std::string(labtext::get(labtext::Id::modeAndTime)) +
          conditionsText(r.studyCase->conditions, nullptr) + "\n";
  text += "  " + padded("", kLabelCells) + std::string(labtext::get(labtext::Id::endsHeader));
  for (int e = 0; e < kBattleEnds; ++e)
    text += proportionLine(std::string(endLabel(static_cast<BattleEnd>(e))), s.ends[e]);
  const TurnFigures& t = s.endTurn;
  // Without a battle counted in these figures there is no mean or median to show, so the line is
  // left out.
  if (t.battles > 0)
    text += formatted(labtext::get(labtext::Id::endTurnLine).data(), t.battles, t.mean, t.median, t.low, t.high);
  for (int side : {0, 1})
    text += formatted(labtext::get(labtext::Id::shipsSunkLine).data(), kSideNames[side].data(), s.shipsSunk[side].mean,
                      s.shipsSunk[side].interval.low, s.shipsSunk[side].interval.high, s.ships[side].size(),
                      s.shipsLeftMap[side]);
  text += std::string(labtext::get(labtext::Id::shipHeaderStart)) +
          padded(labtext::get(labtext::Id::shipColumn), kNameCells) +
          std::string(labtext::get(labtext::Id::shipHeaderEnd));
  // The summary holds figures only; the ships' names come from the scenario's prepared battle.
  const engine::BattleState& b = scenario.prepared.game->battle;
  for (int side : {0, 1}) {
    for (std::size_t i = 0; i < s.ships[side].size(); ++i) {
      const ShipFigures& ship = s.ships[side][i];
      // Ships are counted from 0 in the summary but from 1 in shipName, so figures [0] belong to
      // name [1]. The name is padded outside printf, whose widths count bytes and would misalign
      // Japanese names.
      text += formatted("  %-4s %4zu ", kSideNames[side].data(), i + 1) +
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
  // One past the last scenario index, so the first case always differs and prints a heading. Cases
  // of one scenario must stand together, or its heading would appear again.
  std::size_t shownScenario = study.scenarios.size();
  for (const CaseResult& r : result.cases) {
    const StudyCase& c = *r.studyCase;
    if (c.scenario != shownScenario) {
      shownScenario = c.scenario;
      text += (text.empty() ? "" : "\n") + heading(study.scenarios[c.scenario]);
      // The range is read from the study's first and last case, so the cases have to run from the
      // low value to the high one within each scenario.
      text += fillLabText(labtext::Id::sweepLine,
                          {displayName(*study.swept), std::to_string(*study.cases.front().sweepValue),
                           std::to_string(*study.cases.back().sweepValue), std::to_string(study.runs),
                           std::to_string(study.firstSeed)}) +
              std::string(labtext::get(labtext::Id::modeAndTime)) + conditionsText(c.conditions, study.swept) + "\n";
      // These headings are padded to the width of the interval() texts that stand below them.
      text += std::string(labtext::get(labtext::Id::sweepValueColumn)) +
              padded(labtext::get(labtext::Id::sweepBlueColumn), kIntervalCells) + "  " +
              padded(labtext::get(labtext::Id::sweepRedColumn), kIntervalCells) +
              std::string(labtext::get(labtext::Id::sweepHeaderEnd));
    }
    const Summary& s = r.summary;
    // Ends 2 and 4 have no column here; balanceText gives their counts. A case with fewer battles
    // than the study asked for says so at the end of its line.
    text += formatted("  %5d  ", *c.sweepValue) + interval(s.ends[0]) + "  " + interval(s.ends[1]) +
            formatted("  %s  %8.1f  %9.2f  %8.2f", percent(s.ends[3].rate).c_str(), s.endTurn.mean, s.shipsSunk[0].mean,
                      s.shipsSunk[1].mean) +
            (r.battles < static_cast<std::size_t>(study.runs)
                 ? formatted(labtext::get(labtext::Id::fewerBattles).data(), r.battles)
                 : "") +
            "\n";
  }
  return text;
}

}  // namespace

// A study with a swept parameter gets one line a value, any other a block a case. The notice of an
// incomplete run comes first in both.
std::string tableText(const Study& study, const StudyResult& result) {
  std::string text;
  if (!result.run.complete)
    text += formatted(labtext::get(labtext::Id::incompleteAfter).data(), result.run.played, battleCount(study));
  if (study.swept) return text + sweepText(study, result);
  // Each block ends its own last line, so the extra newline leaves a blank line between blocks and
  // none before the first.
  for (std::size_t i = 0; i < result.cases.size(); ++i) text += (i ? "\n" : "") + caseText(study, result.cases[i]);
  return text;
}

// Writes a table with bars between the cells, one row a case, whether or not the study sweeps a
// parameter.
std::string balanceText(const Study& study, const StudyResult& result) {
  std::string text;
  if (!result.run.complete) text += labtext::get(labtext::Id::incomplete);
  text += labtext::get(labtext::Id::balanceHeader);
  for (const CaseResult& r : result.cases) {
    const Summary& s = r.summary;
    std::string value = r.studyCase->sweepValue ? std::to_string(*r.studyCase->sweepValue) : "-";
    // The cells must follow the columns of balanceHeader one for one; a figure added here needs
    // its heading there. A case without a sweep value shows "-" in the second cell.
    text += "| " + study.scenarios[r.studyCase->scenario].label + " | " + value +
            formatted(" | %zu | %ld | %ld | %ld | %ld | %ld | %.1f | %d-%d | %.2f | %.2f | %.2f | %.2f |\n", r.battles,
                      s.ends[0].count, s.ends[1].count, s.ends[2].count, s.ends[3].count, s.ends[4].count,
                      s.endTurn.mean, s.endTurn.shortest, s.endTurn.longest, s.shipsSunk[0].mean, s.shipsSunk[1].mean,
                      s.shipsLeftMap[0], s.shipsLeftMap[1]);
  }
  text += fillLabText(labtext::Id::balanceNote,
                      {std::string(kestra::text::get(labLanguage(), kestra::text::Id::battleOver))});
  return text;
}

}  // namespace kestra::lab
