#include "sweep.hpp"

#include <charconv>
#include <limits>

namespace kestra::lab {

std::optional<long> parseWholeNumber(std::string_view text) {
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::variant<Sweep, std::string> parseSweep(std::string_view text) {
  std::size_t equals = text.find('='), dots = text.find("..");
  if (equals == std::string_view::npos || dots == std::string_view::npos || dots < equals)
    return std::string("--sweep takes PARAM=A..B, e.g. red-hit=5..10");
  std::string_view name = text.substr(0, equals);
  const Parameter* parameter = findParameter(name);
  if (!parameter) {
    std::string known;
    for (const Parameter& p : parameters()) known += " " + p.name;
    return "--sweep: no parameter '" + std::string(name) + "'; there are:" + known;
  }
  std::optional<long> low = parseWholeNumber(text.substr(equals + 1, dots - equals - 1));
  std::optional<long> high = parseWholeNumber(text.substr(dots + 2));
  constexpr long kIntLow = std::numeric_limits<int>::min(), kIntHigh = std::numeric_limits<int>::max();
  if (!low || !high || *low > *high || *low < kIntLow || *high > kIntHigh)
    return "--sweep " + parameter->name + ": A..B must be two whole numbers, A <= B";
  Sweep sweep{parameter, valuesBetween(*parameter, static_cast<int>(*low), static_cast<int>(*high))};
  if (sweep.values.empty() || !isValidValue(*parameter, static_cast<int>(*low)) ||
      !isValidValue(*parameter, static_cast<int>(*high)))
    return "--sweep " + parameter->name + ": " + std::to_string(*low) + " and " + std::to_string(*high) +
           " must both be values the game offers for " + displayName(*parameter);
  return sweep;
}

}  // namespace kestra::lab
