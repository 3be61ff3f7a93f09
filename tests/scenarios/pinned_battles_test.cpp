// Pinned battles: every built-in scenario played from the main menu with a few
// seeds, computer against computer, display time 0, no kill chances, the
// default base hit values and rule parameters, up to "REPLAY ?". What the
// battle ended with is compared with the record in tests/data; any change of
// a rule that alters a battle shows here as a difference.
//
// When a rule is changed on purpose, the test writes the whole new record to
// pinned-battles.actual.txt in its working directory (build/tests): read the
// differences, then copy it over tests/data/pinned-battles.txt in a commit
// that names the rule changed and why.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "battle/engine/ship_table.hpp"
#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"

namespace kestra::test {
namespace {

constexpr char kPinnedSlots[] = "KNJBAOMR";
// Seeds as the seconds of the clock at start-up, with which the game seeds its generator.
constexpr std::array<int, 5> kPinnedSeeds = {0, 7, 19, 33, 52};
constexpr char kRecordName[] = "pinned-battles.txt";
constexpr char kActualName[] = "pinned-battles.actual.txt";
// A battle still going after this many turns is taken for one that never ends.
constexpr int kTurnCap = 300;
// With more than 23 ships a side, each side fills a screen of its own.
constexpr int kSharedScreenShips = 23;

struct RunawayBattle {};

// The scripted platform, stopping a runaway battle whenever the game looks
// for waiting events at a point of its own work.
class WatchedPlatform : public screen::ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  const Game* game = nullptr;
  std::optional<screen::InputEvent> pollEvent() override {
    if (game && game->battle.turn > kTurnCap) throw RunawayBattle{};
    return ScriptedPlatform::pollEvent();
  }
};

// The presses of a player who plays the scenario in the slot and leaves every
// setting of the battle setup at its default, with display time 0.
void pushDefaultBattle(screen::ScriptedPlatform& p, char slot) {
  p.pushClick(300, 190);  // シナリオをプレイする
  const shell::Point at = storage::slotButton(storage::slotOfChar(slot)).centre();
  p.pushClick(at.x, at.y);
  p.pushClick(320, 200);  // past BLUE's fleet list
  p.pushClick(320, 200);  // past RED's fleet list
  p.pushClick(320, 207);  // control mode 0: everything automatic
  p.pushClick(58, 128);   // display time 0
  p.pushClick(406, 361);  // no kill chances
  for (int side = 0; side < 2; ++side) {
    p.pushClick(354, 106);  // the default base hit values
    p.pushClick(330, 61);   // 選択終了 with the default rule parameters
  }
}

const char* sideName(int side) { return side == engine::kBlue ? "BLUE" : "RED"; }

std::string winner(const engine::BattleState& b) {
  bool blue = b.sides[engine::kBlue].liveCount > 0, red = b.sides[engine::kRed].liveCount > 0;
  return blue ? "BLUE wins" : red ? "RED wins" : "both sides lost";
}

// The text colour of the ship's name on the final screen: the status table on
// a shared screen, otherwise the list of both fleets.
int shownColour(const screen::Surface& s, const engine::BattleState& b, int side, int i) {
  if (b.maxShips <= kSharedScreenShips) return s.cell(40 * side + 4, i).colour;
  int half = i / 24;
  return s.cell(40 * side + 20 * half + 4, i - 23 * half).colour;
}

// What the battle ended with: the end turn and the winner, every ship's status
// as the game holds it at "REPLAY ?" and its colour on the final screen, and
// that screen's text.
std::string battleRecord(char slot, int seed) {
  ScratchDir data;
  std::string file = std::string(1, slot) + "-KESTRA.DAT";
  std::filesystem::copy_file(std::filesystem::path(KESTRA_BUILT_SCENARIOS) / file, data.file(file));

  WatchedPlatform platform(screen::LocalTime{0, 0, seed});
  auto game = std::make_unique<Game>(platform);
  game->workingDirectory = data.path.string();
  pushDefaultBattle(platform, slot);
  platform.game = game.get();
  std::ostringstream out;
  out << "battle " << slot << " seed " << seed << ": ";
  try {
    shell::startProgram(*game);
    return out.str() + "the program ended before REPLAY ?\n";
  } catch (const screen::ScriptExhausted&) {
  } catch (const RunawayBattle&) {
    return out.str() + "still going at turn " + std::to_string(kTurnCap) + "\n";
  }
  const screen::Surface& s = game->screen;
  const engine::BattleState& b = game->battle;
  std::smatch turn;
  std::string top = s.textRow(0);
  if (game->shell.halted || !std::regex_search(top, turn, std::regex("全戦闘終了 +TURN +(-?[0-9]+)")))
    return out.str() + "no end of battle; the screen shows:\n" + s.textDump();
  out << "end turn " << turn[1] << ", " << winner(b) << "\n";
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& own = b.sides[side];
    for (int i = 1; i <= own.shipCount; ++i) {
      const engine::ShipRecord& ship = own.ships[i];
      out << "  " << sideName(side) << " " << i << " " << own.shipName[i] << ": status " << ship.status
          << ", shown in colour " << shownColour(s, b, side, i) << "\n";
    }
  }
  out << "  final screen:\n";
  for (int row = 0; row < screen::kTextRows; ++row) {
    std::string line = s.textRow(row);
    if (line.find_first_not_of(' ') != std::string::npos) out << "  | " << line << "\n";
  }
  return out.str();
}

// The record's battles by their first line, after the header's comment lines.
std::map<std::string, std::string> readRecord(const std::filesystem::path& path, std::string& header) {
  std::ifstream in(path);
  std::map<std::string, std::string> battles;
  std::string line, current;
  while (std::getline(in, line)) {
    if (line.rfind("battle ", 0) == 0) {
      current = line.substr(0, line.find(':'));
      battles[current] = line + "\n";
    } else if (!current.empty()) {
      battles[current] += line + "\n";
    } else {
      header += line + "\n";
    }
  }
  return battles;
}

// The lines of two records of one battle that differ, "-" expected, "+" played.
std::string lineDiff(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string le, la, diff;
  while (true) {
    bool moreE = static_cast<bool>(std::getline(e, le)), moreA = static_cast<bool>(std::getline(a, la));
    if (!moreE && !moreA) break;
    if (moreE && moreA && le == la) continue;
    if (moreE) diff += "- " + le + "\n";
    if (moreA) diff += "+ " + la + "\n";
  }
  return diff;
}

TEST(PinnedBattles, EveryBuiltInScenarioEndsAsRecorded) {
  std::string header;
  const auto expected = readRecord(std::filesystem::path(KESTRA_TEST_DATA) / kRecordName, header);
  ASSERT_FALSE(header.empty()) << "no record " << kRecordName << " in " << KESTRA_TEST_DATA;
  std::string whole = header;
  bool allSame = true;
  for (char slot : std::string(kPinnedSlots)) {
    for (int seed : kPinnedSeeds) {
      std::string played = battleRecord(slot, seed);
      whole += played;
      std::string key = played.substr(0, played.find(':'));
      auto pinned = expected.find(key);
      if (pinned == expected.end()) {
        ADD_FAILURE() << key << " is not in the record; it played:\n" << played;
        allSame = false;
      } else if (pinned->second != played) {
        ADD_FAILURE() << key << " ended otherwise than recorded:\n" << lineDiff(pinned->second, played);
        allSame = false;
      }
    }
  }
  if (!allSame) {
    std::ofstream(kActualName) << whole;
    ADD_FAILURE() << "the battles as played now are in " << (std::filesystem::current_path() / kActualName);
  }
}

}  // namespace
}  // namespace kestra::test
