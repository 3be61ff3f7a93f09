#pragma once
// What the game needs from the machine: input events, presenting the surface,
// pauses, clocks, keeping written files and a status line. Three backends: the
// SDL window, the browser page and the scripted platform. A platform that
// stands in front of another one derives from PlatformWrapper
// (platform_wrapper.hpp), which forwards every call.
#include <cstdint>
#include <optional>
#include <string>

#include "screen/surface.hpp"

namespace kestra::screen {

enum class Key { None, F1, Return, Space, Escape, Character };

struct InputEvent {
  enum class Kind { LeftPress, KeyPress, Quit };
  Kind kind = Kind::LeftPress;
  int x = 0;  // surface pixel of a left press
  int y = 0;
  Key key = Key::None;
  char32_t character = 0;  // for Key::Character
};

struct LocalTime {
  int hours = 0, minutes = 0, seconds = 0;
};

// Thrown by the scripted platform when the game waits for input and the
// script has nothing more to give.
// Not a std::exception, so that the game's own failure handling never takes it.
struct ScriptExhausted {};

// Whose decision the game waits for: one side's orders or targets, a choice
// of the game's setup (menus, scenario, conditions, "REPLAY ?"), or a result
// that both players read. Zero is the setup, what the game waits for unless
// a screen says otherwise.
enum class Decision { Setup, Blue, Red, Result };

// Thrown by a platform whose session with another machine has ended (the
// other game left or vanished, or the two games went different ways): the
// game goes back to its main menu. Not a std::exception, like ScriptExhausted.
struct SessionEnded {
  std::string why;
};

// Every call is pure virtual: a backend says what each one does, and a
// platform in front of another one gets its forwarding from PlatformWrapper,
// so no call is lost on the way. A platform stands for one machine's window
// or page and is never copied.
class Platform {
 public:
  Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform() = default;

  // Shows the surface as it is now.
  virtual void present(const Surface& surface) = 0;

  // Presents the surface, then waits for the next input event, at most
  // timeoutMs milliseconds when given. Nothing when the time ran out.
  virtual std::optional<InputEvent> waitEvent(const Surface& surface, std::optional<int> timeoutMs) = 0;

  // An event that is already waiting, without waiting for one.
  virtual std::optional<InputEvent> pollEvent() = 0;

  // Presents the surface and waits units x 10 ms measured from the last
  // pause's deadline when pauses follow each other, so runs of pauses do not
  // drift. Events arriving meanwhile are kept and delivered afterwards.
  virtual void pause(const Surface& surface, int units) = 0;

  virtual LocalTime localTime() = 0;
  // A monotonic clock in milliseconds.
  virtual std::int64_t nowMs() = 0;

  // The game has written a scenario file. Where files are kept somewhere
  // else than where they are written (the browser page's store), the
  // platform keeps them there before it returns.
  virtual void filesChanged() = 0;

  // A line for the player outside the game's picture: the window's title, the
  // page's line below the canvas. An empty line clears it.
  virtual void showStatus(const std::string& line) = 0;

  // Told before the game waits for input: whose decision the waits are until
  // the next call. A platform that plays over a network takes the press from
  // that player; the others need not know.
  virtual void decisionAt(Decision decision) = 0;
};

}  // namespace kestra::screen
