#include "screen/sdl_platform.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#ifdef KESTRA_WITH_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif
// Xlib's macros of these names (SDL_syswm.h may bring Xlib in too) would
// rename the game's own key names.
#undef KeyPress
#undef None

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/icon.hpp"
#include "screen/real_time.hpp"
#include "screen/window_room.hpp"
#include "screen/window_scaling.hpp"
#include "screen/window_settings.hpp"
#include "screen/xsettings.hpp"

namespace kestra::screen {

namespace {

// Video drivers that show nothing: the game does not start on them unless asked to.
constexpr std::string_view kInvisibleDrivers[] = {"offscreen", "dummy"};
// Rows scaled at a time on their way to the window, to keep the scratch buffer small.
constexpr int kRowsPerChunk = 64;
constexpr int kWindowIconSize = 64;

[[noreturn]] void sdlFailure(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// SDL's video subsystem, from SDL_Init to SDL_Quit.
struct VideoSession {
  VideoSession() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && *asked;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      if (!driverAsked) throw NoDisplay(std::string("no display to open the window on (") + SDL_GetError() + ")");
      sdlFailure("SDL_Init");
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverAsked &&
        std::find(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers), driver) != std::end(kInvisibleDrivers)) {
      SDL_Quit();
      throw NoDisplay(
          "no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?); "
          "SDL_VIDEODRIVER chooses a video driver explicitly");
    }
    // On X11 the window's own framebuffer takes updates of single rectangles
    // (shared memory where the server has it); a texture framebuffer would
    // redraw the whole window through the GL renderer for every blink.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  ~VideoSession() { SDL_Quit(); }
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

WindowPalette argbPalette() {
  WindowPalette palette{};
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = packedArgb(kDrawingPalette[i]);
  return palette;
}

// The desktop's area less its panels and docks, as the window manager tells it.
SDL_Rect usableDesktop() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 || SDL_GetDisplayBounds(0, &usable) == 0) return usable;
  return {0, 0, kSurfaceWidth * 2, kSurfaceHeight * 2};
}

// A frame side beyond this is no window manager's frame: the value is not taken.
constexpr int kWidestFrameSide = 256;

FrameExtents sane(const FrameExtents& frame) {
  for (int side : {frame.left, frame.right, frame.top, frame.bottom})
    if (side < 0 || side > kWidestFrameSide) return {};
  return frame;
}

// The frame the window manager put around the shown window: SDL's word for
// it, or where SDL has not heard it yet, the window's _NET_FRAME_EXTENTS.
FrameExtents sdlFrame(SDL_Window* window) {
  FrameExtents frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return sane(frame);
}

FrameExtents frameExtents([[maybe_unused]] SDL_Window* window) {
  SDL_PumpEvents();  // SDL takes the window manager's word on the frame as an event
  FrameExtents frame = sdlFrame(window);
  if (frame.top || frame.left || frame.bottom || frame.right) return frame;
#ifdef KESTRA_WITH_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
  if (!extents) return {};
  constexpr long kSides = 4;
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = nullptr;
  frame = {};
  if (XGetWindowProperty(display, info.info.x11.window, extents, 0, kSides, False, XA_CARDINAL, &type, &format, &count,
                         &left, &data) == Success &&
      data && format == 32 && count == kSides) {
    // Format 32 properties come as longs, whatever their width.
    const long* sides = reinterpret_cast<const long*>(data);
    auto side = [&](int i) { return static_cast<int>(std::clamp(sides[i], -1L, long{kWidestFrameSide} + 1)); };
    frame = {side(0), side(1), side(2), side(3)};
  }
  if (data) XFree(data);
#endif
  return sane(frame);
}

#ifdef KESTRA_WITH_X11
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The X desktop's double-click time, from its settings manager (GNOME, Xfce,
// MATE and others publish it there).
std::optional<std::int32_t> xDesktopDoubleClickMs(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* display = info.info.x11.display;
  const std::string manager = "_XSETTINGS_S" + std::to_string(XDefaultScreen(display));
  const Atom selection = XInternAtom(display, manager.c_str(), True);
  const Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", True);
  if (!selection || !settings) return std::nullopt;
  const ::Window owner = XGetSelectionOwner(display, selection);
  if (!owner) return std::nullopt;
  // The manager may be gone by the time it is asked: that error is no fault of the game's.
  constexpr long kMostSettingsWords = 1 << 14;  // 64 KiB, far more than any desktop's settings
  XSync(display, False);
  auto previous = XSetErrorHandler(ignoreXError);
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, owner, settings, 0, kMostSettingsWords, False, settings, &type,
                                        &format, &count, &left, &data);
  XSync(display, False);
  XSetErrorHandler(previous);
  std::optional<std::int32_t> found;
  if (status == Success && data && format == 8) found = xsettingsInteger({data, count}, kDoubleClickSetting);
  if (data) XFree(data);
  return found;
}
#endif

