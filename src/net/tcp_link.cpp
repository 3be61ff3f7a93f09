// The TCP link: a connected, non-blocking socket. Also the host's listening
// socket and the guest's connect, which only TCP has.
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

#include "net/connection.hpp"

namespace kestra::net {

namespace {

using Clock = std::chrono::steady_clock;

// How often a game waiting to meet the other one looks after its window.
constexpr int kWaitingSliceMs = 50;

void makeNonBlocking(int socket) {
  int flags = fcntl(socket, F_GETFL, 0);
  fcntl(socket, F_SETFL, flags | O_NONBLOCK);
}

// Reads errno, so it tells of the last call that set it.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// EINTR belongs here too: a call broken off by a signal before it moved anything can simply be
// tried again.
bool wouldWait() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

// Owns its socket from construction and closes it when destroyed. Sending and receiving never
// block: an empty result says nothing could move yet, and waitReady is where the time is spent.
class TcpLink : public Link {
 public:
  explicit TcpLink(int socket) : socket_(socket) {
    makeNonBlocking(socket_);
    int on = 1;
    // Presses are small and must not wait for more to join them.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~TcpLink() override { close(socket_); }
  // A copy would close the same descriptor a second time.
  TcpLink(const TcpLink&) = delete;
  TcpLink& operator=(const TcpLink&) = delete;

  // May take only the first part of bytes; the count returned says how much went, and the rest is
  // still the caller's to send.
  LinkResult sendSome(std::string_view bytes) override {
    // Without MSG_NOSIGNAL, writing to a connection the other end has closed would raise SIGPIPE
    // and kill the game instead of giving EPIPE.
    ssize_t n = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n >= 0) return {LinkResult::Kind::Moved, static_cast<size_t>(n), {}};
    if (wouldWait()) return {};
    if (errno == EPIPE || errno == ECONNRESET) return {LinkResult::Kind::Closed, 0, {}};
    return {LinkResult::Kind::Broken, 0, std::strerror(errno)};
  }

  LinkResult receiveSome(char* buffer, size_t size) override {
    ssize_t n = recv(socket_, buffer, size, 0);
    if (n > 0) return {LinkResult::Kind::Moved, static_cast<size_t>(n), {}};
    // Zero bytes is how recv tells that the other end has finished sending.
    if (n == 0) return {LinkResult::Kind::Closed, 0, {}};
    if (wouldWait()) return {};
    return {LinkResult::Kind::Broken, 0, std::strerror(errno)};
  }

  // The text is empty when the socket is ready, but also when the time ran out or a signal came,
  // so the caller has to try to move bytes to find out. POLLOUT is asked for only when there is
  // something to send: a socket with room counts as ready at once, and the wait would not sleep.
  std::string waitReady(int waitMs, bool wantsToSend) override {
    pollfd p{socket_, static_cast<short>(POLLIN | (wantsToSend ? POLLOUT : 0)), 0};
    if (poll(&p, 1, waitMs) < 0 && errno != EINTR) return std::strerror(errno);
    return {};
  }

  // Closes one direction only, so what the other end still sends can be read.
  void shutdownSending() override { shutdown(socket_, SHUT_WR); }

 private:
  int socket_;
};

}  // namespace

Connection::Connection(int socket, bool mayBeWebSocket)
    : Connection(std::make_unique<TcpLink>(socket), mayBeWebSocket) {}

// An empty address listens on every interface through one IPv6 socket; a given one takes the
// family it resolves to. With port 0 the system picks a free port, which listeningPort then tells.
// The caller owns the socket returned.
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
  // Without SO_REUSEADDR, bind can fail for a while after an earlier session because its old
  // connections linger.
  int on = 1, off = 0;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // Every address means IPv4 guests too.
  if (found->ai_family == AF_INET6) setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
  bool ok = bind(s, found->ai_addr, found->ai_addrlen) == 0 && listen(s, 1) == 0;
  freeaddrinfo(found);
  if (!ok) {
    std::string why = systemError("cannot listen on port " + service);
    close(s);
    throw SessionLost{why};
  }
  // A guest that poll reported may be gone when accept runs; a blocking socket would then hang the
  // host.
  makeNonBlocking(s);
  return s;
}

int listeningPort(int socket) {
  sockaddr_storage a{};
  socklen_t size = sizeof a;
  getsockname(socket, reinterpret_cast<sockaddr*>(&a), &size);
  if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port);
  return ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
}

// Nothing means that no guest came in time or that poll or accept failed, and the caller tells
// these apart no further.
std::optional<int> acceptWithin(int listening, int waitMs) {
  pollfd p{listening, POLLIN, 0};
  if (poll(&p, 1, waitMs) <= 0) return std::nullopt;
  int s = accept(listening, nullptr, nullptr);
  if (s < 0) return std::nullopt;
  return s;
}

// Tries the addresses the name resolves to one after another and returns the first socket that
// connects, which the caller then owns. When none does, the reason thrown is that of the last one
// tried.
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
  // One deadline for all addresses together, so a name with several does not multiply the wait.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (addrinfo* a = found; a; a = a->ai_next) {
    int s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s < 0) continue;
    makeNonBlocking(s);
    int r = connect(s, a->ai_addr, a->ai_addrlen);
    // A non-blocking connect usually goes on in the background. The socket turning writable only
    // says that the attempt is over; SO_ERROR says whether it worked.
    if (r < 0 && errno == EINPROGRESS) {
      pollfd p{s, POLLOUT, 0};
      // Stays as the reason when poll never reports the socket.
      int error = ETIMEDOUT;
      int ready = 0;
      // Sleeps in short slices so that whileWaiting gets its turn: with 120 ms left they are about
      // 50, 50 and 20.
      while (ready == 0 && remainingMs(deadline) > 0) {
        ready = poll(&p, 1, std::min(remainingMs(deadline), kWaitingSliceMs));
        if (whileWaiting) whileWaiting();
      }
      if (ready > 0) {
        socklen_t size = sizeof error;
        getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size);
      }
      r = error == 0 ? 0 : -1;
      // Put where systemError below will look for it.
      errno = error;
    }
    if (r == 0) {
      freeaddrinfo(found);
      return s;
    }
    // Taken before close, which may set errno itself.
    why = systemError("cannot reach " + host + ":" + service);
    close(s);
  }
  freeaddrinfo(found);
  throw SessionLost{why};
}

}  // namespace kestra::net
