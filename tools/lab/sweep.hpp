#pragma once
// A sweep: one parameter run through a range of the values the setup
// screens offer, the rest of the conditions held.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "conditions.hpp"

namespace kestra::lab {

struct Sweep {
  const Parameter* parameter = nullptr;
  std::vector<int> values;
};

// "PARAM=A..B", e.g. "red-hit=5..10"; on a fault the message says what is wrong.
std::variant<Sweep, std::string> parseSweep(std::string_view text);

// A whole number written out in full, nothing else.
std::optional<long> parseWholeNumber(std::string_view text);

}  // namespace kestra::lab
