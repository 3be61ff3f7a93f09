// kestra-net-latency [PRESSES]: how long a press takes from one game's window
// to the other game's, two NetPlatforms on 127.0.0.1 (real TCP) in one
// process, BLUE's waits answered by the host and RED's by the guest in turn.
// Prints the loopback round trip (a ping answered by the peer) and the
// press latency in both directions: median, 95th percentile and worst.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <vector>

#include "net/connection.hpp"
#include "net/net_platform.hpp"
#include "screen/surface.hpp"

namespace {

using namespace kestra;
using Clock = std::chrono::steady_clock;

// A window whose player presses at once, noting when each press was made.
class Player : public screen::Platform {
 public:
  std::vector<Clock::time_point> pressed;
  void present(const screen::Surface&) override {}
  std::optional<screen::InputEvent> waitEvent(const screen::Surface&, std::optional<int>) override {
    pressed.push_back(Clock::now());
    return screen::InputEvent{screen::InputEvent::Kind::LeftPress, 1, 1};
  }
  std::optional<screen::InputEvent> pollEvent() override { return std::nullopt; }
  void pause(const screen::Surface&, int) override {}
  screen::LocalTime localTime() override { return {}; }
  std::int64_t nowMs() override { return 0; }
  void filesChanged() override {}
  void showStatus(const std::string&) override {}
  void decisionAt(screen::Decision) override {}
};

void report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-28s median %.3f ms, 95th %.3f ms, worst %.3f ms (%zu)\n", what, ms[ms.size() / 2],
              ms[ms.size() * 95 / 100], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int presses = argc > 1 ? std::atoi(argv[1]) : 500;
  int listening = net::listenOn("127.0.0.1", 0);
  auto dialed =
      std::async(std::launch::async, [&] { return net::connectTo("127.0.0.1", net::listeningPort(listening), 5000); });
  std::optional<int> accepted;
  while (!accepted) accepted = net::acceptWithin(listening, 1000);
  net::Connection hostEnd(*accepted), guestEnd(dialed.get());
  // The loopback round trip: a message there and one back.
  std::vector<double> trips;
  for (int i = 0; i < presses; ++i) {
    auto start = Clock::now();
    hostEnd.send(net::Ready{1});
    while (!guestEnd.receive(1000)) {}
    guestEnd.send(net::Ready{1});
    while (!hostEnd.receive(1000)) {}
    trips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  Player hostPlayer, guestPlayer;
  net::NetPlatform host(hostPlayer, hostEnd, net::Role::Host), guest(guestPlayer, guestEnd, net::Role::Guest);
  screen::Surface hostScreen, guestScreen;
  std::vector<Clock::time_point> seenAtGuest, seenAtHost;
  auto play = [&](net::NetPlatform& net, screen::Surface& s, std::vector<Clock::time_point>& seen, bool isHost) {
    for (int i = 0; i < presses; ++i)
      for (screen::Decision d : {screen::Decision::Blue, screen::Decision::Red}) {
        net.decisionAt(d);
        net.waitEvent(s, std::nullopt);
        // The other player's press has arrived here.
        if ((d == screen::Decision::Blue) != isHost) seen.push_back(Clock::now());
      }
  };
  auto guestPlays = std::async(std::launch::async, [&] { play(guest, guestScreen, seenAtGuest, false); });
  play(host, hostScreen, seenAtHost, true);
  guestPlays.get();
  std::vector<double> toGuest, toHost;
  for (int i = 0; i < presses; ++i) {
    toGuest.push_back(std::chrono::duration<double, std::milli>(seenAtGuest[i] - hostPlayer.pressed[i]).count());
    toHost.push_back(std::chrono::duration<double, std::milli>(seenAtHost[i] - guestPlayer.pressed[i]).count());
  }
  report("loopback round trip", trips);
  report("host's press at the guest", toGuest);
  report("guest's press at the host", toHost);
  return 0;
}
