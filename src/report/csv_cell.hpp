#pragma once
// A text cell of a CSV file made safe for spreadsheets and readable by every
// CSV reader. A name comes from a scenario file, which anyone may have
// written: a cell that starts like a formula (=, +, -, @, a tab or a carriage
// return, also their full-width forms, which spreadsheets in Japanese take
// the same way) gets a leading apostrophe, so that it is shown as text and
// never run; such a cell, and one that holds a comma, a quote or a line end,
// is put in double quotes with its quotes doubled.
#include <string>
#include <string_view>

namespace kestra::report {

std::string csvCell(std::string_view text);

}  // namespace kestra::report
