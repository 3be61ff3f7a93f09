#pragma once
// Two ends of a connection inside one test (a local socket pair), and a
// window whose player presses as the test says.
#include <sys/socket.h>

#include <chrono>
#include <deque>
#include <memory>
#include <thread>

#include "net/connection.hpp"
#include "screen/platform.hpp"

namespace kestra::net::test {

struct Pair {
  std::unique_ptr<Connection> a, b;
  Pair() {
    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    a = std::make_unique<Connection>(ends[0]);
    b = std::make_unique<Connection>(ends[1]);
  }
};

// What a player does at the window: presses at the game's waits (decisions),
// and presses the game only sees when it looks without waiting (strays).
class Window : public screen::Platform {
 public:
  std::deque<screen::InputEvent> decisions, strays;

  void present(const screen::Surface&) override {}
  std::optional<screen::InputEvent> waitEvent(const screen::Surface&, std::optional<int> timeoutMs) override {
    if (!decisions.empty()) {
      screen::InputEvent e = decisions.front();
      decisions.pop_front();
      return e;
    }
    // The player does nothing for as long as the game waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs.value_or(kIdleMs)));
    return std::nullopt;
  }
  std::optional<screen::InputEvent> pollEvent() override {
    if (strays.empty()) return std::nullopt;
    screen::InputEvent e = strays.front();
    strays.pop_front();
    return e;
  }
  void pause(const screen::Surface&, int) override {}
  screen::LocalTime localTime() override { return {}; }
  std::int64_t nowMs() override { return 0; }
  void filesChanged() override {}
  void showStatus(const std::string& line) override { status = line; }
  void decisionAt(screen::Decision) override {}
  std::string status;

 private:
  static constexpr int kIdleMs = 20;
};

inline screen::InputEvent press(int x, int y) { return {screen::InputEvent::Kind::LeftPress, x, y}; }

}  // namespace kestra::net::test
