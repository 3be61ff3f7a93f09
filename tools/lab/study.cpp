/*
 * Turns the options into a study and maps each battle number to the work it stands for. buildStudy
 * takes its scenarios from slot files, from paths or from a moment of a recorded session, then
 * addCases pairs each scenario with the conditions of each sweep value. battleTask later finds the
 * case and seed of a battle by arithmetic alone, so no list of battles is stored, and playTask
 * starts the battle afresh or continues it from the recorded moment.
 */
#include "study.hpp"
#include "lab_texts.hpp"

#include <cctype>
#include <filesystem>
#include <iterator>

#include "lab_language.hpp"
#include "recorded_moment.hpp"
#include "storage/catalogue.hpp"
#include "storage/slot_files.hpp"

namespace kestra::lab {

namespace {

// Played when no scenario is named; each character is read as a slot of its own.
constexpr std::string_view kBuiltInSlots = "KNJBAOMR";
constexpr std::string_view kSlotSuffix = "-KESTRA.DAT";

// The slot of a slot character "1".."9", "A".."Z"; -1 for any other.
int slotOf(char c) {
  // Lower case counts as upper case. '1' gives 0, '9' gives 8, 'A' gives 9 and 'Z' gives 34. The
  // cast to unsigned char is needed because toupper is undefined for negative values other than
  // EOF.
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= '1' && c <= '9') return c - '1';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 9;
  return -1;
}

bool isSlotWord(const std::string& word) {
  if (word.empty()) return false;
  for (char c : word)
    if (slotOf(c) < 0) return false;
  // An existing file wins over the slot reading: a word such as "K1" means two slots unless
  // something of that name exists, and then it is taken as a path.
  return !std::filesystem::exists(word);
}

struct ReadScenario {
  std::string label, title;
  std::optional<storage::Scenario> scenario;
  std::string fault;
};

std::string titleFor(char slotLetter, const std::string& fallback) {
  return storage::builtInScenarioTitle(slotLetter, labLanguage()).value_or(fallback);
}

// The letter must be a valid slot character, as isSlotWord ensures for words from the options. A
// failure is noted in fault instead of ending the read, so buildStudy decides when to report it.
ReadScenario readSlotScenario(const std::string& directory, char letter) {
  int slot = slotOf(letter);
  ReadScenario read{std::string(1, storage::slotChar(slot)), "", std::nullopt, ""};
  read.title = titleFor(storage::slotChar(slot), read.label + std::string(kSlotSuffix));
  storage::SlotRead file = storage::readSlot(directory, slot);
  if (file.error != 0) {
    read.fault = fillLabText(labtext::kNoScenarioFile, {storage::slotPath(directory, slot)});
    return read;
  }
  read.scenario = storage::decodeScenario(file.bytes);
  if (!read.scenario) read.fault = fillLabText(labtext::kDamagedScenario, {storage::slotPath(directory, slot)});
  return read;
}

ReadScenario readPathScenario(const std::string& path) {
  std::filesystem::path name(path);
  std::string file = name.filename().string();
  // The suffix has 11 characters, so a slot name has exactly 12, and the first one is the slot
  // letter used to look up the title.
  bool slotName = file.size() == kSlotSuffix.size() + 1 && file.substr(1) == kSlotSuffix;
  ReadScenario read{path, slotName ? titleFor(file[0], file) : file, std::nullopt, ""};
  std::error_code ec;
  if (!std::filesystem::exists(name, ec)) {
    read.fault = fillLabText(labtext::kNoScenarioFile, {path});
    return read;
  }
  // Read as the game reads a slot file: without blocking, and no more than it reads.
  storage::SlotRead contents = storage::readScenarioFile(path);
  // Something that reads without error may still not be a regular file; it gets its own message,
  // before the general one for read errors.
  if (contents.error == 0 && !std::filesystem::is_regular_file(name, ec)) {
    read.fault = fillLabText(labtext::kNotPlainFile, {path});
    return read;
  }
  if (contents.error != 0) {
    read.fault = fillLabText(labtext::kNoScenarioFile, {path});
    return read;
  }
  read.scenario = storage::decodeScenario(contents.bytes);
  if (!read.scenario) read.fault = fillLabText(labtext::kDamagedScenario, {path});
  return read;
}

std::variant<Study, std::string> studyFromRecord(const LabOptions& options);
Study emptyStudy(const LabOptions& options);
LabScenario labScenario(const std::string& label, const std::string& title, PreparedGame prepared);
void addCases(Study& study, const LabOptions& options);

}  // namespace

