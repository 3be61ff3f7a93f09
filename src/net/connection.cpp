/*
 * Carries whole messages over one non-blocking TCP socket, and makes the listening and connecting
 * sockets for it. Outgoing messages are framed, added to a backlog and written as far as the
 * system takes them; incoming bytes pass the wire decision, a WebSocket unwrapping if needed, then
 * a frame reader that yields messages. A host's connection may start undecided, holding its frames
 * until the peer's first bytes show which wire it speaks. The keep-alive, the leftover output and
 * the silence check are all done inside receive, so the owner has to call it regularly. Once
 * closed, the socket is -1: send then does nothing and receive throws.
 */
#include "net/connection.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestra::net {

namespace {

using Clock = std::chrono::steady_clock;

// How often a game waiting to meet the other one looks after its window.
constexpr int kWaitingSliceMs = 50;

// A peer that said goodbye may still take a moment to take our last bytes.
constexpr int kLeaveDrainMs = 2000;

// Adds the flag to those already set. From then on send and recv return at once with EAGAIN when
// they can do nothing, and waiting is left to poll with a time limit.
void makeNonBlocking(int socket) {
  int flags = fcntl(socket, F_GETFL, 0);
  fcntl(socket, F_SETFL, flags | O_NONBLOCK);
}

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

int remainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

// Owns the socket from here on; the destructor closes it. Both clocks start now, so a peer that
// has not spoken yet gets the full silence limit.
Connection::Connection(int socket, bool mayBeWebSocket)
    : socket_(socket),
      wire_(mayBeWebSocket ? Wire::Undecided : Wire::Raw),
      lastHeard_(Clock::now()),
      lastSent_(Clock::now()) {
  makeNonBlocking(socket_);
  int on = 1;
  // Presses are small and must not wait for more to join them.
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Connection::~Connection() { closeNow(); }

// May be called again: the -1 keeps a second call from closing a descriptor number the system has
// since given to something else.
void Connection::closeNow() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

// Closes before it throws, so whoever catches the SessionLost finds isOpen() false and has nobody
// left to say goodbye to.
void Connection::lost(const std::string& why, text::Id headline) {
  closeNow();
  throw SessionLost{why, headline};
}

// Writes until the backlog is empty or the system takes no more. A partial write is normal: of 100
// bytes with 60 taken, the last 40 stay for the next call, which receive makes when poll reports
// room.
void Connection::flush() {
  while (!outgoing_.empty() && socket_ >= 0) {
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by default
    // ends the whole process.
    ssize_t n = ::send(socket_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    if (n < 0 && (errno == EPIPE || errno == ECONNRESET)) {
      // The other game has gone: what it sent before is still read, then its close.
      outgoing_.clear();
      return;
    }
    if (n < 0) lost(systemError("the connection to the other game broke"));
    outgoing_.erase(0, static_cast<size_t>(n));
    lastSent_ = Clock::now();
  }
  if (outgoing_.size() > kLargestBacklog) lost("the other game stopped taking what this one sends");
}

std::string Connection::onWire(const std::string& frame) const {
  return wire_ == Wire::WebSocket ? webSocketFrame(WebSocketOpcode::Binary, frame) : frame;
}

// On a closed connection the message is dropped silently; the caller learns of the end from its
// next receive. Frames held while the wire is undecided are kept unwrapped, since their envelope
// depends on the decision. May throw SessionLost through flush.
void Connection::send(const Message& message) {
  if (socket_ < 0) return;
  if (wire_ == Wire::Undecided) {
    held_.push_back(encodeFrame(message));
    return;
  }
  outgoing_ += onWire(encodeFrame(message));
  flush();
}

// Decides the wire once, from the peer's first bytes, and then passes everything on. Bytes
// gathered before the decision are replayed into the chosen reader, so a first read of 3 bytes
// loses nothing: they wait for a fourth.
void Connection::take(const char* bytes, size_t count) {
  if (wire_ == Wire::Raw) return reader_.feed(bytes, count);
  if (wire_ == Wire::WebSocket) return takeWebSocket(bytes, count);
  firstBytes_.append(bytes, count);
  if (firstBytes_.size() < 4) return;
  if (!looksLikeHttp(firstBytes_)) {
    wire_ = Wire::Raw;
    reader_.feed(firstBytes_.data(), firstBytes_.size());
  } else {
    size_t end = firstBytes_.find("\r\n\r\n");
    if (end == std::string::npos) {
      // Looked at only while the blank line that ends the request is still missing; it bounds what
      // firstBytes_ can grow to.
      if (firstBytes_.size() > kLargestUpgradeRequest)
        throw ProtocolError{"an HTTP request of more than " + std::to_string(kLargestUpgradeRequest) + " bytes"};
      return;
    }
    // The answer is queued before any held frame, because WebSocket frames may only follow the
    // finished upgrade. With the blank line found at 200, the request is the first 204 bytes and
    // whatever starts at 204 is already WebSocket data.
    outgoing_ += upgradeAnswer(std::string_view(firstBytes_).substr(0, end + 4));
    wire_ = Wire::WebSocket;
    std::string rest = firstBytes_.substr(end + 4);
    takeWebSocket(rest.data(), rest.size());
  }
  firstBytes_.clear();
  // What this game said meanwhile goes out now, on the wire the other game speaks.
  for (const std::string& frame : held_) outgoing_ += onWire(frame);
  held_.clear();
  flush();
}

// Payloads are fed to reader_ as one stream of bytes, so a game frame may be split over several
// WebSocket frames, or several may share one.
void Connection::takeWebSocket(const char* bytes, size_t count) {
  webSocket_.feed(bytes, count);
  while (auto frame = webSocket_.next()) {
    switch (frame->opcode) {
      case WebSocketOpcode::Binary:
      case WebSocketOpcode::Continuation: reader_.feed(frame->payload.data(), frame->payload.size()); break;
      // Only queued here; receive asks poll for room while the backlog is not empty and flushes it
      // then.
      case WebSocketOpcode::Ping: outgoing_ += webSocketFrame(WebSocketOpcode::Pong, frame->payload); break;
      case WebSocketOpcode::Pong: break;
      case WebSocketOpcode::Close: lost("the other game closed the connection");
      case WebSocketOpcode::Text: throw ProtocolError{"a WebSocket text message"};
    }
  }
}

// Hands out messages already buffered before it touches the socket. Input that completes no
// message goes round again without a look at the deadline, so even waitMs 0 reads on until a
// message is whole or the socket has nothing more.
std::optional<Message> Connection::receive(int waitMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (socket_ < 0) throw SessionLost{"the connection is closed"};
    // Said on every call: a game that only listens must still be heard.
    if (Clock::now() - lastSent_ >= kKeepAliveEvery) send(Ping{});
    try {
      while (auto message = reader_.next()) {
        lastHeard_ = Clock::now();
        if (std::holds_alternative<Ping>(*message)) continue;
        if (auto* bye = std::get_if<Bye>(&*message)) lost("the other game left: " + bye->why, text::Id::netEndPeerLeft);
        if (auto* refused = std::get_if<Refuse>(&*message))
          lost("the other game refused this one: " + refused->why, text::Id::netEndRefusedByPeer);
        return message;
      }
    } catch (const ProtocolError& error) {
      // refuse comes before the throw because it still needs the open socket to tell the peer why.
      refuse(error.why);
      throw SessionLost{"the other game was refused: it sent " + error.why, text::Id::netEndPeerRefused};
    }
    // Capped at the keep-alive interval, so a 5000 ms wait is cut into polls of at most 1000 ms
    // and the Ping above gets its turn.
    int wait = std::min(remainingMs(deadline), static_cast<int>(kKeepAliveEvery.count()));
    // Room to write is asked for only with a backlog; an idle socket is nearly always writable and
    // would make poll return at once, turning the wait into a busy loop.
    pollfd p{socket_, static_cast<short>(POLLIN | (outgoing_.empty() ? 0 : POLLOUT)), 0};
    int ready = poll(&p, 1, wait);
    if (ready < 0 && errno != EINTR) lost(systemError("waiting for the other game failed"));
    // A hang-up or an error is read like input: recv still delivers the last bytes, then reports
    // the close as 0 or the error itself.
    if (ready > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR))) {
      char chunk[16384];
      ssize_t n = recv(socket_, chunk, sizeof chunk, 0);
      if (n == 0) lost("the other game closed the connection");
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        lost(systemError("the connection to the other game broke"));
      if (n > 0) {
        lastHeard_ = Clock::now();
        try {
          take(chunk, static_cast<size_t>(n));
        } catch (const ProtocolError& error) {
          refuse(error.why);
          throw SessionLost{"the other game was refused: it sent " + error.why, text::Id::netEndPeerRefused};
        }
      }
      continue;
    }
    if (ready > 0 && (p.revents & POLLOUT)) flush();
    // Comes after the read, so bytes that piled up while the caller was busy elsewhere count as
    // heard before the silence is measured.
    if (Clock::now() - lastHeard_ >= kPeerSilenceLimit)
      lost("nothing heard from the other game for " + std::to_string(kPeerSilenceLimit.count() / 1000) + " seconds");
    if (remainingMs(deadline) == 0) return std::nullopt;
  }
}

