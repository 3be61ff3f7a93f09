#pragma once
// How the two ends of a network session meet: the host waits for a guest and
// refuses any that does not complete the handshake, the guest connects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/address.hpp"
#include "net/connection.hpp"
#include "net/handshake.hpp"
#include "text/language.hpp"

namespace kestra::net {

// A guest that has not connected within this long is given up.
inline constexpr int kConnectMs = 10000;

struct Joined {
  std::unique_ptr<Connection> peer;
  SessionStart start;
};

// This game's version, which the other game's must equal.
std::string gameVersion();

// Waits for a guest on the listening socket as long as keepWaiting says so
// (asked every few milliseconds). A guest that fails the handshake is told
// why, refused is told the reason, and the host waits for the next one.
// Nothing when the waiting was given up.
std::optional<Joined> waitForGuest(int listening, text::Language language, const std::vector<record::SlotFile>& files,
                                   const std::function<bool()>& keepWaiting,
                                   const std::function<void(const std::string&)>& refused);

// Connects to the host and takes its slot files into directory, doing
// whileWaiting every few milliseconds meanwhile. Throws SessionLost naming
// what went wrong.
Joined joinHost(const Address& host, text::Language language, const std::string& directory,
                const WhileWaiting& whileWaiting = {});

}  // namespace kestra::net