std::variant<Study, std::string> buildStudy(const LabOptions& options) {
  // Without a sweep a scenario has one case; with one it has a case for each value.
  std::size_t cases = options.sweep ? options.sweep->values.size() : 1;
  if (!options.fromRecord.empty()) return studyFromRecord(options);
  std::vector<ReadScenario> reads;
  std::vector<std::string> words = options.scenarios;
  if (words.empty()) words.emplace_back(kBuiltInSlots);
  for (const std::string& word : words) {
    if (isSlotWord(word)) {
      for (char c : word) reads.push_back(readSlotScenario(options.directory, c));
    } else {
      reads.push_back(readPathScenario(word));
    }
  }
  // The limit is on the product: 8 scenarios with 5 sweep values and 1000 runs make 40000 battles.
  // It is checked before any game is prepared.
  if (reads.size() * cases * static_cast<std::size_t>(options.runs) > kMostBattles)
    return fillLabText(labtext::kTooManyBattles, {std::to_string(kMostBattles)});
  Study study = emptyStudy(options);
  for (ReadScenario& read : reads) {
    // The first faulty scenario, in the order given, ends the build, so a study from here holds no
    // scenario that failed to decode.
    if (!read.scenario) return read.fault;
    study.scenarios.push_back(labScenario(read.label, read.title, prepareGame(*read.scenario)));
  }
  addCases(study, options);
  return study;
}

namespace {

std::variant<Study, std::string> studyFromRecord(const LabOptions& options) {
  // Checked before the replay, so a starting turn past the cap is refused without replaying the
  // record.
  if (options.fromTurn > options.conditions.turnCap)
    return fillLabText(labtext::kFromPastCap,
                       {std::to_string(options.fromTurn), std::to_string(options.conditions.turnCap)});
  auto found = findMoment(options.fromRecord, options.fromBattle, options.fromTurn, options.directory);
  if (auto* why = std::get_if<std::string>(&found)) return *why;
  RecordedMoment& moment = std::get<RecordedMoment>(found);
  std::string name = moment.scenarioName.empty()
                         ? std::string(report::text::get(labLanguage(), report::text::Id::scenarioOfTheSession))
                         : moment.scenarioName;
  std::string where =
      fillLabText(labtext::Id::recordedMoment, {std::to_string(options.fromBattle), std::to_string(options.fromTurn)});
  Study study = emptyStudy(options);
  study.scenarios.push_back(labScenario(std::filesystem::path(options.fromRecord).filename().string() + where, name,
                                        PreparedGame{std::move(moment.platform), std::move(moment.game)}));
  // This is what makes playTask continue from the recorded state; labScenario leaves it empty.
  study.scenarios.back().from = moment.state;
  addCases(study, options);
  return study;
}

Study emptyStudy(const LabOptions& options) {
  Study study;
  study.runs = options.runs;
  study.firstSeed = options.firstSeed;
  study.swept = options.sweep ? options.sweep->parameter : nullptr;
  return study;
}

LabScenario labScenario(const std::string& label, const std::string& title, PreparedGame prepared) {
  LabScenario scenario{label, title, {}, std::move(prepared), std::nullopt};
  // prepared has been moved from by now, so the game must be reached through the scenario.
  const Game& game = *scenario.prepared.game;
  for (int side : {0, 1}) scenario.navyNames[side] = game.shipdb.nationName[game.battle.sides[side].sideNation];
  return scenario;
}

// Cases run scenario by scenario, with the sweep values in order inside each. Battle numbers are
// derived from this order, so changing it changes which battle a number means.
void addCases(Study& study, const LabOptions& options) {
  for (std::size_t s = 0; s < study.scenarios.size(); ++s) {
    if (!options.sweep) {
      study.cases.push_back({s, std::nullopt, options.conditions});
      continue;
    }
    for (int value : options.sweep->values) {
      // Each case starts from a fresh copy of the common conditions, so one sweep value never
      // carries over into the next.
      StudyCase c{s, value, options.conditions};
      setParameter(c.conditions, *options.sweep->parameter, value);
      study.cases.push_back(c);
    }
  }
}

}  // namespace

std::size_t battleCount(const Study& study) { return study.cases.size() * static_cast<std::size_t>(study.runs); }

// With 100 runs and first seed 1000, battle 250 belongs to case 250 / 100 = 2 and is run 50, so
// its seed is 1050. The seeds start again for each case, so all cases are played with the same
// ones. The task points into the study, which must stay alive and unchanged while the task is in
// use.
BattleTask battleTask(const Study& study, std::size_t battle) {
  const StudyCase& c = study.cases[caseOfBattle(study, battle)];
  const auto run = static_cast<unsigned>(battle % static_cast<std::size_t>(study.runs));
  return {&study.scenarios[c.scenario], &c.conditions, study.firstSeed + run};
}

BattleRecord playTask(const BattleTask& task) {
  if (task.scenario->from) return continueBattle(*task.scenario->from, *task.conditions, task.seed);
  return playBattle(task.scenario->prepared, *task.conditions, task.seed);
}

}  // namespace kestra::lab
