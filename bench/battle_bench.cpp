// Battle speed headless at display time 0, 46 ships against 46, both sides
// steered and fired by the computer: the movement phase alone (turns per
// second) and whole battles (turns per second, milliseconds per battle), on a
// surface as the game shows it and on one never shown; the longest battle
// work between two looks for events; and with the session recorder between
// the game and its platform, as the window game plays.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "analysis/win_chance_watch.hpp"
#include "battle/engine/battle.hpp"
#include "battle/engine/gunnery.hpp"
#include "battle/engine/turn_sequence.hpp"
#include "battle/setup/setup_screens.hpp"
#include "game.hpp"
#include "record/recording_platform.hpp"
#include "screen/scripted_platform.hpp"
#include "shipdb/tables.hpp"

using namespace kestra;
using Clock = std::chrono::steady_clock;

namespace {

// Two navies of 46 ships in eight fleets each, in columns facing each other
// across the map: BLUE heading east from the west, RED heading west from the east.
void setUp(Game& game, unsigned seed) {
  shipdb::fillNationNames(game);
  game.shell.displayTime = 0;
  game.battle.era = 4;
  game.random.seed(seed);
  for (int side = 0; side < 2; ++side) {
    engine::SideState& navy = game.battle.sides[side];
    navy.scenarioShipCount = 46;
    navy.sideNation = side == 0 ? 1 : 2;
    for (int i = 1; i <= 46; ++i) {
      engine::ShipRecord& s = navy.ships[i];
      int fleet = (i - 1) / 6 + 1, position = (i - 1) % 6 + 1;
      s = {};
      s.fleetCode = fleet * 100 + position;
      s.firepower = 5;
      s.penetration = 3;
      s.durability = 5;
      s.beltArmour = 3;
      s.deckArmour = 2;
      s.movement = 3 + fleet % 2;
      s.heading = side == 0 ? engine::Heading::D : engine::Heading::A;
      int row = 2 + 3 * (fleet - 1) + (position > 3 ? 1 : 0);
      int column = side == 0 ? 16 - 2 * ((position - 1) % 3) : 62 + 2 * ((position - 1) % 3);
      s.y = row;
      s.x = column + ((column + row) % 2 == 0 ? 1 : 0);  // a cell has x + y odd
      s.entryTurn = 1;
      s.nation = navy.sideNation;
      navy.shipName[i] = "SHIP";
    }
  }
  engine::takeStartSnapshot(game);
  game.battle.controlMode = engine::kComputerPlaysBoth;
  for (int side = 0; side < 2; ++side) {
    game.battle.rules[side] = setup::defaultRules(game, side);
    for (int i = 1; i <= 46; ++i) game.battle.sides[side].gunState[i].baseHitValue = 7;
  }
}

// Whole battles to their end; NO at "REPLAY ?". A surface never shown is how
// the what-if laboratory plays.
// One whole battle from the seed; its time in seconds and the turn it ended at.
// With a recorder, the session recorder stands between the game and its platform.
std::pair<double, int> oneBattle(unsigned seed, bool shown, std::ostringstream* record) {
  screen::ScriptedPlatform platform;
  std::optional<record::RecordingPlatform> recorder;
  if (record) recorder.emplace(platform, *record, text::Language::Japanese);
  auto game = std::make_unique<Game>(recorder ? static_cast<screen::Platform&>(*recorder) : platform);
  if (!shown) game->screen.setNeverShown();
  setUp(*game, seed);
  auto start = Clock::now();
  engine::startBattle(*game);
  while (engine::playTurn(*game)) engine::endOfTurnTest(*game);
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  if (recorder) recorder->finish(game->screen.textDump());
  return {took, game->battle.turn};
}

void wholeBattles(const char* what, bool shown) {
  constexpr int kBattles = 50;
  long totalTurns = 0;
  double totalSeconds = 0;
  for (unsigned seed = 0; seed < kBattles; ++seed) {
    auto [seconds, turns] = oneBattle(seed, shown, nullptr);
    totalSeconds += seconds;
    totalTurns += turns;
  }
  std::printf("%s: %d battles, %.1f turns each, %.0f turns/s, %.3f ms a battle\n", what, kBattles,
              static_cast<double>(totalTurns) / kBattles, static_cast<double>(totalTurns) / totalSeconds,
              1000 * totalSeconds / kBattles);
}

// The same battles with and without the session recorder, each seed played
// both ways in turn so that a busy machine slows both alike.
void recordingOverhead() {
  constexpr int kBattles = 50, kRounds = 3;
  double plain = 0, recorded = 0;
  long recordBytes = 0;
  for (int round = 0; round < kRounds; ++round)
    for (unsigned seed = 0; seed < kBattles; ++seed) {
      plain += oneBattle(seed, false, nullptr).first;
      std::ostringstream record;
      recorded += oneBattle(seed, false, &record).first;
      recordBytes += static_cast<long>(record.tellp());
    }
  int played = kBattles * kRounds;
  std::printf(
      "recording, on a surface never shown: %.3f ms a battle without, %.3f ms with the recorder (%+.1f %%), "
      "%ld record bytes a battle\n",
      1000 * plain / played, 1000 * recorded / played, 100 * (recorded - plain) / plain, recordBytes / played);
}

}  // namespace

