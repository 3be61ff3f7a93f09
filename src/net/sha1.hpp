#pragma once
// SHA-1, which the WebSocket handshake's accept key is made with (and
// nothing else: the session's own hashes are SHA-256).
#include <array>
#include <cstdint>
#include <string_view>

namespace kestra::net {

std::array<std::uint8_t, 20> sha1(std::string_view bytes);

}  // namespace kestra::net
