#pragma once
// One TCP connection to the other game: whole messages out and in, never
// blocking the caller longer than it asks, with a keep-alive that notices a
// peer that has vanished.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/websocket.hpp"
#include "net/wire.hpp"
#include "text/text_id.hpp"

namespace kestra::net {

// The session cannot go on: the peer left, vanished or was refused. The
// player is told what happened in the game's language (headline); why says it
// in the protocol's words, for the log and the other game.
struct SessionLost {
  std::string why;
  text::Id headline = text::Id::netEndLost;
};

// A peer that sends nothing for this long is taken for gone; a game that has
// sent nothing for a second says it is still there.
inline constexpr std::chrono::milliseconds kPeerSilenceLimit{5000};
inline constexpr std::chrono::milliseconds kKeepAliveEvery{1000};
// What the peer has not taken yet, beyond which it is taken for gone.
inline constexpr size_t kLargestBacklog = 8 * 1024 * 1024;

class Connection {
 public:
  // Takes over a connected socket. A host's connection may turn out to be a
  // page's WebSocket: its first bytes tell (what this game sends waits until
  // they have come).
  explicit Connection(int socket, bool mayBeWebSocket = false);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void send(const Message& message);
  // The next message, waiting up to waitMs milliseconds for one. Throws
  // SessionLost when the peer is gone (a Bye or a Refuse from it included)
  // and when it sent what this protocol refuses: then the peer is told why
  // and the connection is closed.
  std::optional<Message> receive(int waitMs);
  // Says goodbye with the reason, lets what is queued go out (bounded) and closes.
  void leave(const std::string& why);
  // Refuses the peer: tells it why and closes.
  void refuse(const std::string& why);
  bool isOpen() const { return socket_ >= 0; }

 private:
  void flush();
  // Bytes as they came from the socket.
  void take(const char* bytes, size_t count);
  void takeWebSocket(const char* bytes, size_t count);
  // A message's frame as it goes on this connection's wire.
  std::string onWire(const std::string& frame) const;
  void closeNow();
  [[noreturn]] void lost(const std::string& why, text::Id headline = text::Id::netEndLost);

  enum class Wire { Undecided, Raw, WebSocket };
  int socket_;
  Wire wire_;
  std::string firstBytes_;         // while undecided: what came so far
  std::vector<std::string> held_;  // while undecided: the frames to send
  WebSocketReader webSocket_;
  FrameReader reader_;
  std::string outgoing_;
  std::chrono::steady_clock::time_point lastHeard_, lastSent_;
};

// A socket listening on address:port ("" for every address); port 0 takes a
// free one. Throws SessionLost naming the failure.
int listenOn(const std::string& address, int port);
// The port a listening socket got.
int listeningPort(int socket);
// A connected socket, or nothing when none came within waitMs.
std::optional<int> acceptWithin(int listening, int waitMs);
// Something to do every few milliseconds while a game waits to meet the
// other one: keeping its window alive.
using WhileWaiting = std::function<void()>;

// Connects within waitMs; throws SessionLost naming the failure.
int connectTo(const std::string& host, int port, int waitMs, const WhileWaiting& whileWaiting = {});

}  // namespace kestra::net
