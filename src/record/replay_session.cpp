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
    session->scratch_.emplace();
    session->directory_ = session->scratch_->path();
  } else if (!std::filesystem::is_directory(directory) || !slotFilesIn(directory).empty()) {
    return "a replay's directory must exist and hold no slot files: " + directory;
  } else {
    session->directory_ = directory;
  }
  std::string failed;
  if (!writeSlotFiles(session->directory_, session->record_.files, failed))
    return "cannot write " + failed + " into " + session->directory_;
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

}  // namespace kestra::record
