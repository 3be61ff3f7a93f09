/*
 * Keeps two games in step: each wait for input is answered by one of them, and the answer is sent
 * to the other. waitEvent numbers the waits with seq_ and hands each to answer or follow,
 * depending on whose decision it is. takeMessages reads the connection and take sorts what came
 * into answers_, guestReady_ and peerChecks_, where it stays until the game gets there. A lost
 * connection is first noted in lost_ and thrown by needPeer once the peer is really needed. The
 * public calls pass a SessionLost to endSession, after which ended_ leaves input and pauses to
 * local_ alone.
 */
#include "net/net_platform.hpp"

#include <algorithm>

#include "text/texts.hpp"

namespace kestra::net {

namespace {

using Clock = std::chrono::steady_clock;
using screen::Decision;
using screen::InputEvent;

// The other game is at most one turn start ahead: it waits there for this one's check.
constexpr size_t kLargestCheckLead = 2;

// A long pause is taken in slices, so that the other game hears from this one.
constexpr int kPauseSliceUnits = 10;

bool isQuit(const std::optional<InputEvent>& e) { return e && e->kind == InputEvent::Kind::Quit; }

// The status line: whose decision the game waits for, as this player sees it.
text::Id whoseTurn(Role role, Decision decision) {
  using text::Id;
  // Blue is the host's to decide and Red the guest's, so one decision reads differently in the two
  // windows. Setup leaves the switch for the last line, where the host chooses.
  const bool host = role == Role::Host;
  switch (decision) {
    case Decision::Blue: return host ? Id::netBlueYours : Id::netBlueHosts;
    case Decision::Red: return host ? Id::netRedGuests : Id::netRedYours;
    case Decision::Result: return Id::netReadOn;
    case Decision::Setup: break;
  }
  return host ? Id::netYourChoice : Id::netHostChooses;
}

}  // namespace

// Only noted here; it takes effect at the next waitEvent, which copies it to lastDecision_.
void NetPlatform::decisionAt(Decision decision) { decision_ = decision; }

void NetPlatform::tellWhoseTurn() {
  if (shownDecision_ == decision_) return;
  local_.showStatus(std::string(text::get(language, whoseTurn(role_, decision_))));
  shownDecision_ = decision_;
}

// Sets ended_ first, so that a wait started from onSessionEnd goes to local_ and not to the
// connection. A second call skips the goodbye and the callback and only throws. It never returns
// normally, which is why waitEvent needs no value after it.
void NetPlatform::endSession(const SessionLost& end) {
  if (!ended_) {
    ended_ = true;
    if (peer_.isOpen()) peer_.leave(end.why);
    if (onSessionEnd && surface_) onSessionEnd(*surface_, end);
  }
  throw screen::SessionEnded{end.why};
}

// The peer is told and the connection closed here, so endSession, which gets the exception, finds
// it closed and sends no Bye.
void NetPlatform::outOfTurn(const std::string& what) {
  std::string why = "a press out of turn: " + what;
  peer_.refuse(why);
  throw SessionLost{"the other game was refused: it sent " + why, text::Id::netEndPeerRefused};
}

// Throws away waiting presses up to a Quit. A press made while the other player decides must not
// count at a later wait.
std::optional<InputEvent> NetPlatform::drainLocal() {
  while (auto event = local_.pollEvent())
    if (isQuit(event)) return event;
  return std::nullopt;
}

// Sorts one message and checks that it may come now. Answers may run ahead of this game: with seq_
// at 7, one for wait 9 is stored, while one for wait 5 is refused because that wait is over.
void NetPlatform::take(const Message& message) {
  if (auto* a = std::get_if<Answer>(&message)) {
    if (a->seq == seq_ && answersHere(lastDecision_))
      outOfTurn("an answer to wait " + std::to_string(a->seq) + ", which is this game's to answer");
    if (a->seq < seq_ || answers_.count(a->seq)) outOfTurn("a second answer to wait " + std::to_string(a->seq));
    if (answers_.size() >= kLargestLead) outOfTurn("more answers ahead than a game can give");
    answers_[a->seq] = *a;
    return;
  }
  if (auto* r = std::get_if<Ready>(&message)) {
    if (role_ != Role::Host) outOfTurn("a Ready from the host");
    if (guestReady_) outOfTurn("a second Ready for one result");
    // Compares with lastDecision_, the kind of the wait numbered seq_, because decision_ may
    // already describe the next one. A Ready for a later wait is kept and checked by waitEvent
    // when that wait comes.
    if (r->seq <= seq_ && lastDecision_ != Decision::Result)
      outOfTurn("a Ready at wait " + std::to_string(r->seq) + ", where no result is read");
    guestReady_ = r->seq;
    return;
  }
  if (auto* c = std::get_if<Check>(&message)) {
    if (peerChecks_.size() == kLargestCheckLead) outOfTurn("a third turn check before this game's");
    peerChecks_.push_back(*c);
    return;
  }
  peer_.refuse("a " + messageName(message) + " message during the game");
  throw SessionLost{"the other game was refused: it sent a " + messageName(message) + " message during the game",
                    text::Id::netEndPeerRefused};
}

// Waits only for the first message, then takes the rest without waiting. A loss is recorded rather
// than thrown, but a SessionLost from take, for a message out of turn, goes straight up to the
// caller.
void NetPlatform::takeMessages(int waitMs) {
  // Once the other game is gone, what it sent before is still played out.
  while (!lost_) {
    std::optional<Message> message;
    try {
      message = peer_.receive(waitMs);
    } catch (const SessionLost& lost) {
      lost_ = lost;
      return;
    }
    if (!message) return;
    take(*message);
    waitMs = 0;
  }
}

void NetPlatform::needPeer() const {
  if (lost_) throw *lost_;
}

std::optional<InputEvent> NetPlatform::waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) {
  surface_ = &surface;
  if (ended_) return local_.waitEvent(surface, timeoutMs);
  // Repeated at each call once set, without counting a new wait.
  if (quitPending_) return InputEvent{InputEvent::Kind::Quit};
  // Goes up once per wait, whoever answers and even if it times out. Both games must make the same
  // waits in the same order, or an answer would meet the wrong one.
  const std::uint32_t seq = ++seq_;
  lastDecision_ = decision_;
  tellWhoseTurn();
  try {
    // Answers the other game sent ahead are checked as their waits come.
    if (answersHere(decision_) && answers_.count(seq))
      outOfTurn("an answer to wait " + std::to_string(seq) + ", which is this game's to answer");
    if (guestReady_ && *guestReady_ <= seq && decision_ != Decision::Result)
      outOfTurn("a Ready at wait " + std::to_string(*guestReady_) + ", where no result is read");
    return answersHere(decision_) ? answer(surface, seq, timeoutMs) : follow(surface, seq, timeoutMs);
  } catch (const SessionLost& lost) {
    endSession(lost);
  }
}

