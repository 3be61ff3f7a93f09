#pragma once
// The Japanese edition's texts, exactly as its screens show them.
#include "text/texts.hpp"

namespace kestra::text {

extern const Table kJapanese;

}  // namespace kestra::text
