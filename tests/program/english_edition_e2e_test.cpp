// The English edition from the main menu through every kind of screen: the
// ship viewer's five pages, the catalogue, a battle fought by hand (setup, the
// order panel, the target list, the status table, the end of the battle), the
// file messages of the load and save pickers and every builder screen. A
// driver answers each screen as a player would, recognising it by its English
// texts; at each wait it checks that no Japanese text is left on the screen
// (the one ship name the table does not know excepted). The clicks it gave are
// then played by `kestra-headless --language en`, which must show the same
// screens at the same waits.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "builder/class_choice.hpp"
#include "builder/deployment.hpp"
#include "builder/era_and_fleets.hpp"
#include "builder/fleet_entry.hpp"
#include "builder/nation_grid.hpp"
#include "builder/ship_naming.hpp"
#include "screen/number_text.hpp"
#include "screen/utf8.hpp"
#include "shell/program.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_picker.hpp"
#include "storage/test_scenarios.hpp"
#include "support/harness.hpp"
#include "support/headless_run.hpp"
#include "text/texts.hpp"

namespace kestra::test {
namespace {

using text::Id;
using Click = std::pair<int, int>;

std::string english(Id id) { return std::string(text::get(text::Language::English, id)); }

// A text as it stands in a dump: rows end without their trailing blanks.
std::string trimmed(std::string shown) {
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown;
}

bool shows(const std::string& dump, Id id) { return dump.find(trimmed(english(id))) != std::string::npos; }

Click centreOf(const shell::Rect& box) { return {box.centre().x, box.centre().y}; }

// The battle: BLUE's 三笠 and 富士 heading east, RED's one ship, whose name
// the romanisation does not know, ten columns ahead; RED has no armour and
// durability 1, so it sinks within a few turns.
constexpr const char* kUnknownName = "フッド";
std::string battleFile() {
  auto numbers = [](std::vector<std::string>& lines, const std::array<int, 12>& stored) {
    for (int v : stored) lines.push_back(screen::numberText(v));
  };
  std::vector<std::string> lines = {" 2 ", " 1 ", " 5 ", " 1 ", " 3 "};
  lines.push_back("\x8e\x4f\x8a\x7d");  // 三笠
  numbers(lines, {101, 10, 5, 11, 5, 5, 3, 4, 20, 10, 1, 1});
  lines.push_back("\x95\x78\x8e\x6d");  // 富士
  numbers(lines, {102, 10, 5, 11, 5, 5, 3, 4, 18, 10, 1, 1});
  for (int i = 2; i < 46; ++i) {
    lines.push_back("");
    numbers(lines, {});
  }
  lines.push_back("\x83\x74\x83\x62\x83\x68");  // フッド
  numbers(lines, {101, 1, 0, 0, 0, 0, 2, 1, 30, 10, 1, 3});
  for (int i = 1; i < 46; ++i) {
    lines.push_back("");
    numbers(lines, {});
  }
  return joinLines(lines);
}
constexpr int kBattleSlot = 0;   // "1-KESTRA.DAT"
constexpr int kDamagedSlot = 1;  // "2-KESTRA.DAT"
constexpr int kEmptySlot = 5;
constexpr int kSaveSlot = 8;
constexpr int kBackButton = 35;

// Kana, kanji and the Japanese punctuation; not the half-width middle dot
// "･" nor full-width Latin letters, digits and blanks.
bool isJapaneseScript(char32_t c) {
  return (c >= U'\u3001' && c <= U'\u30ff') || (c >= U'\u4e00' && c <= U'\u9fff') ||
         (c >= U'\uff66' && c <= U'\uff9f') || c == U'（' || c == U'）' || c == U'？';
}

struct Stuck {
  std::string screen;
};

class EnglishPlayer : public screen::ScriptedPlatform {
 public:
  std::vector<std::string> dumps;     // the text grid at each wait
  std::string script;                 // the same session as a headless script
  std::vector<std::string> leftover;  // Japanese text found on a screen
  int viewerPages = 0;
  bool aheadLabelDrawn = false;
  const Game* game = nullptr;

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& s, std::optional<int>) override {
    present(s);
    if (dumps.size() > 5000) throw Stuck{"too many waits:\n" + s.textDump()};
    std::string dump = s.textDump();
    checkNoJapanese(dump);
    const Click c = respond(s, dump);
    script += "text dump" + std::to_string(dumps.size()) + ".txt\nclick " + std::to_string(c.first) + " " +
              std::to_string(c.second) + "\n";
    dumps.push_back(std::move(dump));
    return screen::InputEvent{screen::InputEvent::Kind::LeftPress, c.first, c.second};
  }

