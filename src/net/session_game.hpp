#pragma once
// The game of one network session, as both ends play it: the platform that
// plays with the other game, the session's record when one is kept, and the
// check at every turn start. When the session ends, the record is finished
// on the screen as the session left it and the game goes on with the local
// platform alone.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game.hpp"
#include "net/net_platform.hpp"
#include "net/session.hpp"
#include "net/turn_check.hpp"
#include "record/recording_platform.hpp"

namespace kestra::net {

class SessionGame {
 public:
  // record: where the session's record goes (its header already there), or
  // nothing. directory: where the game finds its slot files.
  SessionGame(screen::Platform& local, Joined& joined, Role role, std::ostream* record, const std::string& directory,
              text::Language language);

  Game& game() { return *game_; }
  // The session's recorder, when a record is kept.
  record::RecordingPlatform* recorder() { return recorder_ ? &*recorder_ : nullptr; }
  TurnCheck& turnCheck() { return check_; }
  // Told once the session has ended, with the screen it left and the reason.
  std::function<void(const screen::Surface&, const SessionLost& end)> onEnd;
  // After the game: finishes the record if the session was still on, and
  // says goodbye to the other game with the reason.
  void leave(const std::string& why);

 private:
  screen::Platform& local_;
  Joined& joined_;
  NetPlatform net_;
  std::optional<record::RecordingPlatform> recorder_;
  std::unique_ptr<Game> game_;
  TurnCheck check_;
  bool recordFinished_ = false;
};

}  // namespace kestra::net
