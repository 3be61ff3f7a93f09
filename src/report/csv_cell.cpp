/*
 * Turns a text into one CSV field: startsLikeAFormula looks only at how it begins, and csvCell
 * returns it unchanged or in quotes.
 */
#include "report/csv_cell.hpp"

#include <array>

namespace kestra::report {

namespace {

// What a spreadsheet takes as the start of a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";
// ＝ ＋ － ＠ in UTF-8.
constexpr std::array<std::string_view, 4> kFullWidthFormulaStarts = {"\xEF\xBC\x9D", "\xEF\xBC\x8B", "\xEF\xBC\x8D",
                                                                     "\xEF\xBC\xA0"};

bool startsLikeAFormula(std::string_view text) {
  if (text.empty()) return false;
  if (kFormulaStarts.find(text.front()) != std::string_view::npos) return true;
  // A text shorter than these three-byte forms gives a shorter piece, which doesn't match.
  for (std::string_view start : kFullWidthFormulaStarts)
    if (text.substr(0, start.size()) == start) return true;
  return false;
}

}  // namespace

std::string csvCell(std::string_view text) {
  bool formula = startsLikeAFormula(text);
  if (!formula && text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  // So =1 becomes "'=1" and a"b, if it also holds a comma or line end or not, becomes "a""b".
  std::string quoted = formula ? "\"'" : "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace kestra::report
