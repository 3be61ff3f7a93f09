#pragma once
// The base of every platform that stands in front of another one (recording,
// replaying, watching): each call goes on to the inner platform unless the
// wrapper overrides it. The one place where forwarding lives, so a call added
// to Platform is forwarded by every wrapper once it is added here.
#include "screen/platform.hpp"

namespace kestra::screen {

class PlatformWrapper : public Platform {
 public:
  explicit PlatformWrapper(Platform& inner) : inner_(inner) {}

  void present(const Surface& surface) override { inner_.present(surface); }
  std::optional<InputEvent> waitEvent(const Surface& surface, std::optional<int> timeoutMs) override {
    return inner_.waitEvent(surface, timeoutMs);
  }
  std::optional<InputEvent> pollEvent() override { return inner_.pollEvent(); }
  void pause(const Surface& surface, int units) override { inner_.pause(surface, units); }
  LocalTime localTime() override { return inner_.localTime(); }
  std::int64_t nowMs() override { return inner_.nowMs(); }
  void filesChanged() override { inner_.filesChanged(); }
  void showStatus(const std::string& line) override { inner_.showStatus(line); }
  void decisionAt(Decision decision) override { inner_.decisionAt(decision); }

 protected:
  Platform& inner() { return inner_; }

 private:
  Platform& inner_;
};

}  // namespace kestra::screen
