#pragma once
// A seed for a new session: every one of the generator's 2^32 seeds can come out.
#include <cstdint>

namespace kestra::shell {

// The system's random device mixed with the clock, so that a device that
// gives little (or the same numbers every run) still gives a new seed.
std::uint32_t freshSeed();

}  // namespace kestra::shell
