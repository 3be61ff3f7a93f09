#include "screen/sdl_platform.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "screen/real_time.hpp"

namespace kestra::screen {

struct SdlPlatform::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(kSurfaceWidth * kSurfaceHeight);
};

namespace {

[[noreturn]] void sdlFailure(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// The largest whole scale up to 2 at which the surface fits the desktop.
int defaultScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  return (usable.w >= kSurfaceWidth * 2 && usable.h >= kSurfaceHeight * 2) ? 2 : 1;
}

bool isModifierKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LALT: case SDLK_RALT:
    case SDLK_LGUI: case SDLK_RGUI: case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR: case SDLK_MODE:
      return true;
    default:
      return false;
  }
}

}  // namespace

SdlPlatform::SdlPlatform(int scale) : window_(std::make_unique<Window>()) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) sdlFailure("SDL_Init");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour: crisp pixels
  if (scale <= 0) scale = defaultScale();
  window_->window = SDL_CreateWindow("ＫＥＳＴＲＡ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kSurfaceWidth * scale, kSurfaceHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!window_->window) sdlFailure("SDL_CreateWindow");
  window_->renderer = SDL_CreateRenderer(window_->window, -1, 0);
  if (!window_->renderer) sdlFailure("SDL_CreateRenderer");
  // Integer scaling with letterboxing; SDL maps pointer positions back to surface pixels.
  SDL_RenderSetLogicalSize(window_->renderer, kSurfaceWidth, kSurfaceHeight);
  SDL_RenderSetIntegerScale(window_->renderer, SDL_TRUE);
  window_->texture = SDL_CreateTexture(window_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       kSurfaceWidth, kSurfaceHeight);
  if (!window_->texture) sdlFailure("SDL_CreateTexture");
}

SdlPlatform::~SdlPlatform() {
  if (window_->texture) SDL_DestroyTexture(window_->texture);
  if (window_->renderer) SDL_DestroyRenderer(window_->renderer);
  if (window_->window) SDL_DestroyWindow(window_->window);
  SDL_Quit();
}

void SdlPlatform::redraw() {
  SDL_SetRenderDrawColor(window_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(window_->renderer);
  SDL_RenderCopy(window_->renderer, window_->texture, nullptr, nullptr);
  SDL_RenderPresent(window_->renderer);
}

void SdlPlatform::present(const Surface& surface) {
  std::uint32_t palette[16];
  for (int i = 0; i < 16; ++i)
    palette[i] = 0xff000000u | (kDrawingPalette[i].r << 16) | (kDrawingPalette[i].g << 8) | kDrawingPalette[i].b;
  const auto& pixels = surface.pixels();
  for (size_t i = 0; i < pixels.size(); ++i) window_->argb[i] = palette[pixels[i] & 15];
  SDL_UpdateTexture(window_->texture, nullptr, window_->argb.data(), kSurfaceWidth * 4);
  redraw();
}

std::optional<InputEvent> SdlPlatform::nextSdlEvent(int timeoutMs) {
  SDL_Event e;
  std::int64_t deadline = timeoutMs > 0 ? steadyMicroseconds() + std::int64_t{timeoutMs} * 1000 : 0;
  for (;;) {
    int got;
    if (timeoutMs < 0) {
      got = SDL_WaitEvent(&e);
    } else if (timeoutMs == 0) {
      got = SDL_PollEvent(&e);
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
      case SDL_QUIT:
        return InputEvent{InputEvent::Kind::Quit};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return InputEvent{InputEvent::Kind::Quit};
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) redraw();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Presses on the letterbox bands are outside the surface: not a press at all.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.x >= 0 && e.button.x < kSurfaceWidth && e.button.y >= 0 &&
            e.button.y < kSurfaceHeight)
          return InputEvent{InputEvent::Kind::LeftPress, e.button.x, e.button.y};
        break;
      case SDL_KEYDOWN: {
        if (e.key.repeat || isModifierKey(e.key.keysym.sym)) break;
        InputEvent key{InputEvent::Kind::KeyPress};
        switch (e.key.keysym.sym) {
          case SDLK_F1: key.key = Key::F1; break;
          case SDLK_RETURN: case SDLK_KP_ENTER: key.key = Key::Return; break;
          case SDLK_SPACE: key.key = Key::Space; break;
          case SDLK_ESCAPE: key.key = Key::Escape; break;
          default:
            key.key = Key::Character;
            if (e.key.keysym.sym > ' ' && e.key.keysym.sym < 0x7f) key.character = static_cast<char32_t>(e.key.keysym.sym);
        }
        return key;
      }
      default:
        break;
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
    if (auto e = nextSdlEvent(static_cast<int>((leftUs + 999) / 1000))) pending_.push_back(*e);
  }
}

LocalTime SdlPlatform::localTime() { return machineLocalTime(); }

std::int64_t SdlPlatform::nowMs() { return steadyMicroseconds() / 1000; }

}  // namespace kestra::screen
