/*
 * Looks up a report text by language and id, and copies a pattern in one pass while swapping its
 * numbered places for values.
 */
#include "report/report_texts.hpp"

#include <vector>

#include "report/report_tables.hpp"

namespace kestra::report::text {

std::string_view get(kestra::text::Language language, Id id) {
  // Any language but English gets the Japanese table.
  return kestra::text::textOf(language == kestra::text::Language::English ? kEnglish : kJapanese, id);
}

std::string fillText(std::string_view pattern, std::initializer_list<std::string> values) {
  std::vector<std::string> given(values);
  std::string out;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    std::size_t close = pattern.find('}', at);
    if (pattern[at] == '{' && close != std::string_view::npos && close > at + 1) {
      std::string_view digits = pattern.substr(at + 1, close - at - 1);
      std::size_t index = 0;
      bool number = true;
      for (char c : digits) {
        number = number && c >= '0' && c <= '9';
        index = index * 10 + static_cast<std::size_t>(c - '0');
      }
      // Places count from 1: with two values, {2} gives given[1], while {0}, {3} and {x} stay in
      // the text as written.
      if (number && index >= 1 && index <= given.size()) {
        out += given[index - 1];
        // The loop's ++at then steps past the brace; an inserted value is not scanned for places
        // itself.
        at = close;
        continue;
      }
    }
    out += pattern[at];
  }
  return out;
}

}  // namespace kestra::report::text
