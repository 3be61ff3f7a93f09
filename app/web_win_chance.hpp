#pragma once
// Win chances in the page, which has no threads: at every turn start the
// battle's state is kept, and while the game waits for the player the
// continuations run in short slices, each followed by a look for input, so
// that the game never waits for them. A finished estimate goes to the page's
// line below the picture. It stands behind the session's recorder: its looks
// for input are the page's own and never reach the record.
#include <cstdint>
#include <optional>

#include "battle/engine/continuation.hpp"
#include "battle/engine/win_chance.hpp"
#include "screen/browser_platform.hpp"
#include "screen/platform_wrapper.hpp"

namespace kestra::app {

class PageWinChances : public screen::PlatformWrapper {
 public:
  explicit PageWinChances(screen::BrowserPlatform& page) : PlatformWrapper(page) {}

  // From the battle's listener: a new turn's state to estimate, or the battle's end.
  void turnBeginning(const Game& game);
  void battleEnded();

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override;

 private:
  struct Job {
    engine::TurnStartState state;
    engine::WinChance chance;
    text::Language language = text::Language::Japanese;
  };
  // Runs continuations for one slice; true once the estimate is complete.
  bool workOneSlice();

  std::optional<Job> job_;
  engine::ContinuationWorkspace workspace_;
};

}  // namespace kestra::app
