/*
 * Turns the text of a sweep into a parameter and the list of values to run it through. parseSweep
 * splits the text, looks the name up and reads both bounds with parseWholeNumber before it asks
 * for the values between them. The first step that fails returns its message in place of a Sweep.
 */
#include "sweep.hpp"

#include <charconv>
#include <limits>

#include "lab_texts.hpp"

namespace kestra::lab {

std::optional<long> parseWholeNumber(std::string_view text) {
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12x" ends early and is refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::variant<Sweep, std::string> parseSweep(std::string_view text) {
  std::size_t equals = text.find('='), dots = text.find("..");
  if (equals == std::string_view::npos || dots == std::string_view::npos || dots < equals)
    return std::string(labtext::kSweepForm);
  std::string_view name = text.substr(0, equals);
  const Parameter* parameter = findParameter(name);
  if (!parameter) {
    std::string known;
    for (const Parameter& p : parameters()) known += " " + p.name;
    return fillLabText(labtext::kSweepNoParameter, {std::string(name), known});
  }
  std::optional<long> low = parseWholeNumber(text.substr(equals + 1, dots - equals - 1));
  std::optional<long> high = parseWholeNumber(text.substr(dots + 2));
  constexpr long kIntLow = std::numeric_limits<int>::min(), kIntHigh = std::numeric_limits<int>::max();
  // The bounds must fit an int, or the casts below would change them.
  if (!low || !high || *low > *high || *low < kIntLow || *high > kIntHigh)
    return fillLabText(labtext::kSweepBounds, {parameter->name});
  Sweep sweep{parameter, valuesBetween(*parameter, static_cast<int>(*low), static_cast<int>(*high))};
  // Both ends must be offered values themselves; having some between them is not enough.
  if (sweep.values.empty() || !isValidValue(*parameter, static_cast<int>(*low)) ||
      !isValidValue(*parameter, static_cast<int>(*high)))
    return fillLabText(labtext::kSweepNotOffered,
                       {parameter->name, std::to_string(*low), std::to_string(*high), displayName(*parameter)});
  return sweep;
}

}  // namespace kestra::lab
