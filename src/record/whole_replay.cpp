/*
 * Runs a game from a session's record without pacing and sorts the way it ended into an outcome. A
 * replay that met no mismatch on the way still has to pass the comparison of its final screen.
 */
#include "record/whole_replay.hpp"

#include <memory>

#include "game.hpp"
#include "screen/scripted_platform.hpp"

namespace kestra::record {

WholeReplay replayWholeRecord(const ReplaySession& session, const std::function<void(Game&)>& prepare,
                              const std::function<int(Game&)>& play) {
  screen::ScriptedPlatform nothingAfter;
  // With untilEnd the game also receives a closing Quit event. Input calls after the last entry go
  // to nothingAfter.
  ReplayPlatform platform(session.record(), nothingAfter, {.paced = false, .untilEnd = true});
  auto game = std::make_unique<Game>(platform);
  session.prepare(*game);
  prepare(*game);
  try {
    play(*game);
  } catch (const screen::ScriptExhausted&) {
    // A record that ends without the window's closing: its battles are all there.
  } catch (const ReplayDiverged& diverged) {
    return {WholeReplay::Outcome::AnotherWay, session.divergence(diverged)};
  } catch (const ImpossibleRecord& impossible) {
    return {WholeReplay::Outcome::Refused, session.refusal(impossible)};
  }
  // Does nothing when an input call at the record's end has already compared; otherwise the game's
  // last screen is compared now.
  platform.checkEnd(game->screen);
  if (!platform.endMatched())
    return {WholeReplay::Outcome::AnotherWay,
            session.path() + ": the replay did not end on the screen the session ended on"};
  return {};
}

}  // namespace kestra::record
