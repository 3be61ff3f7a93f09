// The patterns of the report's and the laboratory's texts: {1}, {2}, ... take
// the values in order wherever the pattern puts them; anything else stays.
#include <gtest/gtest.h>

#include "report/report_texts.hpp"

namespace kestra::report::text {
namespace {

TEST(ReportTexts, PatternsTakeTheirValuesByNumber) {
  struct Case {
    std::string_view pattern;
    std::string filled;
  } cases[] = {
      {"{1} won at turn {2}", "BLUE won at turn 37"},
      {"turn {2}: {1}", "turn 37: BLUE"},
      {"{1}{1}", "BLUEBLUE"},
      {"no values", "no values"},
      {"{3} is not given", "{3} is not given"},
      {"{0} and {} and {x} stay", "{0} and {} and {x} stay"},
      {"an open { brace", "an open { brace"},
      {"{1", "{1"},
  };
  for (const Case& c : cases) EXPECT_EQ(fillText(c.pattern, {"BLUE", "37"}), c.filled) << c.pattern;
  EXPECT_EQ(fillText("{10}/{2}", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), "j/b");
}

}  // namespace
}  // namespace kestra::report::text
