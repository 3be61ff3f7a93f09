#pragma once
// The English edition's texts: the same screens, the same fields, English words.
#include "text/texts.hpp"

namespace kestra::text {

extern const Table kEnglish;

}  // namespace kestra::text
