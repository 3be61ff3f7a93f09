// The platform of a network session: whose press counts at each wait, a
// result both players read on, and what it does with another game that
// breaks the rules or goes away.
#include "net/net_platform.hpp"

#include <gtest/gtest.h>

#include <future>

#include "pair.hpp"
#include "screen/surface.hpp"

namespace kestra::net::test {
namespace {

using screen::Decision;

// An empty optional, which is what a timed-out wait returns, counts as no match, so callers can
// pass a wait's result in unchecked.
bool samePress(const std::optional<screen::InputEvent>& e, int x, int y) {
  return e && e->kind == screen::InputEvent::Kind::LeftPress && e->x == x && e->y == y;
}

TEST(NetPlatform, EachWaitTakesThePressOfThePlayerWhoseDecisionItIs) {
  // The windows and the pair are declared before the two platforms, which are built on references
  // to them, so they are also destroyed after them.
  Pair pair;
  screen::Surface hostScreen, guestScreen;
  Window hostWindow, guestWindow;
  hostWindow.decisions = {press(100, 100), press(7, 7)};
  hostWindow.strays = {press(8, 8)};   // the host's player presses while RED decides
  guestWindow.strays = {press(5, 5)};  // the guest's player presses during BLUE's wait
  guestWindow.decisions = {press(200, 200)};
  NetPlatform host(hostWindow, *pair.a, Role::Host), guest(guestWindow, *pair.b, Role::Guest);
  // Both sides run the same three waits in the same order, as two copies of one game would, so the
  // n-th result at one side belongs with the n-th at the other.
  auto play = [](NetPlatform& net, screen::Surface& s) {
    std::vector<std::optional<screen::InputEvent>> got;
    for (Decision d : {Decision::Blue, Decision::Red, Decision::Setup}) {
      net.decisionAt(d);
      got.push_back(net.waitEvent(s, std::nullopt));
    }
    return got;
  };
  // The guest needs a thread of its own: the host's wait at RED's decision has no time limit and
  // returns only with the guest's press, so playing one side after the other would hang.
  auto guestPlays = std::async(std::launch::async, [&] { return play(guest, guestScreen); });
  auto atHost = play(host, hostScreen);
  auto atGuest = guestPlays.get();
  for (const auto* got : {&atHost, &atGuest}) {
    EXPECT_TRUE(samePress((*got)[0], 100, 100)) << "BLUE's wait takes the host's press";
    EXPECT_TRUE(samePress((*got)[1], 200, 200)) << "RED's wait takes the guest's press";
    EXPECT_TRUE(samePress((*got)[2], 7, 7)) << "the setup's wait takes the host's press";
  }
  // Empty queues show that presses made during the other player's wait were polled away; the
  // checks above show that none of them became an answer.
  EXPECT_TRUE(guestWindow.strays.empty() && hostWindow.strays.empty()) << "the other player's presses were taken";
}

// The host's side of a session with a test playing the guest by hand.
struct HostAgainstRaw {
  // Members are initialised in this order, and host is built from window and pair, so it has to
  // stay below both.
  Pair pair;
  screen::Surface screen;
  Window window;
  NetPlatform host{window, *pair.a, Role::Host};
  std::vector<SessionLost> told;
  HostAgainstRaw() {
    // The callback holds this, so an object of this type must stay where it was built and not be
    // copied or moved.
    host.onSessionEnd = [this](const screen::Surface&, const SessionLost& end) { told.push_back(end); };
  }
  // Keeps receiving through empty results until a message comes. When the session is over, receive
  // throws SessionLost, which passes through to the caller.
  Message next() {
    for (;;)
      if (auto m = pair.b->receive(1000)) return *m;
  }
  // The host's wait ends the session, saying why.
  void expectTheWaitEnds(const std::string& why) {
    try {
      // Without a time limit the wait cannot end by timeout, so it either returns an event, which
      // is a failure here, or throws.
      host.waitEvent(screen, std::nullopt);
      ADD_FAILURE() << "the wait returned";
    } catch (const screen::SessionEnded& ended) {
      EXPECT_NE(ended.why.find(why), std::string::npos) << ended.why;
    }
  }
};

// The window holds a single press and the first wait uses it up. The second wait still returns
// 320, 200, so the platform has to remember that press until the guest is ready as well.
TEST(NetPlatform, AResultEndsWhenBothPlayersHavePressedOn) {
  HostAgainstRaw s;
  s.window.decisions = {press(320, 200)};
  s.host.decisionAt(Decision::Result);
  // The host's player has pressed, the guest's not yet: the prompt's time runs out.
  EXPECT_FALSE(s.host.waitEvent(s.screen, 50).has_value());
  Answer first = std::get<Answer>(s.next());
  EXPECT_EQ(first.seq, 1u);
  EXPECT_FALSE(first.event.has_value());
  // A timed-out wait uses up its number: wait 1 was answered with no event, so the guest's Ready
  // must name wait 2. It is sent beforehand because the same thread then enters the wait.
  s.pair.b->send(Ready{2});
  EXPECT_TRUE(samePress(s.host.waitEvent(s.screen, 50), 320, 200));
  Answer second = std::get<Answer>(s.next());
  EXPECT_EQ(second.seq, 2u);
  EXPECT_TRUE(samePress(second.event, 320, 200)) << "the guest's game takes the host's press";
}

TEST(NetPlatform, AnotherGameThatBreaksTheRulesIsRefusedAndTheSessionEnds) {
  struct Case {
    // The decision settles whose wait it is: Setup and Blue belong to the host, Red to the guest.
    // The same answer to wait 1 is therefore out of turn at Blue but would be accepted at Red.
    Decision decision;
    Message sent;
    std::string expected;
  } cases[] = {
      {Decision::Setup, Answer{1, press(10, 10)}, "a press out of turn: an answer to wait 1, which is this game's"},
      {Decision::Blue, Answer{1, press(10, 10)}, "a press out of turn"},
      {Decision::Setup, Ready{1}, "a Ready at wait 1, where no result is read"},
      {Decision::Red, Answer{1, std::nullopt}, "a timeout at wait 1, which has no time limit"},
      {Decision::Red, Hello{}, "a Hello message during the game"},
      {Decision::Red, Start{}, "a Start message during the game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A new session for each case, so that the wait is number 1 every time and an ended session
    // does not reach the next case.
    HostAgainstRaw s;
    s.pair.b->send(c.sent);
    s.host.decisionAt(c.decision);
    s.expectTheWaitEnds(c.expected);
    // An ASSERT, since reading told[0] from an empty vector would be undefined. Exactly one entry
    // also means the end was not reported twice.
    ASSERT_EQ(s.told.size(), 1u);
    EXPECT_EQ(s.told[0].headline, text::Id::netEndPeerRefused) << "the player is told the other game was refused";
    try {
      // The reason reaches the other end as a SessionLost thrown from receive, with the same text
      // but the headline for the refused side.
      s.next();
      ADD_FAILURE() << "the other game was not told";
    } catch (const SessionLost& lost) {
      EXPECT_NE(lost.why.find(c.expected), std::string::npos) << lost.why;
      EXPECT_EQ(lost.headline, text::Id::netEndRefusedByPeer) << "its player is told it was refused";
    }
  }
}

TEST(NetPlatform, AGameThatVanishesIsNoticed) {
  struct Case {
    bool closes;  // a killed game's connection closes; a cut network's goes silent
    std::string expected;
  } cases[] = {
      {true, "the other game closed the connection"},
      {false, "nothing heard from the other game for 5 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    HostAgainstRaw s;
    // Destroying the connection closes its socket. In the other case the end stays open and the
    // test sends nothing on it, so that case has to sit out the five seconds.
    if (c.closes) s.pair.b.reset();
    s.host.decisionAt(Decision::Red);
    s.expectTheWaitEnds(c.expected);
    ASSERT_EQ(s.told.size(), 1u);
    EXPECT_EQ(s.told[0].headline, text::Id::netEndLost) << "the player is told the connection was lost";
  }
}

TEST(NetPlatform, TurnStartsAreComparedAlsoWhenTheOtherGameIsOneAhead) {
  HostAgainstRaw s;
  const Digest first = sha256("turn 1"), second = sha256("turn 2");
  s.host.pause(s.screen, 0);  // the game has its screen, which the end is told with
  s.pair.b->send(Check{0, 1, first});
  // Sent before the host has reached even turn 1, so this check has to be kept for turn 2 and not
  // compared with the host's first picture.
  s.pair.b->send(Check{0, 2, second});
  s.host.checkTurnStart(1, first);
  s.host.checkTurnStart(2, second);
  // Any digest unlike the host's would do; the one from turn 1 is reused against second.
  s.pair.b->send(Check{0, 3, first});
  try {
    s.host.checkTurnStart(3, second);
    ADD_FAILURE() << "different pictures passed";
  } catch (const screen::SessionEnded& ended) {
    EXPECT_NE(ended.why.find("at the start of turn 3 their pictures differ"), std::string::npos) << ended.why;
  }
  ASSERT_EQ(s.told.size(), 1u);
  EXPECT_EQ(s.told[0].headline, text::Id::netEndDiverged) << "the player is told the games went different ways";
}

// Both answers and the farewell are already under way before the host's first wait. Waits 1 and 2
// must still return their presses in order, and only wait 3, which has no answer, ends the
// session.
TEST(NetPlatform, AnswersThePeerSentBeforeLeavingArePlayedOut) {
  HostAgainstRaw s;
  s.pair.b->send(Answer{1, press(1, 2)});
  s.pair.b->send(Answer{2, press(3, 4)});
  s.pair.b->leave("done");
  s.host.decisionAt(Decision::Red);
  EXPECT_TRUE(samePress(s.host.waitEvent(s.screen, std::nullopt), 1, 2));
  EXPECT_TRUE(samePress(s.host.waitEvent(s.screen, std::nullopt), 3, 4));
  EXPECT_THROW(s.host.waitEvent(s.screen, std::nullopt), screen::SessionEnded);
  ASSERT_EQ(s.told.size(), 1u);
  EXPECT_NE(s.told[0].why.find("the other game left: done"), std::string::npos) << s.told[0].why;
  EXPECT_EQ(s.told[0].headline, text::Id::netEndPeerLeft) << "the player is told the other game left";
}

}  // namespace
}  // namespace kestra::net::test
