#pragma once
// The shared prompt widgets: the blinking "Click Left Button", the YES/NO
// pair, the pause after a combat result and the display-time dialog.
#include <string_view>

#include "shell/shell_state.hpp"

namespace kestra {
struct Game;
}

namespace kestra::shell {

struct Point {
  int x, y;
};

struct Rect {
  int left, top, right, bottom;
  constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  // Where a click surely lands in the box: tests and click scripts press there.
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

struct YesNoPair {
  Rect yes;
  Rect no;
};

// The layouts the game uses.
inline constexpr YesNoPair kMovementYesNo{{420, 364, 528, 418}, {530, 364, 638, 418}};
inline constexpr YesNoPair kQuestionYesNo{{190, 214, 318, 268}, {342, 214, 470, 268}};
inline constexpr YesNoPair kNamingYesNo{{190, 164, 318, 218}, {190, 244, 318, 298}};
inline constexpr YesNoPair kDeploymentYesNo{{480, 150, 608, 204}, {480, 220, 608, 274}};
inline constexpr YesNoPair kOptionYesNo{{190, 334, 318, 388}, {342, 334, 470, 388}};
inline constexpr YesNoPair kParameterYesNo{{290, 79, 418, 133}, {442, 79, 570, 133}};

// Draws a button: outlined in white, the inside filled in grey.
void drawButton(Game& game, const Rect& r);
// A button label in scaled text at magnification 1, in yellow, centred on centreX.
void drawCentredLabel(Game& game, int centreX, int y, std::string_view label);

// Draws the pair (YES then NO) and waits for a press inside one of them.
// True for YES.
bool askYesNo(Game& game, const YesNoPair& pair);

// The blink of "Click Left Button": visible two thirds of a 0.9 s period.
// Its phases are the game's only waits with a time limit.
inline constexpr int kPromptVisibleMs = 600;
inline constexpr int kPromptHiddenMs = 300;

// The blinking prompt at clickPromptPos until a left press or a key.
void waitForClick(Game& game);

// The pause after a combat result; with displayTime 9 the blinking prompt at
// promptPos until a press or a key.
void displayWait(Game& game, PromptPos promptPos = {60, 1});

// Sets displayTime. Opened by the function key during a battle, or from setup.
void displayTimeDialog(Game& game, bool openedByKey);

}  // namespace kestra::shell
