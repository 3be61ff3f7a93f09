// A built-in battle played in English goes as the Japanese one does: the same
// seed and the same clicks give every ship the same fate, turn by turn. Only
// the words differ between the editions, never a rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"

namespace kestra::test {
namespace {

constexpr char kSlot = 'N';
constexpr int kSeedSeconds = 19;
constexpr int kTurnCap = 200;

// Every ship's status, place and heading at the start of each turn.
class TurnWatch : public screen::ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  const Game* game = nullptr;
  std::vector<std::string> turns;

  std::optional<screen::InputEvent> pollEvent() override {
    if (game && game->battle.turn != seenTurn_) {
      seenTurn_ = game->battle.turn;
      if (seenTurn_ > kTurnCap) throw screen::ScriptExhausted{};
      std::string fates = "turn " + std::to_string(seenTurn_) + ":";
      for (const engine::SideState& side : game->battle.sides)
        for (int i = 1; i <= side.shipCount; ++i) {
          const engine::ShipRecord& ship = side.ships[i];
          fates += " " + std::to_string(ship.status) + "/" + std::to_string(ship.x) + "," + std::to_string(ship.y) +
                   "/" + std::to_string(engine::headingNumber(ship.heading));
        }
      turns.push_back(fates);
    }
    return ScriptedPlatform::pollEvent();
  }

 private:
  int seenTurn_ = 0;
};

// The battle as a player who leaves every setting at its default plays it,
// up to "REPLAY ?", which ends the clicks.
std::vector<std::string> playBattle(text::Language language) {
  ScratchDir data;
  const std::string file = std::filesystem::path(storage::slotPath("", storage::slotOfChar(kSlot))).filename();
  std::filesystem::copy_file(std::filesystem::path(KESTRA_BUILT_SCENARIOS) / file, data.path / file);
  TurnWatch platform(screen::LocalTime{0, 0, kSeedSeconds});
  for (shell::Point at : {shell::menuButton(1).centre(), storage::slotButton(storage::slotOfChar(kSlot)).centre()})
    platform.pushClick(at.x, at.y);
  for (auto [x, y] : {std::pair{320, 200},
                      {320, 200},
                      {320, 207},
                      {58, 128},
                      {406, 361},
                      {354, 106},
                      {330, 61},
                      {354, 106},
                      {330, 61}})
    platform.pushClick(x, y);  // fleet lists, computer against computer, display time 0, defaults
  auto game = std::make_unique<Game>(platform);
  game->language = language;
  game->workingDirectory = data.path.string();
  platform.game = game.get();
  try {
    shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {}
  return platform.turns;
}

TEST(EnglishEdition, ABuiltInBattleGivesEveryShipTheSameFateTurnByTurn) {
  const std::vector<std::string> japanese = playBattle(text::Language::Japanese);
  const std::vector<std::string> english = playBattle(text::Language::English);
  ASSERT_GT(japanese.size(), 2u) << "the battle did not get under way";
  EXPECT_EQ(english, japanese);
}

}  // namespace
}  // namespace kestra::test