// The double-click time SDL is told (its hint, or the variable of that name),
// else the X desktop's, else the usual default.
int doubleClickMs([[maybe_unused]] SDL_Window* window) {
  if (const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME); hint && *hint)
    return usableDoubleClickMs(std::strtoll(hint, nullptr, 10));
#ifdef KESTRA_WITH_X11
  if (auto desktop = xDesktopDoubleClickMs(window)) return usableDoubleClickMs(*desktop);
#endif
  return kDefaultDoubleClickMs;
}

// remembered: the size of the last run's window; 0 by 0 when there was none.
// The frame is not known before the window is shown: the room is the usable
// area until then.
WindowSize openingSize(const WindowOptions& options, const WindowSize& remembered, const SDL_Rect& usable) {
  if (options.scale > 0) return {kSurfaceWidth * options.scale, kSurfaceHeight * options.scale};
  return openingWindowSize({usable.w, usable.h}, remembered);
}

constexpr const char* kTitle = "ＫＥＳＴＲＡ";
constexpr const char* kPlainTitle = "KESTRA";
constexpr const char* kTitleSeparator = " - ";

bool isPrintableAscii(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// The title is "ＫＥＳＴＲＡ" and the status line in UTF-8 (_NET_WM_NAME);
// window managers that read only the Latin-1 WM_NAME and WM_ICON_NAME get the
// plain "KESTRA" (with the line when it is plain ASCII), since SDL would put
// the UTF-8 bytes there.
void setTitle(SDL_Window* window, const std::string& line) {
  const std::string tail = line.empty() ? std::string() : kTitleSeparator + line;
  SDL_SetWindowTitle(window, (kTitle + tail).c_str());
#ifdef KESTRA_WITH_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const std::string plain = kPlainTitle + (isPrintableAscii(line) ? tail : std::string());
  XStoreName(info.info.x11.display, info.info.x11.window, plain.c_str());
  XSetIconName(info.info.x11.display, info.info.x11.window, plain.c_str());
#endif
}

bool isModifierKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_MODE: return true;
    default: return false;
  }
}

bool togglesFullscreen(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

bool quitsGame(const SDL_Keysym& key) { return key.sym == SDLK_q && (key.mod & KMOD_CTRL); }

InputEvent gameKey(SDL_Keycode sym) {
  InputEvent key{InputEvent::Kind::KeyPress};
  switch (sym) {
    case SDLK_F1: key.key = Key::F1; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key.key = Key::Return; break;
    case SDLK_SPACE: key.key = Key::Space; break;
    case SDLK_ESCAPE: key.key = Key::Escape; break;
    default:
      key.key = Key::Character;
      if (sym > ' ' && sym < 0x7f) key.character = static_cast<char32_t>(sym);
  }
  return key;
}

}  // namespace

// The window and what it shows. Only the rows of the surface that changed
// since the last present are scaled and sent to the window, so a blinking
// prompt costs a few thousand pixels a blink, not the whole window.
struct SdlPlatform::Window {
  VideoSession session;  // first in, last out: SDL_Quit after the window is gone
  WindowHandle window;
  std::string settingsFile;
  WindowSize windowed{};  // the size to remember, also while fullscreen
  WindowSize room{};      // the most the desktop holds, the frame left out
  Placement placement;
  std::optional<ScaledPicture> picture;
  const WindowPalette palette = argbPalette();
  std::array<std::uint8_t, kSurfaceWidth * kSurfaceHeight> shown{};  // the surface as the window shows it
  bool stale = true;                                                 // the whole window must be painted again
  std::vector<std::uint32_t> scratch;

  ~Window() {
    if (!settingsFile.empty()) writeWindowSettings(settingsFile, {sizeToRemember(windowed, room), fullscreen()});
  }

