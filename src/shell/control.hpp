#pragma once
// Control flow that leaves a routine for a fixed place. Each place is owned
// by the routine that catches it in its loop; nothing unwinds with longjmp.
namespace kestra::shell {

enum class Place {
  MainMenu,            // the hub: clear the screen and show the menu
  SaveQuestion,        // the builder's "ＤＡＴＡをＳＡＶＥしますか ?"
  LoadPickerQuestion,  // the load picker's "シナリオ名は ?", grid unchanged
  SavePickerStart,     // the save picker, redrawn from the start
};

struct ContinueAt {
  Place place;
};

// The end of the program: the window was closed, or the halt after an
// unexpected error. Unwinds to main, which returns the status.
struct ProgramEnd {
  int status;
};

inline constexpr int kHaltExitStatus = 3;

}  // namespace kestra::shell
