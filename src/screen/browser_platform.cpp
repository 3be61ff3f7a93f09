#include "screen/browser_platform.hpp"

#include <emscripten.h>

#include <algorithm>

#include "screen/palette.hpp"

// The page's side of each call, in web/page.js's kestraPage.

// The page's own JavaScript, kept as JavaScript is written.
// clang-format off
// Writes the next input into fields (press?, x, y, named key, character, the
// press's time in ms on the page's clock or -1); 0 when there is none.
EM_JS(int, pageTakeInput, (int* fields), {
  const input = Module.kestraPage.takeInput();
  if (!input) return 0;
  const at = fields >> 2;
  HEAP32[at] = input.press ? 1 : 0;
  HEAP32[at + 1] = input.x || 0;
  HEAP32[at + 2] = input.y || 0;
  HEAP32[at + 3] = ['F1', 'Return', 'Space', 'Escape'].indexOf(input.key);
  HEAP32[at + 4] = input.character || 0;
  HEAP32[at + 5] = input.time === undefined ? -1 : Math.floor(input.time);
  return 1;
});
EM_JS(void, pageDraw, (const std::uint8_t* rgba, int bytes), { Module.kestraPage.draw(HEAPU8.subarray(rgba, rgba + bytes)); });
EM_ASYNC_JS(void, pageWaitInput, (int timeoutMs), { await Module.kestraPage.inputOrTimeout(timeoutMs); });
EM_ASYNC_JS(void, pageSleep, (int ms), { await new Promise((resolve) => setTimeout(resolve, ms)); });
EM_ASYNC_JS(void, pageYield, (), { await Module.kestraPage.yieldToBrowser(); });
EM_ASYNC_JS(int, pageSyncStore, (int fromStore), { return await Module.kestraPage.syncStore(!!fromStore); });
EM_JS(void, pageMountStore, (const char* directory), {
  const path = UTF8ToString(directory);
  FS.mkdir(path);
  FS.mount(IDBFS, {}, path);
});
EM_JS(void, pageShowStatus, (const char* line), { Module.kestraPage.showStatus(UTF8ToString(line)); });
EM_JS(void, pageProgramEnded, (int status), { Module.kestraPage.programEnded(status); });
EM_JS(void, pageKeepRecord, (const char* gained, const char* tail, const char* scenario, const char* outcome), {
  Module.kestraPage.keepRecord(UTF8ToString(gained), UTF8ToString(tail), UTF8ToString(scenario), UTF8ToString(outcome));
});
EM_JS(int, pageWinChanceWanted, (), { return Module.kestraPage.winChanceWanted() ? 1 : 0; });
EM_JS(void, pageReplayEnded, (int matched), { Module.kestraPage.replayEnded(!!matched); });
// clang-format on

namespace kestra::screen {

namespace {

// The keys pageTakeInput names, in its order.
constexpr Key kNamedKeys[] = {Key::F1, Key::Return, Key::Space, Key::Escape};
constexpr int kInputFields = 6;
constexpr int kBytesPerPixel = 4;
constexpr std::uint8_t kOpaque = 255;
constexpr int kNoTimeLimit = -1;
constexpr std::int64_t kMicrosecondsPerMs = 1000;
// How long busy work (a battle at display time 0) runs before the page gets
// the browser for a moment, to show the screen and take input: a frame.
constexpr std::int64_t kBusySliceUs = 20'000;

// The page's monotonic clock, the one its presses are timed by. Read
// straight: the standard library's steady clock reaches it through the
// exception trampolines, and a busy battle reads the clock at every look for
// input.
std::int64_t pageMicroseconds() { return static_cast<std::int64_t>(emscripten_get_now() * kMicrosecondsPerMs); }

}  // namespace

std::optional<InputEvent> BrowserPlatform::takeInput() {
  int fields[kInputFields];
  while (pageTakeInput(fields)) {
    if (fields[0]) {
      const std::int64_t at = fields[5] >= 0 ? fields[5] : nowMs();
      if (!debounce_.takes(fields[1], fields[2], at)) continue;  // the same press made twice
      return InputEvent{InputEvent::Kind::LeftPress, fields[1], fields[2]};
    }
    debounce_.otherInput();
    InputEvent key{InputEvent::Kind::KeyPress};
    int named = fields[3];
    key.key = named >= 0 ? kNamedKeys[named] : Key::Character;
    key.character = static_cast<char32_t>(fields[4]);
    return key;
  }
  return std::nullopt;
}

void BrowserPlatform::present(const Surface& surface) { shown_ = &surface; }

void BrowserPlatform::drawFrame() {
  if (!shown_) return;
  const auto& pixels = shown_->pixels();
  shown_ = nullptr;
  // The canvas shows it already: nothing to convert or hand over.
  if (drawn_ && pixels == *drawn_) return;
  if (!drawn_) {
    drawn_ = std::make_unique<SurfacePixels>();
    rgba_.assign(pixels.size() * kBytesPerPixel, kOpaque);
  }
  *drawn_ = pixels;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgb& c = kDrawingPalette[pixels[i] & 15];
    std::uint8_t* p = &rgba_[i * kBytesPerPixel];
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  pageDraw(rgba_.data(), static_cast<int>(rgba_.size()));
}

std::optional<InputEvent> BrowserPlatform::waitEvent(const Surface& surface, std::optional<int> timeoutMs) {
  present(surface);
  if (auto input = takeInput()) return input;
  drawFrame();
  pageWaitInput(timeoutMs ? std::max(1, *timeoutMs) : kNoTimeLimit);
  lastYieldUs_ = pageMicroseconds();
  return takeInput();  // nothing when the time ran out
}

void BrowserPlatform::keepPageResponsive() {
  if (pageMicroseconds() - lastYieldUs_ < kBusySliceUs) return;
  drawFrame();
  pageYield();
  lastYieldUs_ = pageMicroseconds();
}

std::optional<InputEvent> BrowserPlatform::pollEvent() {
  keepPageResponsive();
  return takeInput();
}

void BrowserPlatform::pause(const Surface& surface, int units) {
  std::int64_t deadline = deadlines_.next(pageMicroseconds(), units);
  present(surface);  // part of the pause
  // Inputs that come meanwhile stay in the page's queue until after the pause.
  for (std::int64_t leftUs; (leftUs = deadline - pageMicroseconds()) > 0;) {
    drawFrame();
    pageSleep(static_cast<int>((leftUs + kMicrosecondsPerMs - 1) / kMicrosecondsPerMs));
    lastYieldUs_ = pageMicroseconds();
  }
  keepPageResponsive();
}

std::int64_t BrowserPlatform::nowMs() { return pageMicroseconds() / kMicrosecondsPerMs; }

void BrowserPlatform::filesChanged() { pageSyncStore(0); }

void BrowserPlatform::showStatus(const std::string& line) { pageShowStatus(line.c_str()); }

void openBrowserStore(const std::string& directory) {
  pageMountStore(directory.c_str());
  pageSyncStore(1);
}

void reportProgramEnd(int status) { pageProgramEnded(status); }

void keepSessionRecord(const std::string& gained, const std::string& tail, const std::string& scenario,
                       const std::string& outcome) {
  pageKeepRecord(gained.c_str(), tail.c_str(), scenario.c_str(), outcome.c_str());
}

void reportReplayEnd(bool matched) { pageReplayEnded(matched ? 1 : 0); }

bool winChanceWanted() { return pageWinChanceWanted() != 0; }

}  // namespace kestra::screen
