#pragma once
// The platform of a game that plays with another one over the network. Both
// games run the whole session; only what their waits return travels. At each
// wait the game has said whose decision it is (decisionAt): the host answers
// the setup's and BLUE's, the guest RED's, and a result both read ends when
// both have pressed on (the host's press is the one both games take). The
// game that answers a wait sends its answer, tagged with the wait's number;
// the other takes it from there, and ignores its own player's presses
// meanwhile. Looks for events without a wait find nothing on both sides
// (presses made then would not count anyway), except the window's close.
//
// When the session ends (the other game left, vanished, broke the protocol,
// or the two games went different ways), onSessionEnd is told, and the call
// throws screen::SessionEnded.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "net/connection.hpp"
#include "screen/platform_wrapper.hpp"
#include "text/language.hpp"

namespace kestra::net {

// A window that waits for the other game stays alive: it is looked at this often.
inline constexpr int kWindowSliceMs = 20;
// How many answers the other game may send ahead of this one.
inline constexpr size_t kLargestLead = 4096;

class NetPlatform : public screen::PlatformWrapper {
 public:
  NetPlatform(screen::Platform& local, Connection& peer, Role role)
      : PlatformWrapper(local), local_(local), peer_(peer), role_(role) {}

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override;
  std::optional<screen::InputEvent> pollEvent() override;
  void pause(const screen::Surface& surface, int units) override;
  // The session's own clock, the same in both games: it runs by the pauses
  // and the waits whose time ran out.
  std::int64_t nowMs() override { return clockMs_; }
  // Each wait tells the player, outside the picture, whose turn it is.
  void decisionAt(screen::Decision decision) override;

  // A turn has started with this picture: both games must show the same.
  void checkTurnStart(int turn, const Digest& picture);

  // Told once, with the screen as the session left it and the reason, before
  // the call that found the end throws screen::SessionEnded.
  std::function<void(const screen::Surface&, const SessionLost& end)> onSessionEnd;

  Role role() const { return role_; }
  // The language of the status line, the game's.
  text::Language language = text::Language::Japanese;
  bool answersHere(screen::Decision decision) const {
    return (decision != screen::Decision::Red) == (role_ == Role::Host);
  }

 private:
  std::optional<screen::InputEvent> answer(const screen::Surface& surface, std::uint32_t seq,
                                           std::optional<int> timeoutMs);
  std::optional<screen::InputEvent> follow(const screen::Surface& surface, std::uint32_t seq,
                                           std::optional<int> timeoutMs);
  // Takes what the other game sent, waiting up to waitMs for the first message.
  void takeMessages(int waitMs);
  void take(const Message& message);
  // Throws SessionLost when the other game is gone.
  void needPeer() const;
  // The window's close, when the player closed it; other events are dropped.
  std::optional<screen::InputEvent> drainLocal();
  void tellWhoseTurn();
  [[noreturn]] void outOfTurn(const std::string& what);
  [[noreturn]] void endSession(const SessionLost& end);

  screen::Platform& local_;
  Connection& peer_;
  Role role_;
  screen::Decision decision_ = screen::Decision::Setup;
  std::uint32_t seq_ = 0;                                    // the number of the last wait
  screen::Decision lastDecision_ = screen::Decision::Setup;  // whose that wait was
  std::optional<screen::Decision> shownDecision_;            // whose turn the status line tells
  bool quitPending_ = false;                                 // the window was closed while a turn check waited
  std::int64_t clockMs_ = 0;
  const screen::Surface* surface_ = nullptr;  // the one the game draws on
  std::map<std::uint32_t, Answer> answers_;   // the other game's, for waits to come
  std::optional<screen::InputEvent> held_;    // the host's press at a result, until the guest reads on
  std::optional<std::uint32_t> guestReady_;   // at the host: the guest has read on at that wait
  bool readySent_ = false;                    // at the guest: it has read on at this result
  // The other game's checks not compared yet: this turn's and, when it is
  // ahead, the next one's (it waits there for this game's).
  std::deque<Check> peerChecks_;
  std::optional<SessionLost> lost_;  // why the other game is gone
  bool ended_ = false;
};

}  // namespace kestra::net
