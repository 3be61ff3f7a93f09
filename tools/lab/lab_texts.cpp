/*
 * Asks labLanguage() at each call: English reads kEnglish, any other value kJapanese.
 */
#include "lab_texts.hpp"

#include "lab_language.hpp"
#include "lab_tables.hpp"

namespace kestra::lab::labtext {

std::string_view get(Id id) {
  return kestra::text::textOf(labLanguage() == kestra::text::Language::English ? kEnglish : kJapanese, id);
}

}  // namespace kestra::lab::labtext
