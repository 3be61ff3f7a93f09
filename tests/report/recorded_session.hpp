#pragma once
// A session played from start-up on a scripted player, recorded as the
// window game records it, and the report kestra-report writes of it.
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game.hpp"
#include "record/recording_platform.hpp"
#include "record/session_files.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"
#include "storage/scratch_dir.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"

namespace kestra::test {

// From the main menu into the first turn of the battle of a slot: the load
// picker, the fleet lists, control mode 0, display time 0, no kill chances,
// each side's hit table and rule parameters left as they are.
inline std::vector<std::pair<int, int>> clicksIntoBattle(char slot) {
  shell::Point slotCentre = storage::slotButton(storage::slotOfChar(slot)).centre();
  return {{300, 190}, {slotCentre.x, slotCentre.y},
          {320, 200}, {320, 200},
          {320, 207}, {50, 128},
          {406, 361}, {354, 106},
          {330, 61},  {354, 106},
          {330, 61}};
}

// A player who closes the window when the battle reaches a turn, leaving the
// rest to the computer: the battle never reaches its end.
class QuitsAtTurn : public screen::ScriptedPlatform {
 public:
  explicit QuitsAtTurn(int turn) : turn_(turn) {}
  const Game* game = nullptr;
  std::optional<screen::InputEvent> pollEvent() override {
    if (game && game->battle.turn >= turn_) return screen::InputEvent{screen::InputEvent::Kind::Quit};
    return ScriptedPlatform::pollEvent();
  }

 private:
  int turn_;
};

// kestra-report RECORD --out DIR ARGUMENTS: its exit status.
inline int report(const std::string& record, const std::string& outDir, const std::string& arguments) {
  std::string command = "'" KESTRA_REPORT "' '" + record + "' --out '" + outDir + "' " + arguments + " > /dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Plays the session in a data directory holding the built-in scenarios,
// records it, and runs kestra-report on the record into `out` with the
// arguments (by default no win chances, which take long); `started` is given
// the game before it starts. The report's exit status.
inline int recordAndReport(screen::Platform& player, std::uint32_t seed, const ScratchDir& data, const ScratchDir& out,
                           const std::function<void(Game&)>& started = {},
                           const std::string& arguments = "--continuations 0 --language en",
                           text::Language language = text::Language::Japanese) {
  EXPECT_EQ(storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", data.path.string()).added, 8);
  std::ostringstream text;
  text << record::recordHeader(seed, record::slotFilesIn(data.path.string()), language);
  record::RecordingPlatform recorder(player, text, language);
  auto game = std::make_unique<Game>(recorder);
  game->seed = seed;
  game->language = language;
  game->workingDirectory = data.path.string();
  if (started) started(*game);
  try {
    shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {}
  recorder.finish(game->screen.textDump());
  data.write("session.record", text.str());
  return report(data.file("session.record").string(), out.path.string(), arguments);
}

inline std::vector<std::string> splitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) fields.push_back(std::exchange(field, ""));
    else field += c;
  }
  fields.push_back(field);
  return fields;
}

}  // namespace kestra::test
