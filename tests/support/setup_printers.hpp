#pragma once
// How a failing test shows what a press on the parameter screen chose.
#include <ostream>

#include "battle/setup/setup_screens.hpp"

namespace kestra::setup {

inline void PrintTo(const ParameterPress& press, std::ostream* out) {
  if (press.endSelection) *out << "選択終了";
  else *out << "変 更 of item " << static_cast<int>(press.item);
}

}  // namespace kestra::setup
