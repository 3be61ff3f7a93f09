#pragma once
// A table of texts by name, for the tools' own texts (the report's, the
// laboratory's) beside the game's: one table a language, each listing every
// name once in the order of its enum, so that a name's text stands at its own
// index and a name left out stops the build.
#include <array>
#include <cstddef>
#include <string_view>

namespace kestra::text {

template <typename Name>
struct NamedText {
  Name name;
  std::string_view text;
};

template <typename Name, std::size_t count>
using NamedTable = std::array<NamedText<Name>, count>;

template <typename Name, std::size_t count>
constexpr bool holdsEveryNameInOrder(const NamedTable<Name, count>& table) {
  for (std::size_t i = 0; i < count; ++i)
    if (static_cast<std::size_t>(table[i].name) != i) return false;
  return true;
}

template <typename Name, std::size_t count>
constexpr std::string_view textOf(const NamedTable<Name, count>& table, Name name) {
  return table[static_cast<std::size_t>(name)].text;
}

}  // namespace kestra::text
