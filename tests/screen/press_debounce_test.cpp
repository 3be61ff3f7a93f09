// A press made twice by accident reaches the game once: a second press within
// the double-click time and a few pixels of the first is part of it.
#include <gtest/gtest.h>

#include <vector>

#include "screen/press_debounce.hpp"

namespace kestra::screen {
namespace {

constexpr int kDoubleClickMs = 400;

struct Press {
  int x, y;
  std::int64_t timeMs;
};

TEST(PressDebounce, ASecondPressSoonAndNearIsPartOfTheFirst) {
  struct Case {
    const char* what;
    std::vector<Press> presses;
    std::vector<bool> taken;
  } cases[] = {
      {"two presses 50 ms apart on one button", {{320, 200, 1000}, {320, 200, 1050}}, {true, false}},
      {"a hand that strays a few pixels", {{320, 200, 1000}, {324, 196, 1100}}, {true, false}},
      {"another button at once", {{320, 200, 1000}, {330, 200, 1050}}, {true, true}},
      {"just past the double-click time", {{320, 200, 1000}, {320, 200, 1000 + kDoubleClickMs}}, {true, true}},
      {"just within it", {{320, 200, 1000}, {320, 200, 999 + kDoubleClickMs}}, {true, false}},
      // The time counts from the press taken, so a steady run of presses
      // still gives an order every double-click time.
      {"a run of presses",
       {{320, 200, 0}, {320, 200, 300}, {320, 200, 450}, {320, 200, 700}},
       {true, false, true, false}},
      {"a clock that went back", {{320, 200, 1000}, {320, 200, 900}}, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PressDebounce filter(kDoubleClickMs);
    std::vector<bool> taken;
    for (const Press& p : c.presses) taken.push_back(filter.takes(p.x, p.y, p.timeMs));
    EXPECT_EQ(taken, c.taken);
  }
}

TEST(PressDebounce, AKeyBetweenMakesTheNextPressNew) {
  PressDebounce filter(kDoubleClickMs);
  EXPECT_TRUE(filter.takes(320, 200, 1000));
  filter.otherInput();
  EXPECT_TRUE(filter.takes(320, 200, 1050));
}

TEST(PressDebounce, TheDesktopsDoubleClickTimeIsKeptWithinBounds) {
  struct Case {
    std::int64_t desktop;
    int used;
  } cases[] = {{400, 400}, {250, 250}, {0, 0}, {-5, 0}, {1000, 1000}, {60000, kLongestDoubleClickMs}};
  for (const Case& c : cases) EXPECT_EQ(usableDoubleClickMs(c.desktop), c.used) << c.desktop;
}

}  // namespace
}  // namespace kestra::screen
