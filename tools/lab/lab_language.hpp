#pragma once
// The language of everything the laboratory prints and writes: its tables,
// files and plots, and the game it plays (nation, ship and scenario names).
// Set once from --language before any battle starts; Japanese unless told.
#include "text/language.hpp"

namespace kestra::lab {

text::Language labLanguage();
void setLabLanguage(text::Language language);

}  // namespace kestra::lab