 private:
  void checkNoJapanese(std::string dump) {
    for (std::size_t at; (at = dump.find(kUnknownName)) != std::string::npos;)
      dump.replace(at, std::string(kUnknownName).size(), "");
    for (char32_t c : screen::decodeUtf8(dump))
      if (isJapaneseScript(c)) {
        leftover.push_back(dump);
        return;
      }
  }

  Click respond(const screen::Surface& s, const std::string& dump) {
    if (shows(dump, Id::menuPlay) && shows(dump, Id::menuBuild)) return fromMenu();
    if (shows(dump, Id::viewerHeading)) {
      ++viewerPages;
      return {320, 216};
    }
    if (shows(dump, Id::playAgainQuestion)) return centreOf(shell::kQuestionYesNo.no);
    if (shows(dump, Id::loadPickerTitle) && shows(dump, Id::pickerNameQuestion)) return loadPicker();
    if (shows(dump, Id::savePickerTitle) && shows(dump, Id::pickerNameQuestion)) return savePicker();
    if (shows(dump, Id::controlQuestion)) return {320, 192 + 36 * 4 + 15};  // everything by hand
    if (shows(dump, Id::displayTimeNow)) return {28 + 60 * 9 + 20, 128};    // 9: results wait for a click
    if (shows(dump, Id::killChanceQuestion)) return centreOf(shell::kOptionYesNo.yes);
    if (shows(dump, Id::hitTableValues) && shows(dump, Id::isThisRight)) return centreOf(shell::kParameterYesNo.yes);
    if (shows(dump, Id::ruleMaxSpeed)) return {330, 61};                                  // Done
    if (shows(dump, Id::battleOver) && shows(dump, Id::replayQuestion)) return {544, 9};  // NO
    if (shows(dump, Id::stopWarning3) || shows(dump, Id::turnWarning3)) return centreOf(shell::kMovementYesNo.yes);
    if (orderPanel(s)) return order(s);
    if (s.textRow(0).find(trimmed(english(Id::targetQuestion))) != std::string::npos) return target(s);
    if (Click c; building(dump, c)) return c;
    if (dump.find(english(Id::clickLeftButton)) != std::string::npos) return {320, 216};
    throw Stuck{dump};
  }

  Click fromMenu() {
    ++menus_;
    switch (menus_) {
      case 1: return centreOf(shell::menuButton(3));  // the ship database
      case 2: return centreOf(shell::menuButton(4));  // the catalogue
      case 3:
      case 4: return centreOf(shell::menuButton(1));  // play: the battle, then the file messages
      case 5: return centreOf(shell::menuButton(2));  // build
      default: throw screen::ScriptExhausted{};
    }
  }

  Click loadPicker() {
    ++loadQuestions_;
    if (menus_ == 3) return centreOf(storage::slotButton(kBattleSlot));
    if (loadQuestions_ == 2) return centreOf(storage::slotButton(kEmptySlot));
    if (loadQuestions_ == 3) return centreOf(storage::slotButton(kDamagedSlot));
    return centreOf(storage::slotButton(kBackButton));
  }

  // An occupied slot first, for the message, then a free one.
  Click savePicker() { return centreOf(storage::slotButton(++saveQuestions_ == 1 ? kBattleSlot : kSaveSlot)); }

  static bool orderPanel(const screen::Surface& s) {
    return s.at(460, 316) == screen::kDrawingWhite && s.at(461, 317) == screen::kDrawingGrey &&
           s.at(460, 376) == screen::kDrawingWhite && s.at(620, 403) == screen::kDrawingWhite;
  }

  // Stops in turn 1 (which the game asks to confirm), later goes ahead once a
  // turn and stops.
  Click order(const screen::Surface& s) {
    aheadLabelDrawn = aheadLabelDrawn || aheadLabelIsEnglish(s);
    if (game->battle.turn == 1) return {540, 390};
    return movedOnce_.insert(std::to_string(game->battle.turn) + s.textRow(11)).second ? Click{540, 330}
                                                                                       : Click{540, 390};
  }

