/*
 * Wires one session together: the game's waits pass through the recorder, when there is one, to
 * the network platform, and its turn starts go to the turn check. When the session ends, the
 * record is finished before the game is handed the local platform. recordFinished_ then keeps
 * leave from finishing it a second time.
 */
#include "net/session_game.hpp"

namespace kestra::net {

SessionGame::SessionGame(screen::Platform& local, Joined& joined, Role role, std::ostream* record,
                         const std::string& directory, text::Language language)
    : local_(local), joined_(joined), net_(local, *joined.peer, role), check_(net_) {
  if (record) recorder_.emplace(net_, *record, language);
  game_ = std::make_unique<Game>(recorder_ ? static_cast<screen::Platform&>(*recorder_) : net_);
  game_->seed = joined.start.seed;
  // Both ends play in one language: the turn start checks compare the screens' texts.
  game_->language = language;
  net_.language = language;
  game_->workingDirectory = directory;
  game_->battle.listener = &check_;
  net_.onSessionEnd = [this](const screen::Surface& surface, const SessionLost& end) {
    if (recorder_) recorder_->finish(surface.textDump());
    recordFinished_ = true;
    // Later waits go straight to the local player, past both the recorder and the network.
    game_->platform = &local_;
    if (onEnd) onEnd(surface, end);
  };
}

void SessionGame::leave(const std::string& why) {
  if (recorder_ && !recordFinished_) recorder_->finish(game_->screen.textDump());
  recordFinished_ = true;
  joined_.peer->leave(why);
}

}  // namespace kestra::net
