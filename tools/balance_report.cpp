// kestra-balance [--runs N] [--turns CAP] [--dir DIR] [SLOTS]
// Plays built-in scenarios computer against computer, N times each with the
// random seeds 0..N-1 (the game seeds itself with the clock's seconds, 0..59),
// and prints a table: BLUE and RED wins, the turn at which the battle ends
// (the turn counter "全戦闘終了" shows) and the ships each side lost. Every
// run is set up as a player who leaves the setup screens alone would have it:
// control mode 0 (everything automatic), display time 0, no kill chances, the
// default base hit values and rule parameters. A battle still going after CAP
// turns is stopped and counted as unfinished.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/battle.hpp"
#include "battle/engine/gunnery.hpp"
#include "battle/setup/setup_screens.hpp"
#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/scenario_file.hpp"
#include "storage/slot_files.hpp"

using namespace kestra;

namespace {

struct Outcome {
  enum class End { BlueWins, RedWins, BothLost, Unfinished, Halted } end = End::Unfinished;
  int turn = 0;              // the turn counter when the battle ended
  int sunk[2] = {0, 0};      // ships sunk, by side
  int leftMap[2] = {0, 0};   // ships that sailed off the map, out of the battle
};

// The game as it stands at the main menu after start-up, with the scenario in
// memory and battle setup done the way the defaults have it.
std::unique_ptr<Game> preparedBattle(screen::ScriptedPlatform& platform, const storage::Scenario& scenario,
                                     unsigned seed) {
  auto game = std::make_unique<Game>(platform);
  try {
    shell::startProgram(*game);  // start-up fills, then the main menu waits
  } catch (const screen::ScriptExhausted&) {
  }
  storage::putInMemory(*game, scenario);
  game->random.seed(seed);
  game->shell.displayTime = 0;
  game->battle.controlMode = 0;
  game->battle.showKillChance = false;
  engine::takeStartSnapshot(*game);
  for (int side : {engine::kBlue, engine::kRed}) {
    engine::SideState& s = game->battle.sides[side];
    for (int i = 1; i <= engine::kMaxShips; ++i)
      if (s.ships[i].firepower > 0)
        s.gunState[i].baseHitValue = setup::defaultBaseHitValue(s.ships[i].nation, game->battle.era);
    game->battle.rules[side] = setup::defaultRules(*game, side);
  }
  return game;
}

// The battle's turns, stopped at the cap; the end of a battle is taken from
// the turn start's end test, before the status table and "REPLAY ?" (which
// would put the ships back to their start).
Outcome playOnce(const storage::Scenario& scenario, unsigned seed, int turnCap) {
  screen::ScriptedPlatform platform;
  std::unique_ptr<Game> game = preparedBattle(platform, scenario, seed);
  engine::BattleState& b = game->battle;
  Outcome outcome;
  try {
    engine::startBattle(*game);
    bool over = false;
    while (b.turn < turnCap) {
      if (!engine::playTurn(*game)) {
        over = true;
        break;
      }
      engine::endOfTurnTest(*game);
    }
    outcome.turn = b.turn;
    if (over) {
      bool blueAfloat = b.sides[engine::kBlue].liveCount > 0, redAfloat = b.sides[engine::kRed].liveCount > 0;
      outcome.end = blueAfloat ? Outcome::End::BlueWins
                    : redAfloat ? Outcome::End::RedWins
                                : Outcome::End::BothLost;
    }
  } catch (const screen::ScriptExhausted&) {
    // The battle waited for a click, or the game halted after an error.
    outcome.end = Outcome::End::Halted;
    outcome.turn = b.turn;
  } catch (const std::exception& failure) {
    std::cerr << "seed " << seed << ": " << failure.what() << "\n";
    outcome.end = Outcome::End::Halted;
    outcome.turn = b.turn;
  }
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& s = b.sides[side];
    for (int i = 1; i <= s.shipCount; ++i) {
      if (s.ships[i].mapState == engine::MapState::Left) ++outcome.leftMap[side];
      else if (!engine::isAlive(s.ships[i])) ++outcome.sunk[side];
    }
  }
  return outcome;
}

struct Summary {
  int runs = 0;
  int count[5] = {0, 0, 0, 0, 0};  // by Outcome::End
  int ended = 0;                   // battles that reached their end
  int firstTurn = 0, lastTurn = 0;
  double turnSum = 0;
  double sunk[2] = {0, 0}, leftMap[2] = {0, 0};
  void add(const Outcome& o) {
    ++runs;
    ++count[static_cast<int>(o.end)];
    for (int side : {0, 1}) {
      sunk[side] += o.sunk[side];
      leftMap[side] += o.leftMap[side];
    }
    if (o.end == Outcome::End::Unfinished || o.end == Outcome::End::Halted) return;
    firstTurn = ended == 0 ? o.turn : std::min(firstTurn, o.turn);
    lastTurn = std::max(lastTurn, o.turn);
    turnSum += o.turn;
    ++ended;
  }
};

std::optional<storage::Scenario> readScenario(const std::string& dir, char slot) {
  int index = slot <= '9' ? slot - '1' : slot - 'A' + 9;
  storage::SlotRead read = storage::readSlot(dir, index);
  if (read.error != 0) return std::nullopt;
  return storage::decodeScenario(read.bytes);
}

int usage() {
  std::cerr << "usage: kestra-balance [--runs N] [--turns CAP] [--dir DIR] [SLOTS]\n"
               "  SLOTS: the scenario letters to play, by default KNJBAOMR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 100, turnCap = 200;
  std::string dir = KESTRA_SCENARIO_DIR, slots = "KNJBAOMR";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    try {
      if (arg == "--runs" && i + 1 < argc) runs = std::stoi(argv[++i]);
      else if (arg == "--turns" && i + 1 < argc) turnCap = std::stoi(argv[++i]);
      else if (arg == "--dir" && i + 1 < argc) dir = argv[++i];
      else if (!arg.empty() && arg[0] != '-') slots = arg;
      else return usage();
    } catch (const std::exception&) {
      return usage();
    }
  }
  if (runs < 1 || turnCap < 1) return usage();

  std::printf("%d runs a scenario (seeds 0..%d), control mode 0, display time 0, default parameters, "
              "turn cap %d\n\n", runs, runs - 1, turnCap);
  std::printf("| slot | BLUE wins | RED wins | both lost | unfinished | halted | end turn mean | "
              "end turn range | BLUE sunk | RED sunk | BLUE off map | RED off map |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  int failures = 0;
  for (char slot : slots) {
    std::optional<storage::Scenario> scenario = readScenario(dir, slot);
    if (!scenario) {
      std::cerr << "kestra-balance: no readable scenario " << slot << " in " << dir << "\n";
      ++failures;
      continue;
    }
    Summary sum;
    for (int seed = 0; seed < runs; ++seed) sum.add(playOnce(*scenario, static_cast<unsigned>(seed), turnCap));
    std::printf("| %c | %d | %d | %d | %d | %d | %.1f | %d-%d | %.2f | %.2f | %.2f | %.2f |\n", slot, sum.count[0],
                sum.count[1], sum.count[2], sum.count[3], sum.count[4], sum.ended ? sum.turnSum / sum.ended : 0.0,
                sum.firstTurn, sum.lastTurn, sum.sunk[0] / runs, sum.sunk[1] / runs, sum.leftMap[0] / runs,
                sum.leftMap[1] / runs);
    failures += sum.count[4];
  }
  std::printf("\nThe end turn is the turn counter shown with \"全戦闘終了\": one more than the last turn "
              "played.\n");
  return failures ? 1 : 0;
}
