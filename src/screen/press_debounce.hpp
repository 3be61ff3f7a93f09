#pragma once
// A press made twice by accident is one press: a press that comes within the
// desktop's double-click time of the last press taken, and within a few
// pixels of it, is part of that press and does not reach the game. Two quick
// presses on "前進" would otherwise move one fleet and then the next, whose
// panel looks the same. The window and the page filter their presses before
// anything records them, so a record holds only the presses the game took
// and replays exactly; the scripted and headless platforms take every press.
#include <cstdint>
#include <optional>

namespace kestra::screen {

// The double-click time where the desktop does not tell one: GTK's default,
// the toolkit of Debian's desktops.
inline constexpr int kDefaultDoubleClickMs = 400;
// The longest double-click time taken from a desktop: a longer one would
// swallow a player's deliberate second press.
inline constexpr int kLongestDoubleClickMs = 1000;
// How far, in surface pixels, a hand's second press may stray from its first.
inline constexpr int kSamePressDistance = 4;

// The desktop's double-click time made usable: negative is none, a longer
// one is cut to kLongestDoubleClickMs.
int usableDoubleClickMs(std::int64_t desktopMs);

class PressDebounce {
 public:
  explicit PressDebounce(int doubleClickMs = kDefaultDoubleClickMs) : doubleClickMs_(doubleClickMs) {}

  // True when a press at surface pixel (x, y), made at timeMs on the
  // platform's clock, is a new press for the game.
  bool takes(int x, int y, std::int64_t timeMs);
  // Any other input (a key) ends the press: the next one is new.
  void otherInput() { last_.reset(); }

 private:
  struct Press {
    int x, y;
    std::int64_t timeMs;
  };
  int doubleClickMs_;
  std::optional<Press> last_;  // the last press taken
};

}  // namespace kestra::screen
