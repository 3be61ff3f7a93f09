// kestra-monkey [--seed N] [--events N] [--max-turns N] [--dir DIR] [--language en|ja]
// Feeds the whole game long random runs of presses and keys from start-up and
// checks that it never halts and that its stack stays bounded. The run stops
// once its battles have played --max-turns turns in all (the watchdog).
// Exit status 0 when the run is clean, 1 when the game halted or its stack
// grew, 4 when the watchdog stopped the run.
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/control.hpp"
#include "shell/program.hpp"
#include "text/texts.hpp"
#include "turn_watchdog.hpp"

namespace fs = std::filesystem;
using namespace kestra;

namespace {

// Hands out one random event each time the game waits, and watches the stack.
class MonkeyPlatform : public screen::ScriptedPlatform {
 public:
  MonkeyPlatform(unsigned seed, long events)
      : ScriptedPlatform(screen::LocalTime{0, 0, static_cast<int>(seed % 60)}), random_(seed), eventsLeft_(events) {}

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeout) override {
    auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (base_ == 0) base_ = depth;
    if (base_ > depth && base_ - depth > deepest_) deepest_ = base_ - depth;
    if (eventsLeft_-- <= 0) throw screen::ScriptExhausted();
    const std::string shown = surface.textDump();
    for (Screen& screen : screens)
      if (shown.find(text::get(language, screen.marker)) != std::string::npos) ++screen.waits;
    int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 92)
      pushClick(std::uniform_int_distribution<int>(0, 639)(random_),
                std::uniform_int_distribution<int>(0, 431)(random_));
    else if (roll < 96) pushKey(screen::Key::F1);
    else pushKey(screen::Key::Character, U'a' + static_cast<char32_t>(roll % 26));
    return ScriptedPlatform::waitEvent(surface, timeout);
  }

  std::uintptr_t deepestStack() const { return deepest_; }
  long eventsLeft() const { return eventsLeft_; }

  // Screens the run reached, told by a text each of them shows.
  struct Screen {
    const char* name;
    text::Id marker;
    long waits = 0;
  };
  std::vector<Screen> screens = {
      {"ship data viewer", text::Id::viewerHeading},
      {"scenario catalogue", text::Id::catalogueHeading},
      {"builder: era", text::Id::eraQuestion},
      {"builder: class", text::Id::classQuestion},
      {"builder: deployment", text::Id::positionQuestion},
      {"builder: save question", text::Id::saveQuestion},
      {"load picker", text::Id::loadPickerTitle},
      {"fleet list", text::Id::fleetListHeading},
      {"setup: control mode", text::Id::controlQuestion},
      {"setup: hit table", text::Id::hitTableValues},
      {"setup: parameters", text::Id::ruleConcentration},
      {"battle: order panel", text::Id::orderQuestion},
      {"battle: gunnery", text::Id::gunneryPhase},
      {"battle: end", text::Id::battleOver},
  };
  text::Language language = text::Language::Japanese;  // the edition the monkey plays

 private:
  std::mt19937 random_;
  long eventsLeft_;
  std::uintptr_t base_ = 0;
  std::uintptr_t deepest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  long events = 50000;
  long maxTurns = 20000;
  std::string dir;
  text::Language language = text::Language::Japanese;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--seed") seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    else if (arg == "--events") events = std::stol(argv[i + 1]);
    else if (arg == "--max-turns") maxTurns = std::stol(argv[i + 1]);
    else if (arg == "--dir") dir = argv[i + 1];
    else if (arg == "--language") language = text::languageOfCode(argv[i + 1]).value_or(language);
  }
  if (!dir.empty()) {
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  MonkeyPlatform platform(seed, events);
  platform.language = language;
  auto game = std::make_unique<Game>(platform);
  game->language = language;
  tools::TurnWatchdog watchdog(maxTurns, *game);
  watchdog.watch(platform);
  int status = 0;
  bool stopped = false;
  try {
    status = shell::startProgram(*game);
  } catch (const screen::ScriptExhausted&) {
    status = game->shell.halted ? shell::kHaltExitStatus : 0;
  } catch (const tools::TurnLimitReached&) {
    stopped = true;
  }
  // The menu's waits sit a few frames deep; an activity that re-entered the
  // menu instead of returning would grow this without bound.
  constexpr std::uintptr_t kStackBound = 256 * 1024;
  std::cout << "seed " << seed << ": " << (stopped ? events - platform.eventsLeft() : events)
            << " events, deepest stack " << platform.deepestStack() << " bytes below the first wait, exit " << status
            << "\n";
  for (const auto& screen : platform.screens) std::cout << "  " << screen.name << ": " << screen.waits << " waits\n";
  if (status != 0) {
    std::cerr << "kestra-monkey: the game halted (seed " << seed << ")\n";
    return 1;
  }
  if (platform.deepestStack() > kStackBound) {
    std::cerr << "kestra-monkey: stack grew beyond " << kStackBound << " bytes (seed " << seed << ")\n";
    return 1;
  }
  if (stopped) {
    std::cerr << "kestra-monkey: the watchdog stopped the run after " << maxTurns << " battle turns (seed " << seed
              << ")\n";
    return tools::kWatchdogExitStatus;
  }
  return 0;
}
