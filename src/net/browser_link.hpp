#pragma once
// The browser edition's link: the page's WebSocket to the host, on the
// host's own port. Its waits give the browser back to the page, so the page
// never freezes while the game waits for the other one. The page holds one
// such link at a time.
#include <memory>
#include <optional>
#include <string>

#include "net/connection.hpp"

namespace kestra::net {

// The WebSocket address of a host the player typed: ws://HOST:PORT, or
// HOST[:PORT] (the default port); nothing when it is neither.
std::optional<std::string> webSocketAddress(const std::string& typed);

// Opens the page's WebSocket to url within waitMs; throws SessionLost naming
// the failure.
std::unique_ptr<Link> pageLinkTo(const std::string& url, int waitMs);

}  // namespace kestra::net
