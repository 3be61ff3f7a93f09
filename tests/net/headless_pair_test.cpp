// Two kestra-headless on 127.0.0.1, host and guest, each with its own script,
// and a host against other games that break the protocol, vanish or go their
// own way: the host keeps working and says why.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "net/handshake.hpp"
#include "net/session.hpp"
#include "record/record.hpp"
#include "storage/scratch_dir.hpp"

namespace kestra::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Long enough for a game of slot N on a busy machine; a hang fails instead of blocking.
constexpr auto kWatchdog = std::chrono::seconds(90);

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for a file to hold what is asked for; empty when it did not in time.
std::string waitFor(const fs::path& path, const std::string& wanted) {
  for (auto giveUp = Clock::now() + kWatchdog; Clock::now() < giveUp;) {
    std::string text = readFile(path);
    if (text.find(wanted) != std::string::npos) return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return "";
}

// One kestra-headless run in the background, in its own folder of dir.
struct Headless {
  fs::path folder;
  Headless(const ScratchDir& dir, const std::string& name, const std::string& options, const std::string& script)
      : folder(dir.path / name) {
    fs::create_directories(folder);
    std::ofstream(folder / "script.txt") << script;
    std::string command = "cd '" + folder.string() + "' && (env -u XDG_DATA_HOME HOME='" + folder.string() +
                          "' timeout 120 '" KESTRA_HEADLESS "' " + options +
                          " script.txt > out.log 2> err.log; echo $? > status) &";
    std::system(command.c_str());
  }
  int port() const {
    std::string err = waitFor(folder / "err.log", "waiting for a guest on port ");
    size_t at = err.find("on port ");
    return at == std::string::npos ? 0 : std::stoi(err.substr(at + 8));
  }
  int status() const {
    std::string s = waitFor(folder / "status", "\n");
    return s.empty() ? -1 : std::stoi(s);
  }
  std::string err() const { return readFile(folder / "err.log"); }
};

// The game's own setup of slot N: the menu, the load picker, both fleet
// lists, control mode 4 (everything by hand), display time 9 (every result
// waits for a press), no kill chances, both sides' hit tables as they are.
const std::string kSetup =
    "click 300 190\nclick 334 276\nclick 320 200\nclick 320 200\nclick 320 351\nclick 588 128\nclick 406 361\n"
    "click 354 106\nclick 330 61\nclick 354 106\nclick 330 61\n";

// Presses for a whole battle in which every fleet sails ahead and no ship
// fires: at an order panel the first misses and the second is "前進"; at a
// target question the first is "砲撃せず" and the second misses; either
// ends a "Click Left Button". Both miss every button of the main menu and
// of "REPLAY ?", so a script may hold more of them than the battle takes.
std::string sailingAhead(int x) {
  std::string presses;
  for (int i = 0; i < 600; ++i)
    presses += "click " + std::to_string(x) + " 9\nclick " + std::to_string(x + 190) + " 320\n";
  return presses;
}
const std::string kHostPresses = sailingAhead(420);
const std::string kGuestPresses = sailingAhead(421);

std::string hostOptions(const std::string& extra = "") { return "--host 127.0.0.1:0 --dir . " + extra; }

void putBuiltinScenarios(const fs::path& folder) {
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(KESTRA_SOURCE_DIR "/scenarios"))
    if (entry.path().extension() == ".DAT") fs::copy_file(entry.path(), folder / entry.path().filename());
}

record::Record recordIn(const fs::path& path) {
  auto parsed = record::parseRecord(readFile(path));
  if (auto* r = std::get_if<record::Record>(&parsed)) return *r;
  ADD_FAILURE() << path << ": " << std::get<record::RecordError>(parsed).message;
  return {};
}

