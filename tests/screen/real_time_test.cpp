#include <gtest/gtest.h>

#include "screen/real_time.hpp"

namespace kestra::screen {
namespace {

constexpr std::int64_t kMs = 1000;  // microseconds

TEST(PauseDeadlines, ARunOfPausesKeepsItsTotalLengthWhateverTheLateWakings) {
  PauseDeadlines deadlines;
  // Four glyph pauses of 40 ms, each asked for a little after the last one ended.
  EXPECT_EQ(deadlines.next(0, 4), 40 * kMs);
  EXPECT_EQ(deadlines.next(43 * kMs, 4), 80 * kMs);
  EXPECT_EQ(deadlines.next(85 * kMs, 4), 120 * kMs);
  EXPECT_EQ(deadlines.next(121 * kMs, 4), 160 * kMs);
}

TEST(PauseDeadlines, APauseLongAfterTheLastStartsWhenItIsAskedFor) {
  PauseDeadlines deadlines;
  EXPECT_EQ(deadlines.next(1000 * kMs, 1), 1010 * kMs);
  EXPECT_EQ(deadlines.next(5000 * kMs, 2), 5020 * kMs);
  EXPECT_EQ(deadlines.next(5020 * kMs, 0), 5020 * kMs);
}

}  // namespace
}  // namespace kestra::screen