void Connection::leave(const std::string& why) {
  if (socket_ < 0) return;
  send(Bye{why});
  // Our last bytes go out before the close, and the peer's are taken so that
  // the close is not a reset that could drop them on the way.
  shutdown(socket_, SHUT_WR);
  // One deadline for the whole drain: a peer that keeps sending cannot stretch it beyond
  // kLeaveDrainMs. What is read is thrown away.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kLeaveDrainMs);
  while (socket_ >= 0 && remainingMs(deadline) > 0) {
    pollfd p{socket_, POLLIN, 0};
    if (poll(&p, 1, remainingMs(deadline)) <= 0) break;
    char chunk[4096];
    if (recv(socket_, chunk, sizeof chunk, 0) <= 0) break;
  }
  closeNow();
}

// Makes one attempt to write and closes without the drain that leave does. A closed connection is
// left alone, so callers need not check first.
void Connection::refuse(const std::string& why) {
  if (socket_ < 0) return;
  // A peer whose wire is not known yet (a broken HTTP request) gets no message it could read.
  if (wire_ != Wire::Undecided) outgoing_ += onWire(encodeFrame(Refuse{why}));
  flush();
  closeNow();
}

// The caller owns the returned socket. Only the first address found is tried; an empty address
// asks for the IPv6 wildcard, which with V6ONLY off takes IPv4 as well.
int listenOn(const std::string& address, int port) {
  addrinfo hints{};
  hints.ai_family = address.empty() ? AF_INET6 : AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  if (int e = getaddrinfo(address.empty() ? nullptr : address.c_str(), service.c_str(), &hints, &found))
    throw SessionLost{"cannot listen on " + address + ": " + gai_strerror(e)};
  int s = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  if (s < 0) {
    freeaddrinfo(found);
    throw SessionLost{systemError("cannot make a socket")};
  }
  int on = 1, off = 0;
  // Lets a host take the same port again while connections from its last run still linger in
  // TIME_WAIT.
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // Every address means IPv4 guests too.
  if (found->ai_family == AF_INET6) setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
  bool ok = bind(s, found->ai_addr, found->ai_addrlen) == 0 && listen(s, 1) == 0;
  freeaddrinfo(found);
  if (!ok) {
    // Built before close, which may overwrite errno.
    std::string why = systemError("cannot listen on port " + service);
    close(s);
    throw SessionLost{why};
  }
  // A guest can vanish between poll and accept; on a blocking socket that accept would then hang.
  makeNonBlocking(s);
  return s;
}

