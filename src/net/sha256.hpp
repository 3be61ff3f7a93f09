#pragma once
// SHA-256, for the commitments of the seed's halves and the turn-start
// checks of a network session.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestra::net {

using Digest = std::array<std::uint8_t, 32>;

Digest sha256(std::string_view bytes);

// The digest as 64 lower-case hex digits.
std::string hexDigest(const Digest& digest);

}  // namespace kestra::net
