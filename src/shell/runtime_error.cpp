#include "shell/runtime_error.hpp"

#include "game.hpp"
#include "shell/control.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::shell {

namespace {

[[noreturn]] void showAndContinue(Game& game, std::string_view message, Place place) {
  game.screen.print(message);
  displayWait(game);
  throw ContinueAt{place};
}

}  // namespace

// Case 9: the code, the notice, a key, then the end of the program.
void haltProgram(Game& game, int errorCode) {
  screen::Surface& s = game.screen;
  game.shell.halted = true;
  // The function key is off from here, not only at the end, so that it counts
  // as any other key instead of opening the display-time dialog over the halt.
  game.shell.functionKeyEnabled = false;
  s.locate(30, 22);
  s.printNumber(errorCode);
  s.printAt(24, 23, screen::kTextYellow, text::of(game, text::Id::haltNotice));
  game.shell.keyPending = false;
  game.shell.leftPressEnabled = false;
  while (!game.shell.keyPending) {
    if (auto event = game.platform->waitEvent(game.screen, std::nullopt)) handleEvent(game, *event);
  }
  s.clear();
  s.setTextColour(screen::kTextWhite);
  throw ProgramEnd{kHaltExitStatus};
}

bool marksSlotWithoutFile(int e, FileStage stage) {
  return e == kFileNotFound && stage != FileStage::ReadingChosenFile;
}

void onRuntimeError(Game& game, int e, FileStage stage) {
  screen::Surface& s = game.screen;
  // Files are closed by their owners as the failure unwinds to here.
  s.locate(24, 23);
  s.setTextColour(screen::kTextYellow);
  if (e == kWrongDevice || (e == kDriveNotReady && stage == FileStage::ReadingChosenFile))
    showAndContinue(game, text::of(game, text::Id::errorNoDisk), Place::SaveQuestion);
  if (e == kDriveNotReady && stage == FileStage::ProbingLoadSlots) {
    s.clear();
    throw ContinueAt{Place::MainMenu};
  }
  if (e == kDiskFull) showAndContinue(game, text::of(game, text::Id::errorDiskFull), Place::SaveQuestion);
  if (e == kFileNotFound && stage == FileStage::ReadingChosenFile) {
    s.printAt(24, 6, screen::kTextMagenta, "");
    showAndContinue(game, text::of(game, text::Id::errorNoScenario), Place::LoadPickerQuestion);
  }
  if (e == kWriteProtected) showAndContinue(game, text::of(game, text::Id::errorWriteProtected), Place::SaveQuestion);
  if (e == kFileExists) {
    s.printAt(20, 6, screen::kTextYellow, "");
    showAndContinue(game, text::of(game, text::Id::errorScenarioExists), Place::SavePickerStart);
  }
  // A damaged file is refused whole, and the scenario in memory stays.
  if (e == kDamagedScenario && stage == FileStage::ReadingChosenFile) {
    s.printAt(24, 6, screen::kTextMagenta, "");
    showAndContinue(game, text::of(game, text::Id::errorScenarioDamaged), Place::LoadPickerQuestion);
  }
  haltProgram(game, e);
}

}  // namespace kestra::shell
