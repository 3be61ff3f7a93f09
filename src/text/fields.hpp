#pragma once
// The field each text is printed in: how many cells it may take on its
// screen, whatever the language, and how a translation must fit it.
#include <array>

#include "text/text_id.hpp"

namespace kestra::text {

enum class Fit : unsigned char {
  within,       // at most the field's cells
  sameCells,    // exactly as many cells as the Japanese text: it overprints, or a number follows it
  sameColumns,  // a row of column headings or figures: every word of the Japanese starts a word here too
};

struct Field {
  Id id;
  int cells;
  Fit fit;
};
using FieldTable = std::array<Field, kTextCount>;

extern const FieldTable kFields;

}  // namespace kestra::text
