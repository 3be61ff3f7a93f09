#pragma once
// What every replay does first: read the record, put its slot files into a
// directory of their own, and give the game the record's seed and that
// directory; nothing of the player's data directory is used.
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "record/record.hpp"
#include "record/replay_platform.hpp"
#include "record/session_files.hpp"

namespace kestra {
struct Game;
}

namespace kestra::record {

class ReplaySession {
 public:
  // The session, or why the record is refused. The slot files go into
  // directory, which must hold none, or into a scratch directory when empty.
  static std::variant<std::unique_ptr<ReplaySession>, std::string> open(const std::string& recordPath,
                                                                        const std::string& directory = "");

  const Record& record() const { return record_; }
  const std::string& directory() const { return directory_; }
  const std::string& path() const { return path_; }
  // Seeds the game as the session was seeded and points it at the directory.
  void prepare(Game& game) const;
  // "RECORD:LINE: the replay went another way than the session: ..."
  std::string divergence(const ReplayDiverged& diverged) const;
  // "RECORD:LINE: the record is refused: ..."
  std::string refusal(const ImpossibleRecord& impossible) const;

 private:
  ReplaySession() = default;
  std::string path_;
  Record record_;
  std::optional<ScratchDirectory> scratch_;
  std::string directory_;
};

}  // namespace kestra::record
