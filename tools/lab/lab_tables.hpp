#pragma once
// The laboratory's two tables of texts, by name.
#include "lab_text_id.hpp"
#include "text/named_table.hpp"

namespace kestra::lab::labtext {

using Table = kestra::text::NamedTable<Id, kLabTextCount>;

extern const Table kEnglish;
extern const Table kJapanese;

}  // namespace kestra::lab::labtext
