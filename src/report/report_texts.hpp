#pragma once
// Every text the after-action report writes, looked up by name in the table of
// the language the report speaks (report_english.cpp, report_japanese.cpp).
// Patterns carry their values as {1}, {2}, ... in the order of the arguments
// to fillText, so that a language may order them as it needs.
#include <initializer_list>
#include <string>
#include <string_view>

#include "report/report_text_id.hpp"
#include "text/language.hpp"

namespace kestra::report::text {

std::string_view get(kestra::text::Language language, Id id);

// The pattern with {1}, {2}, ... replaced by the values in order.
std::string fillText(std::string_view pattern, std::initializer_list<std::string> values);

// The named pattern of the language, filled.
inline std::string fill(kestra::text::Language language, Id id, std::initializer_list<std::string> values) {
  return fillText(get(language, id), values);
}

}  // namespace kestra::report::text
