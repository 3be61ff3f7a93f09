/*
 * Pairs the two ends of a session. The host accepts sockets one at a time and runs its handshake
 * on each until one completes or the waiting is given up, while the guest connects once and runs
 * its own. Both get back the live connection with what the handshake settled.
 */
#include "net/session.hpp"

namespace kestra::net {

namespace {

constexpr int kAcceptSliceMs = 50;

}  // namespace

std::string gameVersion() { return KESTRA_VERSION; }

std::optional<Joined> waitForGuest(int listening, text::Language language, const std::vector<record::SlotFile>& files,
                                   const std::function<bool()>& keepWaiting,
                                   const std::function<void(const std::string&)>& refused) {
  while (keepWaiting()) {
    auto socket = acceptWithin(listening, kAcceptSliceMs);
    if (!socket) continue;
    // True because the guest may be a page speaking WebSocket on this same port.
    auto peer = std::make_unique<Connection>(*socket, true);
    try {
      SessionStart start = hostHandshake(*peer, gameVersion(), std::string(text::languageCode(language)), files);
      return Joined{std::move(peer), std::move(start)};
    } catch (const SessionLost& lost) {
      // peer is destroyed as this round ends, so the refused guest's connection is gone before the
      // next accept.
      refused(lost.why);
    }
  }
  return std::nullopt;
}

Joined joinHost(const Address& host, text::Language language, const std::string& directory,
                const WhileWaiting& whileWaiting) {
  auto peer = std::make_unique<Connection>(connectTo(host.host, host.port, kConnectMs, whileWaiting));
  SessionStart start =
      guestHandshake(*peer, gameVersion(), std::string(text::languageCode(language)), directory, whileWaiting);
  return Joined{std::move(peer), std::move(start)};
}

}  // namespace kestra::net
