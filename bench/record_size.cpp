// Record size of a whole Jutland battle played by hand: slot J, every
// movement and every target ordered by the player (control mode 4), display
// time 0. The player is a driver that reads each screen and answers it: every
// leader goes forward (YES when the game asks to confirm), every ship fires
// at the first enemy offered. Prints the record's size, lines and events;
// `kestra-record-size FILE` also writes the record to FILE (for the report's
// win-chance benchmark).
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "game.hpp"
#include "record/recording_platform.hpp"
#include "record/session_files.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "storage/builtin_scenarios.hpp"

using namespace kestra;

namespace {

constexpr int kSlotJ = 18;
constexpr int kAllByHand = 4;
constexpr long kEventLimit = 200000;  // a battle still going after this many clicks is stuck

struct Stuck {
  std::string screen;
};

bool rowHas(const screen::Surface& s, int row, const char* text) {
  return s.textRow(row).find(text) != std::string::npos;
}

class HandPlayer : public screen::ScriptedPlatform {
 public:
  std::optional<screen::InputEvent> waitEvent(const screen::Surface& s, std::optional<int>) override {
    if (++events_ > kEventLimit || done_) throw screen::ScriptExhausted{};
    auto [x, y] = answer(s);
    return screen::InputEvent{screen::InputEvent::Kind::LeftPress, x, y};
  }
  long events() const { return events_; }

 private:
  std::pair<int, int> answer(const screen::Surface& s) {
    if (rowHas(s, 0, "全戦闘終了") && rowHas(s, 0, "REPLAY ?")) {
      done_ = true;
      return {544, 9};  // NO
    }
    if (rowHas(s, 10, "シナリオをプレイする") && rowHas(s, 13, "シナリオを作る")) return {320, 188};
    if (rowHas(s, 6, "シナリオ名は ?")) return {48 * (kSlotJ % 9) + 142, 46 * (kSlotJ / 9) + 184};
    if (rowHas(s, 0, "所属艦隊 艦名")) return {320, 216};  // a fleet list until a click
    if (rowHas(s, 2, "操作はどれにしますか ?")) return {320, 192 + 36 * kAllByHand + 15};
    if (rowHas(s, 11, "現在 ")) return {50, 128};  // display time 0
    if (rowHas(s, 14, "撃破可能性も表示しますか ?")) return {406, 361};
    if (rowHas(s, 5, "よろしいですか ?") && rowHas(s, 2, "基本命中値 は ")) return {354, 106};
    if (rowHas(s, 7, "基本命中値 は ")) return {330, 61};  // 選択終了
    if (rowHas(s, 19, "それでも回頭しますか ?") || rowHas(s, 19, "それでも停止しますか ?")) return {474, 391};
    if (s.at(460, 316) == 15 && s.at(461, 317) == 1 && s.at(460, 376) == 15) return {540, 330};  // 前進
    if (rowHas(s, 0, "番艦の目標は ?")) return target(s);
    throw Stuck{s.textDump()};
  }

  // The first enemy in reach: its entry is highlighted as a button.
  std::pair<int, int> target(const screen::Surface& s) {
    int enemy = s.cell(28, 0).ch == U'B' ? 1 : 0;  // the side letter of the ship now choosing
    for (int column = 0; column < 2; ++column)
      for (int t = 1; t <= 23; ++t) {
        int x = 320 * enemy + 160 * column;
        if (s.at(x + 15, 18 * t) == 15 && s.at(x + 16, 18 * t + 1) == 1) return {x + 80, 18 * t + 9};
      }
    throw Stuck{"no enemy in reach:\n" + s.textDump()};
  }

  long events_ = 0;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  record::ScratchDirectory data;
  storage::copyMissingBuiltinScenarios(KESTRA_SOURCE_DIR "/scenarios", data.path());
  HandPlayer player;
  std::ostringstream out;
  out << record::recordHeader(1, record::slotFilesIn(data.path()));
  size_t headerBytes = out.str().size();
  record::RecordingPlatform recorder(player, out, text::Language::Japanese);
  auto game = std::make_unique<Game>(recorder);
  game->seed = 1;
  game->workingDirectory = data.path();
  try {
    shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {
  } catch (const Stuck& stuck) {
    std::fprintf(stderr, "record-size: a screen the player does not know:\n%s", stuck.screen.c_str());
    return 1;
  }
  recorder.finish(game->screen.textDump());
  std::string text = out.str();
  long lines = 0;
  for (char c : text) lines += c == '\n';
  if (argc > 1 && !(std::ofstream(argv[1], std::ios::binary) << text)) {
    std::fprintf(stderr, "record-size: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("Jutland by hand (slot J, control mode 4, display time 0): %ld clicks\n", player.events());
  std::printf("record: %zu bytes, %ld lines; header with the 8 slot files %zu bytes, the session %zu bytes\n",
              text.size(), lines, headerBytes, text.size() - headerBytes);
  return 0;
}
