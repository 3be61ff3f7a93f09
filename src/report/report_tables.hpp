#pragma once
// The report's two tables of texts, by name.
#include "report/report_text_id.hpp"
#include "text/named_table.hpp"

namespace kestra::report::text {

using Table = kestra::text::NamedTable<Id, kReportTextCount>;

extern const Table kEnglish;
extern const Table kJapanese;

}  // namespace kestra::report::text
