/*
 * Replays a recorded session without pacing until a given turn of a given battle is about to
 * begin, then hands back that state with a copy of the game. A listener on the game recognises the
 * turn and throws, which leaves the running program from the inside. findMoment turns the other
 * ways out, a normal return, an exhausted script or a diverged replay, into messages.
 */
#include "recorded_moment.hpp"

#include "lab_texts.hpp"

#include "record/replay_session.hpp"
#include "report/battle_log.hpp"
#include "report/scenario_name.hpp"
#include "shell/program.hpp"

namespace kestra::lab {

namespace {

// Thrown by the listener at the moment: not a std::exception, so the game's
// own failure handling never takes it.
struct MomentReached {};

// The report's listener, which also names the scenario, stopping the replay
// at the wanted turn start.
class MomentFinder : public report::BattleLogger {
 public:
  MomentFinder(std::uint32_t seed, int battle, int turn) : BattleLogger(seed), battle_(battle), turn_(turn) {}
  void turnBeginning(const Game& game) override {
    // The turn counter still holds the previous turn here, so turn 5 is caught while battle.turn
    // is 4. battles() already includes the battle under way, so its size is that battle's number
    // counted from 1.
    if (static_cast<int>(battles().size()) == battle_ && game.battle.turn + 1 == turn_) {
      state = engine::turnStartState(game);
      throw MomentReached{};
    }
  }
  engine::TurnStartState state;

 private:
  int battle_, turn_;
};

}  // namespace

std::variant<RecordedMoment, std::string> findMoment(const std::string& recordPath, int battle, int turn,
                                                     const std::string& builtInDirectory) {
  auto opened = record::ReplaySession::open(recordPath);
  if (auto* why = std::get_if<std::string>(&opened)) return *why;
  const record::ReplaySession& session = *std::get<std::unique_ptr<record::ReplaySession>>(opened);
  screen::ScriptedPlatform nothingAfter;
  record::ReplayPlatform platform(session.record(), nothingAfter, {.paced = false, .untilEnd = true});
  MomentFinder finder(session.record().seed, battle, turn);
  auto game = std::make_unique<Game>(platform);
  session.prepare(*game);
  game->screen.setNeverShown();
  game->battle.listener = &finder;
  try {
    shell::startProgram(*game);
    return fillLabText(labtext::kNoSuchTurn, {recordPath, std::to_string(turn), std::to_string(battle)});
  } catch (const MomentReached&) {
  } catch (const screen::ScriptExhausted&) {
    return fillLabText(labtext::kRecordEndsBefore, {recordPath, std::to_string(turn), std::to_string(battle)});
  } catch (const record::ReplayDiverged& diverged) {
    return session.divergence(diverged);
  }
  std::vector<report::ScenarioFile> slotFiles;
  for (const record::SlotFile& file : session.record().files) slotFiles.push_back({file.name, file.bytes});
  report::nameScenarios(finder.battles(), report::builtInScenarioFiles(builtInDirectory), slotFiles);
  RecordedMoment moment{finder.state, finder.battles().back().scenarioName,
                        std::make_unique<screen::ScriptedPlatform>(), nullptr};
  // The copy still points at the platform and listener of this function, which end with it, so
  // both pointers are replaced. The new platform lives on the heap and keeps its address when the
  // moment is moved.
  moment.game = std::make_unique<Game>(*game);
  moment.game->platform = moment.platform.get();
  moment.game->battle.listener = nullptr;
  return moment;
}

}  // namespace kestra::lab
