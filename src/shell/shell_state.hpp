#pragma once
// The input flags and settings of the prompts and the error handler.
#include <string>
#include <vector>

#include "screen/platform.hpp"

namespace kestra::shell {

struct PromptPos {
  int column = 0;  // both counted from 1: the prompt stands at (column - 1, row - 1)
  int row = 0;
};

struct ShellState {
  bool clickFlag = false;  // a left press has been recorded since the event was armed
  int clickX = 0;
  int clickY = 0;
  PromptPos clickPromptPos{};
  int displayTime = 0;  // 0..9; start-up sets 4
  bool leftPressEnabled = false;
  bool functionKeyEnabled = false;                      // from the start of a battle to its end
  bool inTimeDialog = false;                            // the function-key handler is not re-entered
  bool keyPending = false;                              // a key press waiting for the key poll
  bool waitTakesAnyPress = false;                       // a "Click Left Button" prompt is waiting
  bool halted = false;                                  // the unexpected-error halt has begun
  bool leftMainMenu = false;                            // a menu choice was made this run
  screen::Decision decision = screen::Decision::Setup;  // whose decision the waits are
  // Shown once before the first menu: what is wrong with the scenario files' directory.
  std::vector<std::string> startupNotice;
};

}  // namespace kestra::shell
