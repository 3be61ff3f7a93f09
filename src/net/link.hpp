#pragma once
// What carries a connection's bytes: a TCP socket, or the page's WebSocket in
// the browser edition. A link never waits longer than it is asked to, and a
// link whose waits must give the browser back to the page does so.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestra::net {

// What a link did with bytes: moved some, had nothing to do now, found the
// other end closed, or broke (why says how).
struct LinkResult {
  enum class Kind { Moved, Nothing, Closed, Broken };
  Kind kind = Kind::Nothing;
  size_t count = 0;
  std::string why;
};

class Link {
 public:
  virtual ~Link() = default;
  // Sends what it can of bytes at once.
  virtual LinkResult sendSome(std::string_view bytes) = 0;
  // Takes what has come, up to size bytes, at once.
  virtual LinkResult receiveSome(char* buffer, size_t size) = 0;
  // Waits up to waitMs until bytes have come (or, when wantsToSend, until
  // more can be sent). Nothing when all is well, else why the wait failed.
  virtual std::string waitReady(int waitMs, bool wantsToSend) = 0;
  // Nothing more will be sent; what was sent still goes out.
  virtual void shutdownSending() = 0;
};

// The milliseconds left until deadline, never below 0.
inline int remainingMs(std::chrono::steady_clock::time_point deadline) {
  auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace kestra::net
