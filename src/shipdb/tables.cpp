/*
 * Answers lookups of nations and classes by number, from compiled-in arrays and from copies kept
 * in the game. Numbers count from 1 and those arrays from 0, so nation() and source() check the
 * range, then shift the index; a number out of range throws std::out_of_range. Nation names and
 * class records must be filled in before the game's copies hold anything, while labels, short
 * names and the display table need no such step. The display table is separate from the builder's
 * records, so a text shown there may differ from the number the builder uses.
 */
#include "shipdb/tables.hpp"

#include <stdexcept>
#include <string>

#include "game.hpp"
#include "shipdb/class_data.hpp"
#include "text/names.hpp"
#include "text/texts.hpp"

namespace kestra::shipdb {

namespace {

void checkNation(int nationCode) {
  if (nationCode < 1 || nationCode > kNationCount) throw std::out_of_range("nation code " + std::to_string(nationCode));
}

void checkClass(int group, int classNumber) {
  if (group < 1 || group > kClassGroups || classNumber < 1 || classNumber > kClassesPerGroup)
    throw std::out_of_range("class " + std::to_string(group) + "-" + std::to_string(classNumber));
}

const NationSource& nation(int nationCode) {
  checkNation(nationCode);
  return kNations[nationCode - 1];
}

const ClassSource& source(int group, int classNumber) {
  checkClass(group, classNumber);
  return kClassSources[group - 1][classNumber - 1];
}

// The display copy: the class data's labels and ratings as texts, with the
// entries where the viewer shows something else.
struct ClassDisplayTable {
  // Index 0 stays unused in both dimensions, so group and class numbers index directly.
  std::array<std::array<ClassDisplayItems, kClassesPerGroup + 1>, kClassGroups + 1> items{};
  std::array<std::array<std::string_view, kClassesPerGroup + 1>, kClassGroups + 1> label{};
};

ClassDisplayTable makeDisplayTable() {
  static constexpr std::array<std::string_view, 12> kNumberText{"0", "1", "2", "3", "4",  "5",
                                                                "6", "7", "8", "9", "10", "11"};
  ClassDisplayTable table;
  for (int g = 1; g <= kClassGroups; ++g) {
    for (int c = 1; c <= kClassesPerGroup; ++c) {
      const ClassSource& s = source(g, c);
      ClassDisplayItems& items = table.items[g][c];
      items.year = s.year;
      // A rating must lie in 0..11, as at() throws for anything else; a 12 in the class data would
      // need its text added first.
      for (int k = 0; k < 6; ++k) items.rating[k] = kNumberText.at(s.rating[k]);
      items.nation = s.nation;
      table.label[g][c] = s.label;
    }
  }
  // Replacements follow the loop, which would otherwise put the plain numbers back over them. item
  // counts from 0, so item 5 replaces the movement text.
  for (const DisplayRatingText& t : kDisplayRatingTexts) table.items[t.group][t.classNumber].rating[t.item] = t.text;
  for (const DisplayLabelText& t : kDisplayLabelTexts) table.label[t.group][t.classNumber] = t.label;
  return table;
}

const ClassDisplayTable& displayTable() {
  // Built on the first call and kept until the program ends, so references handed out by
  // classDisplay stay valid.
  static const ClassDisplayTable table = makeDisplayTable();
  return table;
}

}  // namespace

void fillNationNames(Game& game) {
  for (int code = 1; code <= kNationCount; ++code)
    game.shipdb.nationName[code] = std::string(text::of(game, nation(code).name));
}

std::string_view navyName(const Game& game, int nationCode) { return text::of(game, nation(nationCode).navyName); }

// Before fillNationNames has run, a valid code gives an empty string, not an exception.
const std::string& nationName(const Game& game, int nationCode) {
  checkNation(nationCode);
  return game.shipdb.nationName[nationCode];
}

std::string_view eraLabel(int era) {
  if (era < 1 || era > kEraCount) throw std::out_of_range("era " + std::to_string(era));
  return kEraLabels[era - 1];
}

int nationClassGroup(int nationCode) { return nation(nationCode).classGroup; }

std::pair<int, int> nationClassRange(int nationCode) {
  const NationSource& n = nation(nationCode);
  return {n.firstClass, n.lastClass};
}

int classNation(int group, int classNumber) { return source(group, classNumber).nation; }

// A fresh ClassRecord has firepower 0, so one class known to have a higher value is enough to
// tell.
bool classTablesReady(const Game& game) { return game.shipdb.classTable[1][1].firepower > 0; }

void prepareClassTables(Game& game) {
  // It runs on across classes and groups, so the loop order decides who gets which name. If class
  // 1-1 has 3 sisters it takes entries 0..2 and class 1-2 starts at 3; changing one maxSisters
  // shifts the names of the classes after it. A repeated call starts at 0 again and deals the same
  // entries.
  int next = 0;  // the next name of the sequence to deal out
  for (int g = 1; g <= kClassGroups; ++g) {
    for (int c = 1; c <= kClassesPerGroup; ++c) {
      const ClassSource& s = source(g, c);
      game.shipdb.classTable[g][c] = ClassRecord{
          .maxSisters = s.maxSisters,
          .firepower = s.rating[kFirepower],
          .penetration = s.rating[kPenetration],
          .durability = s.rating[kDurability],
          .beltArmour = s.rating[kBeltArmour],
          .deckArmour = s.rating[kDeckArmour],
          .movement = s.rating[kMovement],
          .refitDurability = s.refit[0],
          .refitDeckArmour = s.refit[1],
          .refitMovement = s.refit[2],
          .classYear = s.year,
      };
      // maxSisters may be at most 8, the last slot of the name array.
      for (int k = 1; k <= s.maxSisters; ++k)
        game.shipdb.classShipName[g][c][k] = text::shownName(game, kShipNames.at(next++));
    }
  }
}

const ClassRecord& classRecord(const Game& game, int group, int classNumber) {
  checkClass(group, classNumber);
  return game.shipdb.classTable[group][classNumber];
}

const std::string& classShipName(const Game& game, int group, int classNumber, int k) {
  // classRecord checks group and class first. Before the tables are prepared maxSisters is 0, so
  // every k is refused.
  if (k < 1 || k > classRecord(game, group, classNumber).maxSisters)
    throw std::out_of_range("ship name " + std::to_string(k) + " of class " + std::to_string(group) + "-" +
                            std::to_string(classNumber));
  return game.shipdb.classShipName[group][classNumber][k];
}

std::string_view classLabel(int group, int classNumber) { return source(group, classNumber).label; }

std::string_view shortClassName(int group, int classNumber) { return source(group, classNumber).shortName; }

const ClassDisplayItems& classDisplay(int group, int classNumber) {
  checkClass(group, classNumber);
  return displayTable().items[group][classNumber];
}

std::string_view displayLabel(int group, int classNumber) {
  checkClass(group, classNumber);
  return displayTable().label[group][classNumber];
}

}  // namespace kestra::shipdb
