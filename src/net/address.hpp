#pragma once
// Where a network session meets: HOST[:PORT] for a guest, [ADDRESS:]PORT for
// a host. An IPv6 address with a port is written in brackets: [::1]:27150.
#include <optional>
#include <string>
#include <vector>

namespace kestra::net {

// The port a host listens on unless told otherwise.
inline constexpr int kDefaultPort = 27150;

struct Address {
  std::string host;  // empty: every address of the machine
  int port = kDefaultPort;
};

// HOST[:PORT]; nothing when it is not one.
std::optional<Address> parseJoinAddress(const std::string& text);
// The machine's IPv4 addresses other than loopback: what a host tells its guest.
std::vector<std::string> localAddresses();

// PORT, ADDRESS:PORT or empty (every address, the default port); port 0 takes a free one.
std::optional<Address> parseHostAddress(const std::string& text);

}  // namespace kestra::net
