/*
 * Plays battles of computer against computer and reduces each to a record of how it ended and what
 * became of the ships. A game is started up once and copied for each battle, so battles share the
 * scenario but not each other's changes; a battle can also be played on from a saved turn start in
 * the engine's workspace. Either way the conditions go in first, exceptions become a halted
 * record, and the ships are read last.
 */
#include "battle_run.hpp"

#include <exception>

#include "battle/engine/battle.hpp"
#include "battle/engine/continuation.hpp"
#include "battle/engine/gunnery.hpp"
#include "lab_language.hpp"
#include "shell/program.hpp"

namespace kestra::lab {

PreparedGame prepareGame(const storage::Scenario& scenario) {
  PreparedGame prepared{std::make_unique<screen::ScriptedPlatform>(), nullptr};
  prepared.game = std::make_unique<Game>(*prepared.platform);
  prepared.game->screen.setNeverShown();
  prepared.game->language = labLanguage();
  // No events are queued on this platform, so running out of script is the normal way out of
  // start-up here, not a failure.
  try {
    shell::startProgram(*prepared.game);  // start-up, then the main menu waits for a click
  } catch (const screen::ScriptExhausted&) {}
  storage::putInMemory(*prepared.game, scenario);
  return prepared;
}

namespace {

// Blue is tested first, so this is meant for a battle that is over: with live ships on both sides
// it would answer BlueWins.
BattleEnd winner(const engine::BattleState& b) {
  bool blueAfloat = b.sides[engine::kBlue].liveCount > 0, redAfloat = b.sides[engine::kRed].liveCount > 0;
  return blueAfloat ? BattleEnd::BlueWins : redAfloat ? BattleEnd::RedWins : BattleEnd::BothSunk;
}

// The battle's turns up to the turn start that finds a side without live
// ships, or to the cap.
BattleEnd fight(Game& game, int turnCap) {
  engine::BattleState& b = game.battle;
  engine::startBattle(game);
  // A winner is named only when playTurn returns false. If the counter reaches the cap first, the
  // battle counts as Unfinished, whatever ships are left.
  while (b.turn < turnCap) {
    if (!engine::playTurn(game)) return winner(b);
    engine::endOfTurnTest(game);
  }
  return BattleEnd::Unfinished;
}

BattleEnd endOf(engine::ContinuationEnd end) {
  switch (end) {
    case engine::ContinuationEnd::BlueWins: return BattleEnd::BlueWins;
    case engine::ContinuationEnd::RedWins: return BattleEnd::RedWins;
    case engine::ContinuationEnd::BothSunk: return BattleEnd::BothSunk;
    case engine::ContinuationEnd::Unfinished: break;
  }
  return BattleEnd::Unfinished;
}

}  // namespace

BattleRecord playBattle(const PreparedGame& prepared, const BattleConditions& conditions, unsigned seed) {
  screen::ScriptedPlatform platform;
  Game game = *prepared.game;
  // The copy still points at the prepared game's platform, which other battles copy too, so it
  // gets one of its own. That one is declared before the game and so outlives it.
  game.platform = &platform;
  // The seed as start-up would have set it: nothing between the main menu
  // and the first turn draws a random number.
  game.random.seed(seed);
  configureBattle(game, conditions);
  BattleRecord record;
  record.seed = seed;
  try {
    record.end = fight(game, conditions.turnCap);
  } catch (const screen::ScriptExhausted&) {
    record.end = BattleEnd::Halted;  // the battle waited for a click: the game halted after an error
    record.failure = "the battle waited for the player";
  } catch (const std::exception& failure) {
    record.end = BattleEnd::Halted;
    record.failure = failure.what();
  }
  // Read after the handlers, so a halted battle also records the turn and the ships it had
  // reached.
  record.endTurn = game.battle.turn;
  keepShips(record, game.battle);
  return record;
}

BattleRecord continueBattle(const engine::TurnStartState& from, const BattleConditions& conditions, unsigned seed) {
  // Made once a thread and used for battle after battle.
  thread_local engine::ContinuationWorkspace workspace;
  // The changes below go into a copy, so the same turn start can be played on again with other
  // conditions or seeds.
  engine::TurnStartState state = from;
  for (int side : {engine::kBlue, engine::kRed}) {
    engine::SideState& navy = state.battle.sides[side];
    const SideConditions& wanted = conditions.sides[side];
    if (wanted.baseHitValue)
      for (int i = 1; i <= navy.shipCount; ++i) navy.gunState[i].baseHitValue = *wanted.baseHitValue;
    for (int i = 0; i < setup::kRuleItemCount; ++i)
      if (wanted.rules[i])
        setup::ruleValue(state.battle.rules[side], static_cast<setup::RuleItem>(i)) = *wanted.rules[i];
  }
  BattleRecord record;
  record.seed = seed;
  try {
    engine::ContinuationResult result = engine::continueBattle(workspace, state, seed, conditions.turnCap);
    record.end = endOf(result.end);
    record.endTurn = result.endTurn;
  } catch (const screen::ScriptExhausted&) {
    record.end = BattleEnd::Halted;
    record.failure = "the battle waited for the player";
    // No result came back from the engine, so the turn is taken from the workspace, where the
    // battle stopped.
    record.endTurn = workspace.battle().turn;
  } catch (const std::exception& failure) {
    record.end = BattleEnd::Halted;
    record.failure = failure.what();
    record.endTurn = workspace.battle().turn;
  }
  keepShips(record, workspace.battle());
  return record;
}

// Appends to the record, so its ship lists must be empty beforehand; ship i then lands at index i
// - 1.
void keepShips(BattleRecord& record, const engine::BattleState& battle) {
  for (int side : {engine::kBlue, engine::kRed}) {
    const engine::SideState& navy = battle.sides[side];
    for (int i = 1; i <= navy.shipCount; ++i) {
      const engine::ShipRecord& s = navy.ships[i];
      ShipOutcome outcome;
      // A ship that is not alive gets the sunk status whatever its own field says. It is leftMap
      // below that lets isSunk tell a ship that sailed away from one lost to gunfire.
      outcome.status = static_cast<std::int8_t>(engine::isAlive(s) ? s.status : engine::kStatusSunk);
      outcome.offMap = !engine::isOnMap(s);
      outcome.leftMap = s.mapState == engine::MapState::Left;
      outcome.entered = engine::hasEntered(s, battle.turn);
      outcome.firepower = static_cast<std::int8_t>(s.firepower);
      outcome.movement = static_cast<std::int8_t>(s.movement);
      outcome.hitsTaken = static_cast<std::uint16_t>(navy.hitsTaken[i]);
      outcome.hitsScored = static_cast<std::uint16_t>(navy.hitsScored[i]);
      record.ships[side].push_back(outcome);
    }
  }
}

}  // namespace kestra::lab