// The wait is this player's to decide: the press is sent to the other game, then returned. held_
// outlives the call, so a press still waiting for the guest at a timeout is used at the next wait.
std::optional<InputEvent> NetPlatform::answer(const screen::Surface& surface, std::uint32_t seq,
                                              std::optional<int> timeoutMs) {
  const bool result = decision_ == Decision::Result;
  const auto deadline = timeoutMs ? Clock::now() + std::chrono::milliseconds(*timeoutMs) : Clock::time_point::max();
  local_.present(surface);
  for (;;) {
    takeMessages(0);
    needPeer();
    if (!held_) {
      int slice = kWindowSliceMs;
      if (timeoutMs) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Keeps the slice within the time left and at 0 once the deadline has passed.
        slice = static_cast<int>(std::clamp<long long>(left, 0, kWindowSliceMs));
      }
      auto event = local_.waitEvent(surface, slice);
      // Quit goes back to the game without an Answer being sent for this wait.
      if (isQuit(event)) return event;
      held_ = event;
    } else {
      takeMessages(kWindowSliceMs);
      if (auto quit = drainLocal()) return quit;
    }
    // At a result the host's press waits until the guest has read on too.
    if (held_ && (!result || guestReady_)) {
      peer_.send(Answer{seq, held_});
      std::optional<InputEvent> event = held_;
      // Both are cleared, so the next result needs a new press and a new Ready.
      held_.reset();
      guestReady_.reset();
      return event;
    }
    if (timeoutMs && Clock::now() >= deadline) {
      // A timeout is an answer too, one without an event, so the other game times out at the same
      // wait and not by its own clock.
      peer_.send(Answer{seq, std::nullopt});
      // Adds the agreed limit, not the time measured: a 500 ms wait that really took 507 adds 500,
      // and the follower adds the same.
      clockMs_ += *timeoutMs;
      return std::nullopt;
    }
  }
}

