#pragma once
// The game in a web page: the surface drawn into the page's canvas, presses
// and keys taken from the page, and waits that give the browser back to the
// page until an input or the deadline comes, so a waiting game costs nothing.
// The page's script (web/page.js) is the other half. This header names
// nothing of Emscripten, so app/ can use it without seeing it.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "screen/platform.hpp"
#include "screen/press_debounce.hpp"
#include "screen/real_time.hpp"

namespace kestra::screen {

class BrowserPlatform : public Platform {
 public:
  void present(const Surface& surface) override;
  std::optional<InputEvent> waitEvent(const Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<InputEvent> pollEvent() override;
  void pause(const Surface& surface, int units) override;
  LocalTime localTime() override { return machineLocalTime(); }
  std::int64_t nowMs() override;
  // Copies the files into the browser's lasting store before the game goes on.
  void filesChanged() override;
  // The page shows the line below the canvas.
  void showStatus(const std::string& line) override;
  void decisionAt(Decision) override {}

 private:
  const Surface* shown_ = nullptr;  // drawn into the canvas when the page next gets the browser
  using SurfacePixels = std::remove_cvref_t<decltype(std::declval<Surface>().pixels())>;
  std::unique_ptr<SurfacePixels> drawn_;  // the surface's pixels the canvas shows
  std::vector<std::uint8_t> rgba_;        // the same as the canvas takes them, opaque
  PauseDeadlines deadlines_;
  std::int64_t lastYieldUs_ = 0;
  // A press made twice by accident reaches the game once; the page names no
  // double-click time, so the usual default holds.
  PressDebounce debounce_;

  // The next input from the page, a press made twice taken once.
  std::optional<InputEvent> takeInput();
  void drawFrame();
  // Gives the browser a moment when the game has been busy for a while without waiting.
  void keepPageResponsive();
};

// Puts the browser's lasting store (IndexedDB) at the directory and reads
// the player's files from it.
void openBrowserStore(const std::string& directory);

// Tells the page that the game has ended, with its exit status.
void reportProgramEnd(int status);

// Hands the page the session's record as it stands, to keep in the browser's
// store in place of the last one: the lines gained since the last call, the
// lines that close it now (empty once the record itself is closed), and what
// the list shows of it.
void keepSessionRecord(const std::string& gained, const std::string& tail, const std::string& scenario,
                       const std::string& outcome);

// Tells the page that a replay has come to its record's end, and whether on
// the screen the session ended on.
void reportReplayEnd(bool matched);

// Whether the player has the page's win chances switched on.
bool winChanceWanted();

}  // namespace kestra::screen