// The longest stretch of battle work between two looks for events: the
// window can only take a close, F1 or Escape at those looks.
void longestWorkBetweenPolls() {
  constexpr int kBattles = 10;
  double longest = 0;
  for (unsigned seed = 0; seed < kBattles; ++seed) {
    screen::ScriptedPlatform platform;
    auto game = std::make_unique<Game>(platform);
    setUp(*game, seed);
    auto last = Clock::now();
    platform.onPoll = [&] {
      auto now = Clock::now();
      longest = std::max(longest, std::chrono::duration<double>(now - last).count());
      last = now;
    };
    engine::startBattle(*game);
    while (engine::playTurn(*game)) engine::endOfTurnTest(*game);
  }
  std::printf("longest battle work between two looks for events, 46 against 46: %.2f ms in %d battles\n",
              1000 * longest, kBattles);
}

// The longest turn start of shown battles (as the window plays them), with the
// background win chances listening and without: the turn start must not wait
// for them.
void longestTurnStart() {
  constexpr int kBattles = 10;
  for (bool watched : {false, true}) {
    double longest = 0;
    long turns = 0;
    for (unsigned seed = 0; seed < kBattles; ++seed) {
      screen::ScriptedPlatform platform;
      auto game = std::make_unique<Game>(platform);
      analysis::WinChanceWatch watch;
      setUp(*game, seed);
      if (watched) game->battle.listener = &watch;
      engine::startBattle(*game);
      for (;;) {
        auto start = Clock::now();
        bool goesOn = engine::turnStart(*game);
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        ++turns;
        if (!goesOn) break;
        engine::runMovementPhase(*game);
        engine::endOfMovementPhase(*game);
        engine::runGunneryPhase(*game);
        engine::endOfTurnTest(*game);
      }
      game->battle.listener = nullptr;
    }
    std::printf("longest turn start of a shown battle, 46 against 46, %s the win chances: %.3f ms in %ld turns\n",
                watched ? "with" : "without", 1000 * longest, turns);
  }
}

int main(int argc, char** argv) {
  // --never-shown N: only N whole battles on a surface never shown, for a
  // profiler or an instruction counter (callgrind) to measure.
  if (argc == 3 && std::string(argv[1]) == "--never-shown") {
    int battles = std::atoi(argv[2]);
    for (int seed = 0; seed < battles; ++seed) oneBattle(static_cast<unsigned>(seed), false, nullptr);
    return 0;
  }
  // The movement phase alone, turn after turn.
  {
    screen::ScriptedPlatform platform;
    auto game = std::make_unique<Game>(platform);
    setUp(*game, 1);
    engine::startBattle(*game);
    constexpr int kTurns = 2000;
    auto start = Clock::now();
    int turns = 0;
    for (; turns < kTurns && engine::turnStart(*game); ++turns) {
      engine::runMovementPhase(*game);
      engine::endOfMovementPhase(*game);
      if (turns % 10 == 9) {  // the fleets have sailed off: bring them back to their start
        engine::restoreStartState(*game);
        engine::startBattle(*game);
      }
    }
    std::chrono::duration<double> took = Clock::now() - start;
    std::printf("movement phase, 46 against 46: %d turns in %.3f s, %.0f turns/s\n", turns, took.count(),
                turns / took.count());
  }
  wholeBattles("whole battles, 46 against 46", true);
  wholeBattles("whole battles on a surface never shown, 46 against 46", false);
  longestWorkBetweenPolls();
  longestTurnStart();
  recordingOverhead();
  return 0;
}