std::optional<InputEvent> NetPlatform::follow(const screen::Surface& surface, std::uint32_t seq,
                                              std::optional<int> timeoutMs) {
  const bool result = decision_ == Decision::Result;
  // The window shows what the game drew before it waits for the other player.
  local_.present(surface);
  for (;;) {
    // Looked for before needPeer, so answers that came before the connection was lost are still
    // played.
    if (auto found = answers_.find(seq); found != answers_.end()) {
      std::optional<InputEvent> event = found->second.event;
      answers_.erase(found);
      // Also guards the next line, which reads timeoutMs and needs it to be set.
      if (!event && !timeoutMs) outOfTurn("a timeout at wait " + std::to_string(seq) + ", which has no time limit");
      if (!event) clockMs_ += *timeoutMs;
      // Cleared only when a press ends the result. After a timeout the same result is still being
      // read, and a second Ready for it would be refused by the host.
      if (event && result) readySent_ = false;
      return event;
    }
    needPeer();
    if (result && !readySent_) {
      // The guest reads on with a press or a key of its own.
      auto event = local_.waitEvent(surface, kWindowSliceMs);
      if (isQuit(event)) return event;
      if (event) {
        peer_.send(Ready{seq});
        readySent_ = true;
      }
      takeMessages(0);
    } else {
      takeMessages(kWindowSliceMs);
      if (auto quit = drainLocal()) return quit;
    }
  }
}

// During a session only Quit comes through; other local presses are dropped, since the other game
// would know nothing of them.
std::optional<InputEvent> NetPlatform::pollEvent() {
  if (ended_) return local_.pollEvent();
  if (quitPending_) return InputEvent{InputEvent::Kind::Quit};
  try {
    takeMessages(0);
  } catch (const SessionLost& lost) {
    endSession(lost);
  }
  return drainLocal();
}

void NetPlatform::pause(const screen::Surface& surface, int units) {
  surface_ = &surface;
  if (ended_) return local_.pause(surface, units);
  // One unit is 10 ms, added in full before the pause: 35 units add 350, then run as slices of 10,
  // 10, 10 and 5.
  clockMs_ += static_cast<std::int64_t>(units) * 10;
  try {
    // Runs at least once, so even a pause of 0 units takes in what the other game sent.
    do {
      int slice = std::min(units, kPauseSliceUnits);
      local_.pause(surface, slice);
      units -= slice;
      takeMessages(0);
    } while (units > 0);
  } catch (const SessionLost& lost) {
    endSession(lost);
  }
}

void NetPlatform::checkTurnStart(int turn, const Digest& picture) {
  if (ended_) return;
  try {
    // Sent before waiting for the other's check; if both games waited first, neither would go on.
    peer_.send(Check{seq_, turn, picture});
    if (surface_) local_.present(*surface_);
    while (peerChecks_.empty()) {
      takeMessages(kWindowSliceMs);
      needPeer();
      if (drainLocal()) {
        quitPending_ = true;  // the game ends at its next look for events
        return;
      }
    }
    Check theirs = peerChecks_.front();
    peerChecks_.pop_front();
    if (theirs.seq != seq_ || theirs.turn != turn || theirs.hash != picture)
      throw SessionLost{
          "the two games went different ways: at the start of turn " + std::to_string(turn) + " their pictures differ",
          text::Id::netEndDiverged};
  } catch (const SessionLost& lost) {
    endSession(lost);
  }
}

}  // namespace kestra::net
