/*
 * Carries a session over a WebSocket that the web page owns, reached through Module.kestraPage.
 * pageLinkTo opens it and waits until it is open, then hands out a PageLink that passes bytes
 * between the Link interface and the page. The page calls take no handle, so every PageLink acts
 * on the same page socket and there should be one at a time.
 */
#include "net/browser_link.hpp"

#include <emscripten.h>

#include <chrono>

#include "net/address.hpp"

namespace kestra::net {

namespace {

// The page's socket as web/page-join.js keeps it.
EM_JS(void, pageLinkOpen, (const char* url), { Module.kestraPage.linkOpen(UTF8ToString(url)); });
EM_JS(int, pageLinkState, (), { return Module.kestraPage.linkState(); });
// Suspends the C++ side until the promise settles, which lets the page handle socket events
// meanwhile.
EM_ASYNC_JS(void, pageLinkWait, (int ms), { await Module.kestraPage.linkWait(ms); });
// slice copies the bytes out of the heap, so the caller's buffer is free again after the call.
EM_JS(int, pageLinkSend, (const char* bytes, int size),
      { return Module.kestraPage.linkSend(HEAPU8.slice(bytes, bytes + size)) ? 1 : 0; });
// linkTake must return no more than size bytes, as set writes all it is given into the buffer.
EM_JS(int, pageLinkTake, (char* buffer, int size), {
  const got = Module.kestraPage.linkTake(size);
  HEAPU8.set(got, buffer);
  return got.length;
});
EM_JS(void, pageLinkClose, (), { Module.kestraPage.linkClose(); });

// linkState's answers.
constexpr int kConnecting = 0;
constexpr int kOpen = 1;

constexpr int kOpeningSliceMs = 50;
constexpr char kWebSocketScheme[] = "ws://";

class PageLink : public Link {
 public:
  PageLink() = default;
  ~PageLink() override { pageLinkClose(); }
  // A copy's destructor would close the socket while the other link still uses it.
  PageLink(const PageLink&) = delete;
  PageLink& operator=(const PageLink&) = delete;

  LinkResult sendSome(std::string_view bytes) override {
    if (!pageLinkSend(bytes.data(), static_cast<int>(bytes.size()))) return {LinkResult::Kind::Closed, 0, {}};
    return {LinkResult::Kind::Moved, bytes.size(), {}};
  }

  LinkResult receiveSome(char* buffer, size_t size) override {
    // Bytes are taken before the state is checked, so data that came in before a close is still
    // delivered.
    int got = pageLinkTake(buffer, static_cast<int>(size));
    if (got > 0) return {LinkResult::Kind::Moved, static_cast<size_t>(got), {}};
    if (pageLinkState() != kOpen) return {LinkResult::Kind::Closed, 0, {}};
    return {};
  }

  std::string waitReady(int waitMs, bool) override {
    // The WebSocket takes whatever is sent at once: only what comes is waited for.
    pageLinkWait(waitMs);
    return {};
  }

  void shutdownSending() override {}
};

}  // namespace

std::optional<std::string> webSocketAddress(const std::string& typed) {
  std::string rest = typed;
  // sizeof counts the terminating zero, hence the minus one.
  if (rest.rfind(kWebSocketScheme, 0) == 0) rest = rest.substr(sizeof kWebSocketScheme - 1);
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  auto address = parseJoinAddress(rest);
  if (!address) return std::nullopt;
  // parseJoinAddress strips the brackets of an IPv6 host, and the URL needs them back before the
  // port.
  const bool bracketed = address->host.find(':') != std::string::npos;
  return kWebSocketScheme + (bracketed ? "[" + address->host + "]" : address->host) + ":" +
         std::to_string(address->port) + "/";
}

std::unique_ptr<Link> pageLinkTo(const std::string& url, int waitMs) {
  pageLinkOpen(url.c_str());
  // Made before the wait, so that the throw below closes the page's socket through the destructor.
  auto link = std::make_unique<PageLink>();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (pageLinkState() == kConnecting && remainingMs(deadline) > 0) pageLinkWait(kOpeningSliceMs);
  if (pageLinkState() != kOpen) throw SessionLost{"cannot reach " + url};
  return link;
}

}  // namespace kestra::net