  // The yellow of the Ahead button is the English word, centred where the
  // Japanese one stood.
  static bool aheadLabelIsEnglish(const screen::Surface& s) {
    screen::Surface reference;
    reference.button(460, 316, 620, 343);
    shell::Point centre{540, 321};
    const std::string label = english(Id::orderAhead);
    reference.scaledText(centre.x - screen::textCells(label) * screen::kCellWidth / 2, centre.y, label, 1, 1,
                         screen::kDrawingYellow);
    for (int y = 317; y < 343; ++y)
      for (int x = 461; x < 620; ++x)
        if ((s.at(x, y) == screen::kDrawingYellow) != (reference.at(x, y) == screen::kDrawingYellow)) return false;
    return countPixels(s, 461, 317, 619, 342, screen::kDrawingYellow) > 0;
  }

  // The first highlighted entry of the enemy list.
  Click target(const screen::Surface& s) {
    const int enemy = s.textRow(0).find('B') != std::string::npos && cellsMatch(s, 28, 0, "B", screen::kTextCyan);
    for (int t = 1; t <= 23; ++t)
      if (s.at(320 * enemy + 15, 18 * t) == screen::kDrawingWhite &&
          s.at(320 * enemy + 16, 18 * t + 1) == screen::kDrawingGrey)
        return {320 * enemy + 80, 18 * t + 9};
    return {420, 9};  // no fire
  }

  // The builder: era 1; BLUE one Japanese ship with own name and ratings by
  // hand; RED a mixed navy of one Russian ship with the database's ratings and names.
  bool building(const std::string& dump, Click& c) {
    const bool blue = builtSide_ == 0;
    if (shows(dump, Id::eraQuestion)) c = centreOf(builder::eraBox(1));
    else if (shows(dump, Id::blueNationQuestion)) c = centreOf(builder::nationBox(1));
    else if (shows(dump, Id::redNationQuestion)) c = centreOf(builder::nationBox(7));
    else if (shows(dump, Id::shipCountQuestion)) c = centreOf(builder::shipCountBox(1));
    else if (shows(dump, Id::sameNationQuestion))  // BLUE of one nation, RED mixed
      c = centreOf(++sameNationQuestions_ == 1 ? shell::kQuestionYesNo.yes : shell::kQuestionYesNo.no);
    else if (shows(dump, Id::shipNationQuestion)) c = centreOf(builder::nationBox(7));
    else if (shows(dump, Id::customRatingsQuestion))
      c = centreOf(blue ? shell::kQuestionYesNo.yes : shell::kQuestionYesNo.no);
    else if (shows(dump, Id::classQuestion)) c = centreOf(builder::classBox(blue ? 16 : 15));
    else if (shows(dump, Id::sisterCountQuestion)) c = centreOf(builder::sisterBox(1));
    else if (shows(dump, Id::entryTurnQuestion)) c = centreOf(builder::entryTurnBox(1));
    else if (shows(dump, Id::ownNamesQuestion)) c = centreOf(blue ? shell::kNamingYesNo.yes : shell::kNamingYesNo.no);
    else if (shows(dump, Id::shipNameQuestion)) c = centreOf(builder::nameBox(1));
    else if (shows(dump, Id::firepowerQuestion)) c = {108, 116 + 18 * 2};
    else if (shows(dump, Id::penetrationQuestion)) c = {184, 135 + 36 * 2};
    else if (shows(dump, Id::durabilityQuestion)) c = {200, 145 + 24 * 2};
    else if (shows(dump, Id::beltQuestion)) c = {184, 135 + 36 * 2};
    else if (shows(dump, Id::deckQuestion)) c = {184, 135 + 36 * 1};
    else if (shows(dump, Id::movementQuestion)) c = {184, 117 + 54 * 2};
    else if (shows(dump, Id::positionQuestion)) {
      const shell::Point at = builder::deploymentCellPoint(16, blue ? 20 : 30);
      c = {at.x, at.y};
    } else if (shows(dump, Id::headingQuestion))
      c = centreOf(builder::headingBox(blue ? engine::Heading::A : engine::Heading::D));
    else if (shows(dump, Id::isThisRight)) {
      c = centreOf(shell::kDeploymentYesNo.yes);
      ++builtSide_;
    } else if (shows(dump, Id::saveQuestion)) c = centreOf(shell::kQuestionYesNo.yes);
    else if (shows(dump, Id::menuQuestion)) c = centreOf(shell::kQuestionYesNo.yes);
    else return false;
    return true;
  }

