#include "shell/fresh_seed.hpp"

#include <chrono>
#include <random>

namespace kestra::shell {

namespace {

// One step of the SplitMix64 finaliser: spreads every input bit over the result.
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

std::uint32_t freshSeed() {
  std::uint64_t device = 0;
  try {
    std::random_device source;
    device = (static_cast<std::uint64_t>(source()) << 32) | source();
  } catch (const std::exception&) {
    // No random device: the clock alone still differs from run to run.
  }
  auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::uint64_t mixed = mix(device ^ mix(ticks));
  return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace kestra::shell
