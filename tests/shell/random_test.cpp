// The uniform number's formula, against values computed once outside the game
// with an independent Mersenne Twister and the same formula:
//   r = (x1 + x2 * 2^32) * 2^-64, x1 and x2 two successive 32-bit outputs,
//   the sum rounded to the nearest double; a result of 1 becomes 1 - 2^-53.
// Kept here so that every build (GCC's and Clang's standard libraries, the
// WebAssembly build) is checked against the same numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "shell/random.hpp"

namespace kestra::shell {
namespace {

TEST(UniformFormula, FixedOutputsGiveFixedNumbers) {
  constexpr double kTwoToMinus32 = 0x1p-32;
  struct Case {
    std::uint32_t first, second;
    double expected;
  } cases[] = {
      {0, 0, 0.0},
      {1, 0, 0x1p-64},
      {0, 1, kTwoToMinus32},
      {0, 0x80000000u, 0.5},
      // Near 2^64 a double steps by 2^11: 1023 rounds down, so the first word is lost.
      {1023, 0xFFFFFFFFu, 1.0 - kTwoToMinus32},
      // 2^64 - 1 rounds up to 2^64: the number would be 1, outside [0, 1).
      {0xFFFFFFFFu, 0xFFFFFFFFu, 1.0 - 0x1p-53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " " << c.second);
    EXPECT_EQ(uniformFromOutputs(c.first, c.second), c.expected);
  }
}

TEST(UniformFormula, SeedsGiveTheKeptSequences) {
  struct Case {
    std::uint32_t seed;
    double expected[4];
  } cases[] = {
      {0, {0x1.2f89545f18fe1p-1, 0x1.b04399816e2d5p-1, 0x1.b744a5f7349d6p-1, 0x1.b1cafacf16fafp-1}},
      {59, {0x1.9bf6bb59d91b2p-1, 0x1.465c052e50d47p-1, 0x1.f554b19fbbdc5p-1, 0x1.976760e4562d4p-2}},
      {4294967295u, {0x1.c92412218fe6ap-4, 0x1.2019588fd323ep-1, 0x1.0d79fc8193fc7p-1, 0x1.8a8e03f58f5cap-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    RandomSource random;
    random.seed(c.seed);
    for (double expected : c.expected) EXPECT_EQ(random.uniform(), expected);
  }
}

TEST(UniformFormula, TheEngineIsTheStandardMersenneTwister) {
  // The standard fixes the 10000th output of a default-seeded engine.
  std::mt19937 engine;
  engine.discard(9999);
  EXPECT_EQ(engine(), 4123659995u);
}

#if defined(__GLIBCXX__)
// GCC's library computes the same numbers with its own uniform distribution:
// battles played from a seed before the formula was the game's own are unchanged.
TEST(UniformFormula, MatchesTheLibraryTheGameUsedBefore) {
  std::mt19937 engine(12345);
  RandomSource random;
  random.seed(12345);
  std::uniform_real_distribution<double> library(0.0, 1.0);
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(random.uniform(), library(engine)) << i;
}
#endif

}  // namespace
}  // namespace kestra::shell
