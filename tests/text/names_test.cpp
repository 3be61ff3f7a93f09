// Ship and class names in the English edition: Japanese names romanised,
// Latin names and unknown names as stored.
#include <gtest/gtest.h>

#include "text/names.hpp"

namespace kestra::text {
namespace {

TEST(ShipNames, JapaneseNamesAreShownRomanisedInEnglishOnly) {
  struct Case {
    const char* stored;
    const char* english;
  };
  const Case cases[] = {
      {"三笠", "MIKASA"},
      {"大和", "YAMATO"},
      {"大和(2+2)", "YAMATO(2+2)"},      // a class label keeps its sister count
      {"丹後･壱岐(2)", "TANGO･IKI(2)"},  // sister classes joined by the middle dot
      {"１３号艦(4)", "No.13(4)"},
      {"HOOD", "HOOD"},                // already Latin
      {"Ｈ", "Ｈ"},                    // full-width Latin letters are Latin too
      {"扶桑改", "扶桑改"},            // a name the table does not know
      {"三笠･扶桑改", "三笠･扶桑改"},  // one unknown word keeps the whole name
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(shownName(Language::English, c.stored), c.english);
    EXPECT_EQ(shownName(Language::Japanese, c.stored), c.stored);
    EXPECT_EQ(shownNameView(Language::English, c.stored), c.english);
    EXPECT_EQ(shownNameView(Language::Japanese, c.stored), c.stored);
  }
}

}  // namespace
}  // namespace kestra::text