int replays(const fs::path& record) {
  ScratchDir dir;
  std::string command = "cd '" + dir.path.string() + "' && timeout 120 '" KESTRA_HEADLESS "' --replay '" +
                        record.string() + "' > /dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int countLines(const std::string& text, const std::string& line) {
  int n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

TEST(HeadlessPair, HostAndGuestPlaySlotNByHandToReplayOnTheSameScreen) {
  ScratchDir dir;
  putBuiltinScenarios(dir.path / "host");
  Headless host(dir, "host", hostOptions("--record host.record"), kSetup + kHostPresses + "text final.txt\n");
  Headless guest(dir, "guest", "--join 127.0.0.1:" + std::to_string(host.port()) + " --record guest.record",
                 kGuestPresses);
  ASSERT_EQ(host.status(), 0) << host.err();
  ASSERT_EQ(guest.status(), 0) << guest.err();
  const std::string final = readFile(host.folder / "final.txt");
  EXPECT_NE(final.find("全戦闘終了"), std::string::npos) << final;
  EXPECT_NE(final.find("REPLAY ?"), std::string::npos) << final;
  record::Record atHost = recordIn(host.folder / "host.record"), atGuest = recordIn(guest.folder / "guest.record");
  EXPECT_EQ(atHost.finalText, final);
  EXPECT_EQ(atGuest.finalText, final);
  EXPECT_EQ(atGuest.seed, atHost.seed);
  EXPECT_EQ(readFile(guest.folder / "guest.record"), readFile(host.folder / "host.record"))
      << "both games took the same events";
  // RED's orders came from the guest's script, BLUE's and the setup from the host's.
  const std::string events = readFile(host.folder / "host.record");
  EXPECT_GT(countLines(events, "\nclick 611 320\n"), 0);
  EXPECT_GT(countLines(events, "\nclick 610 320\n"), 0);
  EXPECT_EQ(replays(host.folder / "host.record"), 0);
  EXPECT_EQ(replays(guest.folder / "guest.record"), 0);
  EXPECT_FALSE(fs::exists(guest.folder / "N-KESTRA.DAT")) << "the guest plays in a directory of its own";
}

TEST(HeadlessPair, AGuestWithOtherSlotFilesIsRefusedAtTheHandshake) {
  ScratchDir dir;
  putBuiltinScenarios(dir.path / "host");
  fs::create_directories(dir.path / "other");
  std::string changed = readFile(dir.path / "host/N-KESTRA.DAT");
  changed[0] = changed[0] == '1' ? '2' : '1';
  std::ofstream(dir.path / "other/N-KESTRA.DAT", std::ios::binary) << changed;
  Headless host(dir, "host", hostOptions(), "text menu.txt\n");
  const std::string at = "--join 127.0.0.1:" + std::to_string(host.port());
  Headless stranger(dir, "stranger", at + " --dir " + (dir.path / "other").string(), "text menu.txt\n");
  EXPECT_EQ(stranger.status(), 5);
  EXPECT_NE(stranger.err().find("the guest's slot files differ from the host's"), std::string::npos) << stranger.err();
  // The host said so, and plays with the next guest.
  EXPECT_NE(waitFor(host.folder / "err.log", "the guest's slot files differ"), "");
  Headless guest(dir, "guest", at, "");
  EXPECT_EQ(guest.status(), 0) << guest.err();
  EXPECT_EQ(host.status(), 0) << host.err();
}

TEST(HeadlessPair, GamesThatGoTheirOwnWayAreStoppedAtTheNextTurnStart) {
  ScratchDir dir;
  putBuiltinScenarios(dir.path / "host");
  Headless host(dir, "host", hostOptions(), kSetup + kHostPresses + "click 300 190\ntext after.txt\n");
  Headless guest(dir, "guest", "--join 127.0.0.1:" + std::to_string(host.port()) + " --diverge-at-turn 2",
                 kGuestPresses);
  EXPECT_EQ(host.status(), 0) << host.err();
  EXPECT_EQ(guest.status(), 0) << guest.err();
  for (const Headless* run : {&host, &guest})
    EXPECT_NE(run->err().find("the two games went different ways: at the start of turn 3 their pictures differ"),
              std::string::npos)
        << run->err();
  // Back at the main menu, the scenario is still in memory.
  EXPECT_NE(readFile(host.folder / "after.txt").find("同じシナリオでもう一度しますか ?"), std::string::npos);
}

int rawConnection(int port) { return net::connectTo("127.0.0.1", port, 10000); }

// What the host heard, from a raw socket that sends bytes of the test's own.
std::string refusalOf(int port, const std::string& bytes) {
  int socket = rawConnection(port);
  ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  net::Connection peer(socket);
  try {
    for (auto giveUp = Clock::now() + kWatchdog; Clock::now() < giveUp;) peer.receive(1000);
  } catch (const net::SessionLost& lost) {
    return lost.why;
  }
  return "";
}

TEST(HeadlessPair, AHostRefusesBrokenGuestsSayingWhyAndGoesOnWaiting) {
  ScratchDir dir;
  putBuiltinScenarios(dir.path / "host");
  Headless host(dir, "host", hostOptions(), kSetup + kHostPresses + "click 300 190\ntext after.txt\n");
  const int port = host.port();
  std::mt19937 random(24);
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>(random());
  // A whole frame's length, so that its body is read as a message, and a type no message has.
  garbage.replace(0, 5, std::string("\0\0\x0f\xfc\xee", 5));
  struct Case {
    std::string bytes, expected;
  } cases[] = {
      {garbage, "a message of unknown type 238"},
      {std::string("\x7f\0\0\0", 4), "a frame of 2130706432 bytes, larger than the largest message"},
      {net::encodeFrame(net::Hello{7, net::gameVersion(), net::Role::Guest}), "protocol version 7"},
      {net::encodeFrame(net::Hello{net::kProtocolVersion, "0.1", net::Role::Guest}), "game version 0.1"},
      {net::encodeFrame(net::Hello{net::kProtocolVersion, net::gameVersion(), net::Role::Host}), "a second host"},
      {net::encodeFrame(net::Hello{net::kProtocolVersion, net::gameVersion(), net::Role::Guest, "en"}),
       "a game in language en, this one plays in ja"},
      // A guest that says hello and then nothing more.
      {net::encodeFrame(net::Hello{net::kProtocolVersion, net::gameVersion(), net::Role::Guest}),
       "a handshake that did not end within 10 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_NE(refusalOf(port, c.bytes).find(c.expected), std::string::npos);
    EXPECT_NE(waitFor(host.folder / "err.log", c.expected), "") << host.err();
  }
  // A guest that reads on at the fleet lists (a prompt's time running out
  // tells it one is shown) and vanishes at the battle's first turn start.
  try {
    ScratchDir files;
    net::Joined joined = net::joinHost({"127.0.0.1", port}, text::Language::Japanese, files.path.string());
    bool readOn = false;
    for (auto giveUp = Clock::now() + kWatchdog; Clock::now() < giveUp;) {
      auto m = joined.peer->receive(1000);
      if (m && std::holds_alternative<net::Check>(*m)) break;
      auto* answer = m ? std::get_if<net::Answer>(&*m) : nullptr;
      if (answer && !answer->event && !readOn) joined.peer->send(net::Ready{answer->seq + 1});
      if (answer) readOn = !answer->event;
    }
  } catch (const net::SessionLost& lost) {
    ADD_FAILURE() << lost.why;
  }
  EXPECT_EQ(host.status(), 0) << host.err();
  EXPECT_NE(host.err().find("the other game closed the connection"), std::string::npos) << host.err();
  // Back at the main menu, the scenario is still in memory.
  EXPECT_NE(readFile(host.folder / "after.txt").find("同じシナリオでもう一度しますか ?"), std::string::npos);
}

TEST(HeadlessPair, APressOutOfTurnEndsTheSessionAndTheHostPlaysOn) {
  ScratchDir dir;
  putBuiltinScenarios(dir.path / "host");
  // The host waits at the fleet list, a result, for the guest to read on.
  Headless host(dir, "host", hostOptions(),
                "click 300 190\nclick 334 276\nclick 320 200\nclick 300 190\ntext after.txt\n");
  ScratchDir files;
  net::Joined joined = net::joinHost({"127.0.0.1", host.port()}, text::Language::Japanese, files.path.string());
  // Once the fleet list blinks (its time ran out), the guest answers that wait, which is the host's.
  for (auto giveUp = Clock::now() + kWatchdog; Clock::now() < giveUp;) {
    auto m = joined.peer->receive(1000);
    auto* answer = m ? std::get_if<net::Answer>(&*m) : nullptr;
    if (!answer || answer->event) continue;
    joined.peer->send(net::Answer{answer->seq, screen::InputEvent{screen::InputEvent::Kind::LeftPress, 300, 190}});
    break;
  }
  std::string heard;
  try {
    for (auto giveUp = Clock::now() + kWatchdog; Clock::now() < giveUp;) joined.peer->receive(1000);
  } catch (const net::SessionLost& lost) {
    heard = lost.why;
  }
  EXPECT_NE(heard.find("a press out of turn"), std::string::npos) << heard;
  EXPECT_EQ(host.status(), 0) << host.err();
  EXPECT_NE(host.err().find("a press out of turn"), std::string::npos) << host.err();
  EXPECT_NE(readFile(host.folder / "after.txt").find("同じシナリオでもう一度しますか ?"), std::string::npos)
      << "the host's own game goes on";
}

}  // namespace
}  // namespace kestra::test
