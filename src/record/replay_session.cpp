/*
 * Turns a record on disk into a session that a game can be started from. Opening it loads the
 * record, settles which directory to use and writes the slot files there; prepare then hands seed,
 * language and directory to the game. The two message builders put the record's path and line
 * before what the replay platform threw.
 */
#include "record/replay_session.hpp"

#include <filesystem>

#include "game.hpp"
#include "record/record_file.hpp"

namespace kestra::record {

std::variant<std::unique_ptr<ReplaySession>, std::string> ReplaySession::open(const std::string& recordPath,
                                                                              const std::string& directory) {
  auto loaded = loadRecord(recordPath);
  if (auto* why = std::get_if<std::string>(&loaded)) return *why;
  std::unique_ptr<ReplaySession> session(new ReplaySession);
  session->path_ = recordPath;
  session->record_ = std::get<Record>(std::move(loaded));
  if (directory.empty()) {
    // The session owns the scratch directory, so the session must outlive the game that works in
    // it. When writing the slot files fails below, returning the message destroys the session and
    // the directory with it.
    session->scratch_.emplace();
    session->directory_ = session->scratch_->path();
  } else if (std::error_code ec; !std::filesystem::is_directory(directory, ec) || !holdsNoSlotName(directory)) {
    return "a replay's directory must exist and hold nothing under a slot file's name: " + directory;
  } else {
    session->directory_ = directory;
  }
  std::string failed;
  // After a failure in a directory the caller gave, slot files already written stay there.
  if (!writeSlotFiles(session->directory_, session->record_.files, failed))
    return "cannot write " + failed + " in " + session->directory_;
  return session;
}

void ReplaySession::prepare(Game& game) const {
  game.seed = record_.seed;
  game.language = record_.language;
  game.workingDirectory = directory_;
}

std::string ReplaySession::divergence(const ReplayDiverged& diverged) const {
  return path_ + ":" + std::to_string(diverged.line) +
         ": the replay went another way than the session: " + diverged.message;
}

std::string ReplaySession::refusal(const ImpossibleRecord& impossible) const {
  return path_ + ":" + std::to_string(impossible.line) + ": the record is refused: " + impossible.message;
}

}  // namespace kestra::record
