/*
 * Parses the addresses typed for a network session and lists the machine's own IPv4 addresses.
 * parseJoinAddress and parseHostAddress share split and parsePort, and differ in the smallest port
 * allowed and in whether the host may be left out.
 */
#include "net/address.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cctype>

namespace kestra::net {

namespace {

constexpr int kLargestPort = 65535;

std::optional<int> parsePort(const std::string& text, int smallest) {
  // Five digits at most keep the sum below within 99999, so it cannot overflow before the range
  // check.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int port = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port < smallest || port > kLargestPort) return std::nullopt;
  return port;
}

// HOST, HOST:PORT, [V6], [V6]:PORT.
std::optional<Address> split(const std::string& text, int smallestPort) {
  Address a;
  std::string rest;
  if (!text.empty() && text[0] == '[') {
    size_t close = text.find(']');
    // Refuses a bracket that is never closed and the empty pair [].
    if (close == std::string::npos || close == 1) return std::nullopt;
    a.host = text.substr(1, close - 1);
    rest = text.substr(close + 1);
    if (!rest.empty() && rest[0] != ':') return std::nullopt;
  } else {
    size_t colon = text.find(':');
    // A bare IPv6 address has several colons and no port.
    if (colon != std::string::npos && text.find(':', colon + 1) != std::string::npos) colon = std::string::npos;
    a.host = text.substr(0, colon);
    if (colon != std::string::npos) rest = text.substr(colon);
  }
  if (!rest.empty()) {
    // Drops the colon; a colon with nothing after it leaves an empty port, which is refused.
    auto port = parsePort(rest.substr(1), smallestPort);
    if (!port) return std::nullopt;
    a.port = *port;
  }
  for (char c : a.host)
    if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c))) return std::nullopt;
  return a;
}

}  // namespace

std::vector<std::string> localAddresses() {
  std::vector<std::string> found;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return found;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface without an address has a null ifa_addr.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    in_addr address = reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr;
    // The top byte in host order tells loopback, which covers the whole 127 network.
    if (ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET) continue;
    char text[INET_ADDRSTRLEN];
    if (inet_ntop(AF_INET, &address, text, sizeof text)) found.push_back(text);
  }
  freeifaddrs(list);
  return found;
}

std::optional<Address> parseJoinAddress(const std::string& text) {
  auto a = split(text, 1);
  if (!a || a->host.empty()) return std::nullopt;
  return a;
}

std::optional<Address> parseHostAddress(const std::string& text) {
  // A bare number must be tried first, since split would take 27150 for a host name.
  if (auto port = parsePort(text, 0)) return Address{"", *port};
  if (text.empty()) return Address{};
  auto a = split(text, 0);
  // A host name alone is refused here, but a bare IPv6 address passes through its colons and gets
  // the default port.
  if (!a || a->host.empty() || text.find(':') == std::string::npos) return std::nullopt;
  return a;
}

}  // namespace kestra::net