// Tells the port the system chose when listenOn was given 0. The port is stored in network byte
// order: the bytes 0x1F 0x90 are 8080.
int listeningPort(int socket) {
  sockaddr_storage a{};
  socklen_t size = sizeof a;
  getsockname(socket, reinterpret_cast<sockaddr*>(&a), &size);
  if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port);
  return ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
}

// A timeout and a failed accept look the same to the caller, which can simply ask again. The
// caller owns the returned socket.
std::optional<int> acceptWithin(int listening, int waitMs) {
  pollfd p{listening, POLLIN, 0};
  if (poll(&p, 1, waitMs) <= 0) return std::nullopt;
  int s = accept(listening, nullptr, nullptr);
  if (s < 0) return std::nullopt;
  return s;
}

// Tries the addresses of the host in turn under one shared deadline. If none answers, the
// exception carries the failure of the last one tried.
int connectTo(const std::string& host, int port, int waitMs, const WhileWaiting& whileWaiting) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  if (int e = getaddrinfo(host.c_str(), service.c_str(), &hints, &found))
    throw SessionLost{"cannot find " + host + ": " + gai_strerror(e)};
  std::string why = "cannot reach " + host + ":" + service;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (addrinfo* a = found; a; a = a->ai_next) {
    int s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s < 0) continue;
    makeNonBlocking(s);
    int r = connect(s, a->ai_addr, a->ai_addrlen);
    if (r < 0 && errno == EINPROGRESS) {
      pollfd p{s, POLLOUT, 0};
      // Stands as the result when the loop below runs out of time without poll reporting anything.
      int error = ETIMEDOUT;
      int ready = 0;
      // Waits in slices so that whileWaiting runs about every 50 ms, some 60 times in a wait of
      // 3000 ms.
      while (ready == 0 && remainingMs(deadline) > 0) {
        ready = poll(&p, 1, std::min(remainingMs(deadline), kWaitingSliceMs));
        if (whileWaiting) whileWaiting();
      }
      if (ready > 0) {
        // poll reports a finished attempt whether it succeeded or failed; SO_ERROR tells which,
        // with 0 for success.
        socklen_t size = sizeof error;
        getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size);
      }
      r = error == 0 ? 0 : -1;
      // Put back into errno because systemError below reads the reason from there.
      errno = error;
    }
    if (r == 0) {
      freeaddrinfo(found);
      return s;
    }
    why = systemError("cannot reach " + host + ":" + service);
    close(s);
  }
  freeaddrinfo(found);
  throw SessionLost{why};
}

}  // namespace kestra::net