  int menus_ = 0;
  int loadQuestions_ = 0;
  int saveQuestions_ = 0;
  int builtSide_ = 0;
  int sameNationQuestions_ = 0;
  std::set<std::string> movedOnce_;
};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void prepareData(const ScratchDir& data) {
  std::ofstream(data.path / "1-KESTRA.DAT", std::ios::binary) << battleFile();
  std::ofstream(data.path / "2-KESTRA.DAT", std::ios::binary) << "not a scenario\r\n";
}

TEST(EnglishEdition, EveryScreenSpeaksEnglishInTheWindowGameAndInTheHeadlessDriver) {
  ScratchDir data;
  prepareData(data);
  auto player = std::make_unique<EnglishPlayer>();
  auto game = std::make_unique<Game>(*player);
  game->language = text::Language::English;
  game->workingDirectory = data.path.string();
  player->game = game.get();
  try {
    shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {
  } catch (const Stuck& stuck) {
    FAIL() << "a screen the English player does not know:\n" << stuck.screen;
  }
  ASSERT_FALSE(game->shell.halted);
  for (const std::string& screen : player->leftover) ADD_FAILURE() << "Japanese text left on:\n" << screen;
  EXPECT_EQ(player->viewerPages, 5);
  EXPECT_TRUE(player->aheadLabelDrawn);

  // Every screen's English texts were seen, and the romanised names.
  std::string all;
  for (const std::string& d : player->dumps) all += d;
  const Id seen[] = {
      Id::titleSubtitle,
      Id::menuPlay,
      Id::menuDatabase,
      Id::menuCatalogue,
      Id::viewerHeading,
      Id::nation1,
      Id::catalogueHeading,
      Id::catalogueK,
      Id::catalogueKSides,
      Id::catalogueRSides,
      Id::loadPickerTitle,
      Id::fleetListHeading,
      Id::controlQuestion,
      Id::controlColumns,
      Id::controlMode4,
      Id::killChanceNote,
      Id::hitTableValues,
      Id::hitTableChances,
      Id::hitTableJapan,
      Id::hitTableOthers,
      Id::baseHitValueIs,
      Id::ruleConcentrationMod,
      Id::ruleClosestRange,
      Id::ruleSalvoLimit,
      Id::ruleConcentration,
      Id::orderQuestion,
      Id::movementLeft,
      Id::headingNow,
      Id::movingBlueFleet,
      Id::stopWarning1,
      Id::stopWarning2,
      Id::gunneryHeading,
      Id::gunneryPhase,
      Id::targetQuestion,
      Id::holdFire,
      Id::statusHeading,
      Id::battleOver,
      Id::playAgainQuestion,
      Id::errorNoScenario,
      Id::errorScenarioDamaged,
      Id::eraQuestion,
      Id::navy1,
      Id::navy7,
      Id::blueNavy,
      Id::totalShips,
      Id::firepowerHint,
      Id::firepowerHintNote,
      Id::ratingsShipOf,
      Id::penetrationQuestion,
      Id::durabilityQuestion,
      Id::beltQuestion,
      Id::deckQuestion,
      Id::movementQuestion,
      Id::positionLabel,
      Id::shipNationQuestion,
      Id::savePickerTitle,
      Id::errorScenarioExists,
      Id::menuQuestion,
  };
  for (Id id : seen) EXPECT_NE(all.find(trimmed(english(id))), std::string::npos) << english(id);
  for (const char* name : {"MIKASA", "FUJI", kUnknownName, "TSEZAREVITCH"})
    EXPECT_NE(all.find(name), std::string::npos) << name;
  // The English builder saved the romanised name, which both editions read.
  EXPECT_NE(readFile(data.path / "9-KESTRA.DAT").find("\r\nMIKASA\r\n"), std::string::npos);

  // The same clicks played by the headless driver show the same screens.
  ScratchDir run, headlessData;
  prepareData(headlessData);
  ASSERT_EQ(runHeadless(run.path, player->script, "--language en --dir '" + headlessData.path.string() + "'"), 0)
      << readFile(run.path / "err.log");
  for (std::size_t i = 0; i < player->dumps.size(); ++i)
    ASSERT_EQ(readFile(run.path / ("dump" + std::to_string(i) + ".txt")), player->dumps[i]) << "wait " << i;
}

}  // namespace
}  // namespace kestra::test
