// The study as data: one CSV row a battle, and the JSON summary.
#include <array>

#include "lab_language.hpp"
#include "lab_texts.hpp"
#include "report/csv_cell.hpp"
#include "results.hpp"
#include "text/names.hpp"
#include "text_format.hpp"

namespace kestra::lab {

namespace {

// Indexed by side number, 0 for blue and 1 for red, the order of the figures' own arrays; these
// words are the same in either language.
constexpr std::array<const char*, 2> kSideWords = {"blue", "red"};

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += std::string("\\") + c;
    else if (static_cast<unsigned char>(c) < 0x20) out += formatted("\\u%04x", c);
    else out += c;
  }
  return out + "\"";
}

// Six significant digits: 0.123456789 is written as 0.123457.
std::string jsonNumber(double value) { return formatted("%.6g", value); }

// The count is printed as an integer, since jsonNumber would round a count of more than six
// digits.
std::string jsonProportion(const Proportion& p) {
  return formatted("{\"count\": %ld, \"rate\": ", p.count) + jsonNumber(p.rate) +
         ", \"low\": " + jsonNumber(p.interval.low) + ", \"high\": " + jsonNumber(p.interval.high) + "}";
}

std::string jsonMean(const MeanFigure& m) {
  return "{\"mean\": " + jsonNumber(m.mean) + ", \"low\": " + jsonNumber(m.interval.low) +
         ", \"high\": " + jsonNumber(m.interval.high) + "}";
}

// Builds one element of the "cases" array without a comma after it; jsonText adds that. The value
// is null when the case has no sweep value.
std::string jsonCase(const Study& study, const CaseResult& r) {
  const LabScenario& scenario = study.scenarios[r.studyCase->scenario];
  const Summary& s = r.summary;
  std::string text =
      "    {\"scenario\": " + jsonString(scenario.label) + ", \"title\": " + jsonString(scenario.title) +
      ", \"navies\": [" + jsonString(scenario.navyNames[0]) + ", " + jsonString(scenario.navyNames[1]) +
      "],\n     \"value\": " + (r.studyCase->sweepValue ? std::to_string(*r.studyCase->sweepValue) : "null") +
      formatted(", \"battles\": %zu, \"turn_cap\": %d,\n     \"results\": {", r.battles,
                r.studyCase->conditions.turnCap);
  // Each end gets an entry even at a count of zero, so the keys are the same for every case. The
  // comma goes before each entry but the first.
  for (int e = 0; e < kBattleEnds; ++e)
    text += (e ? ", " : "") + jsonString(endName(static_cast<BattleEnd>(e))) + ": " + jsonProportion(s.ends[e]);
  const TurnFigures& t = s.endTurn;
  text += formatted("},\n     \"end_turn\": {\"battles\": %ld, \"mean\": ", t.battles) + jsonNumber(t.mean) +
          ", \"median\": " + jsonNumber(t.median) + formatted(", \"p5\": %d, \"p95\": %d},\n", t.low, t.high);
  text += "     \"ships_sunk\": {\"blue\": " + jsonMean(s.shipsSunk[0]) + ", \"red\": " + jsonMean(s.shipsSunk[1]) +
          "},\n     \"ships_left_map\": {\"blue\": " + jsonNumber(s.shipsLeftMap[0]) +
          ", \"red\": " + jsonNumber(s.shipsLeftMap[1]) + "},\n     \"ships\": [";
  // The summary holds figures only, so the ship names are taken from the scenario's prepared game.
  const engine::BattleState& b = scenario.prepared.game->battle;
  // One flag serves both sides, because their ships share one array: the first red ship still
  // needs a comma after the last blue one.
  bool first = true;
  for (int side : {0, 1}) {
    for (std::size_t i = 0; i < s.ships[side].size(); ++i) {
      // The figures count from 0 but the game's ship names from 1, so figure 0 is ship number 1
      // and takes shipName[1].
      const ShipFigures& ship = s.ships[side][i];
      text += std::string(first ? "\n" : ",\n") + "      {\"side\": \"" + kSideWords[side] +
              formatted("\", \"number\": %zu, \"name\": ", i + 1) +
              jsonString(text::shownName(labLanguage(), b.sides[side].shipName[i + 1])) +
              ", \"sunk\": " + jsonProportion(ship.sunk) + ", \"hits_taken\": " + jsonNumber(ship.hitsTaken) +
              ", \"hits_scored\": " + jsonNumber(ship.hitsScored) + "}";
      first = false;
    }
  }
  return text + "]}";
}

}  // namespace

std::string csvHeader() { return std::string(labtext::get(labtext::Id::csvHeader)); }

// The ten fields must stay in the order of the header's columns. Parameter and value are left
// empty without a sweep, but their commas remain, so the later columns do not shift.
std::string csvRow(const Study& study, std::size_t battle, const BattleRecord& record) {
  const StudyCase& c = study.cases[caseOfBattle(study, battle)];
  return report::csvCell(study.scenarios[c.scenario].label) + "," + (study.swept ? study.swept->name : "") + "," +
         (c.sweepValue ? std::to_string(*c.sweepValue) : "") + formatted(",%u,", record.seed) + endName(record.end) +
         formatted(",%d,%d,%d,%d,%d\n", record.endTurn, countSunk(record.ships[0]), countSunk(record.ships[1]),
                   countLeftMap(record.ships[0]), countLeftMap(record.ships[1]));
}

std::string jsonText(const Study& study, const StudyResult& result) {
  std::string text = std::string("{\"complete\": ") + (result.run.complete ? "true" : "false") +
                     formatted(", \"runs\": %d, \"first_seed\": %u, \"control_mode\": 0, \"display_time\": 0,\n",
                               study.runs, study.firstSeed);
  // Without a sweep the key stays and holds null, so a reader can test it without checking whether
  // it exists.
  text += " \"sweep\": " +
          (study.swept ? "{\"parameter\": " + jsonString(study.swept->name) +
                             ", \"name\": " + jsonString(displayName(*study.swept)) + "}"
                       : std::string("null")) +
          ",\n \"cases\": [\n";
  // JSON allows no comma after the last element, so the last case gets a bare newline.
  for (std::size_t i = 0; i < result.cases.size(); ++i)
    text += jsonCase(study, result.cases[i]) + (i + 1 < result.cases.size() ? ",\n" : "\n");
  return text + " ]}\n";
}

}  // namespace kestra::lab