  // Once the window is shown the frame is known: the window is made to fit
  // the usable area with its frame (unless a scale was asked for), and laid
  // in its middle, clear of the panels.
  void fitOnDesktop(const SDL_Rect& usable, bool scaleAsked) {
    const FrameExtents frame = frameExtents(window.get());
    room = roomOnDesktop({usable.w, usable.h}, frame);
    if (!scaleAsked) windowed = openingWindowSize(room, windowed);
    SDL_SetWindowSize(window.get(), windowed.width, windowed.height);
    // The frame goes in the middle of the usable area. SDL puts the frame at
    // the position given less the frame it knows of, which may still be none.
    const FrameExtents known = sdlFrame(window.get());
    SDL_SetWindowPosition(window.get(), usable.x + known.left + std::max(0, room.width - windowed.width) / 2,
                          usable.y + known.top + std::max(0, room.height - windowed.height) / 2);
  }

  void setFullscreen(bool on) { SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }
  bool fullscreen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

  void sizeChanged() {
    int width, height;
    SDL_GetWindowSize(window.get(), &width, &height);
    if (!fullscreen()) windowed = {width, height};
    placement = placeSurface(width, height);
    picture.emplace(placement.width, placement.height);
    stale = true;
    paintAll();
  }

  // Scales window rows first..last of the picture into the window's surface.
  void paintRows(SDL_Surface* target, int first, int last) {
    for (int from = first; from <= last; from += kRowsPerChunk) {
      const int to = std::min(last, from + kRowsPerChunk - 1);
      scratch.resize(static_cast<size_t>(placement.width) * (to - from + 1));
      picture->paintRows(shown, palette, from, to, scratch.data(), placement.width);
      auto* dest = static_cast<std::uint8_t*>(target->pixels) + (placement.y + from) * target->pitch +
                   placement.x * target->format->BytesPerPixel;
      SDL_ConvertPixels(placement.width, to - from + 1, SDL_PIXELFORMAT_ARGB8888, scratch.data(), placement.width * 4,
                        target->format->format, dest, target->pitch);
    }
  }

  SDL_Surface* lockedTarget() {
    SDL_Surface* target = SDL_GetWindowSurface(window.get());
    if (!target) sdlFailure("SDL_GetWindowSurface");
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) sdlFailure("SDL_LockSurface");
    return target;
  }
  static void unlock(SDL_Surface* target) {
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  }

  void paintAll() {
    SDL_Surface* target = lockedTarget();
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));  // the letterbox bands
    paintRows(target, 0, placement.height - 1);
    unlock(target);
    SDL_UpdateWindowSurface(window.get());
    stale = false;
  }

  void show(const Surface& surface) {
    const auto& pixels = surface.pixels();
    if (stale) {
      std::copy(pixels.begin(), pixels.end(), shown.begin());
      paintAll();
      return;
    }
    std::array<bool, kSurfaceHeight> changed{};
    bool any = false;
    for (int y = 0; y < kSurfaceHeight; ++y) {
      const size_t at = static_cast<size_t>(y) * kSurfaceWidth;
      if (std::memcmp(&pixels[at], &shown[at], kSurfaceWidth) == 0) continue;
      std::memcpy(&shown[at], &pixels[at], kSurfaceWidth);
      changed[y] = any = true;
    }
    if (!any) return;
    SDL_Surface* target = lockedTarget();
    std::vector<SDL_Rect> rects;
    const AxisMap& rows = picture->rows;
    for (int r = 0; r < placement.height;) {
      if (!changed[rows.near[r]] && !changed[rows.far[r]]) {
        ++r;
        continue;
      }
      int last = r;
      while (last + 1 < placement.height && (changed[rows.near[last + 1]] || changed[rows.far[last + 1]])) ++last;
      paintRows(target, r, last);
      rects.push_back({placement.x, placement.y + r, placement.width, last - r + 1});
      r = last + 1;
    }
    unlock(target);
    SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
  }
};

SdlPlatform::SdlPlatform(const WindowOptions& options) : window_(std::make_unique<Window>()) {
  Window& w = *window_;
  if (options.remember) w.settingsFile = options.settingsFile;
  const WindowSettings remembered = options.settingsFile.empty()
                                        ? WindowSettings{}
                                        : readWindowSettings(options.settingsFile).value_or(WindowSettings{});
  const SDL_Rect usable = usableDesktop();
  w.windowed = openingSize(options, remembered.windowed, usable);
  w.room = {usable.w, usable.h};
  w.window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w.windowed.width,
                                  w.windowed.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
  if (!w.window) sdlFailure("SDL_CreateWindow");
  setTitle(w.window.get(), {});
  SDL_SetWindowMinimumSize(w.window.get(), kSurfaceWidth, kSurfaceHeight);
  std::vector<std::uint32_t> icon = iconPixels(kWindowIconSize);
  SurfaceHandle iconSurface(SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), kWindowIconSize, kWindowIconSize, 32,
                                                               kWindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888));
  if (iconSurface) SDL_SetWindowIcon(w.window.get(), iconSurface.get());
  if (options.fullscreen || (remembered.fullscreen && options.scale <= 0)) w.setFullscreen(true);
  SDL_ShowWindow(w.window.get());
  w.fitOnDesktop(usable, options.scale > 0);
  debounce_ = PressDebounce(doubleClickMs(w.window.get()));
  w.sizeChanged();
}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::present(const Surface& surface) { window_->show(surface); }

std::optional<InputEvent> SdlPlatform::nextSdlEvent(int timeoutMs) {
  SDL_Event e;
  std::int64_t deadline = timeoutMs > 0 ? steadyMicroseconds() + std::int64_t{timeoutMs} * 1000 : 0;
  for (;;) {
    int got;
    if (timeoutMs < 0) {
      got = SDL_WaitEvent(&e);
    } else if (timeoutMs == 0) {
      // The game polls at every step of its busy work: the OS is asked only
      // when a few milliseconds have passed, which keeps each poll cheap;
      // what SDL already holds is taken at once.
      std::int64_t now = steadyMicroseconds();
      if (now - lastPumpUs_ >= kPumpIntervalUs) {
        SDL_PumpEvents();
        lastPumpUs_ = now;
      }
      got = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    } else {
      std::int64_t leftUs = deadline - steadyMicroseconds();
      if (leftUs <= 0) return std::nullopt;
      got = SDL_WaitEventTimeout(&e, static_cast<int>((leftUs + 999) / 1000));
    }
    if (!got) {
      if (timeoutMs == 0) return std::nullopt;
      continue;  // a timeout slice ended early; the loop checks the deadline
    }
    switch (e.type) {
      case SDL_QUIT: return InputEvent{InputEvent::Kind::Quit};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return InputEvent{InputEvent::Kind::Quit};
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_->sizeChanged();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window_->window.get());
        break;
      case SDL_MOUSEBUTTONDOWN: {
        // Presses on the letterbox bands are outside the surface: not a press at all.
        SurfacePoint at;
        if (e.button.button == SDL_BUTTON_LEFT && surfacePointAt(window_->placement, e.button.x, e.button.y, at) &&
            debounce_.takes(at.x, at.y, e.button.timestamp))
          return InputEvent{InputEvent::Kind::LeftPress, at.x, at.y};
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat || isModifierKey(e.key.keysym.sym)) break;
        // The window's own keys never reach the game as "any key".
        if (togglesFullscreen(e.key.keysym)) {
          window_->setFullscreen(!window_->fullscreen());
          break;
        }
        if (quitsGame(e.key.keysym)) return InputEvent{InputEvent::Kind::Quit};
        debounce_.otherInput();
        return gameKey(e.key.keysym.sym);
      default: break;
    }
    if (timeoutMs > 0 && steadyMicroseconds() >= deadline) return std::nullopt;
  }
}

std::optional<InputEvent> SdlPlatform::waitEvent(const Surface& surface, std::optional<int> timeoutMs) {
  present(surface);
  if (!pending_.empty()) {
    InputEvent e = pending_.front();
    pending_.pop_front();
    return e;
  }
  return nextSdlEvent(timeoutMs ? std::max(1, *timeoutMs) : -1);
}

std::optional<InputEvent> SdlPlatform::pollEvent() {
  if (!pending_.empty()) {
    InputEvent e = pending_.front();
    pending_.pop_front();
    return e;
  }
  return nextSdlEvent(0);
}

void SdlPlatform::pause(const Surface& surface, int units) {
  std::int64_t deadline = deadlines_.next(steadyMicroseconds(), units);
  present(surface);  // part of the pause
  for (;;) {
    std::int64_t leftUs = deadline - steadyMicroseconds();
    if (leftUs <= 0) break;
    auto e = nextSdlEvent(static_cast<int>((leftUs + 999) / 1000));
    if (!e) continue;
    pending_.push_back(*e);
    // Closing the window does not wait for the pause: the game ends at once.
    if (e->kind == InputEvent::Kind::Quit) break;
  }
}

LocalTime SdlPlatform::localTime() { return machineLocalTime(); }

std::int64_t SdlPlatform::nowMs() { return steadyMicroseconds() / 1000; }

void SdlPlatform::showStatus(const std::string& line) { setTitle(window_->window.get(), line); }

}  // namespace kestra::screen
