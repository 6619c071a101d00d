#pragma once
// The workbook of a journal run: the workbook engine reads the journal's
// Excel template over the result table (the mode that only reads the
// template), and the auto-filter is asked to begin at the journal's number
// column on the heading row (the row above the column numbers).  Then the
// report is built hidden, and every data row whose texts need more lines
// than the template's data row holds is made as high as they need, so that
// long names and purposes show whole; the caller shows it (show_report).  The office's own fitting
// of every row costs too much for a journal of tens of thousands of rows,
// so the lines are counted here from the column widths, generously.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "documents/journals/journal_kinds.h"
#include "platform/expr/functions.h"
#include "platform/values/value.h"

namespace plat::tables {
class Table;
}
namespace plat::reporting::workbook {
class e_report;
}

namespace plat::documents::journals {

struct JournalWorkbookArgs {
    JournalId journal = JournalId::Orders;
    tables::Table* result = nullptr;  // the result table, current
    std::string templatePath;         // the full path of report2
    std::optional<expr::FunctionLibrary> functions;
    std::map<std::string, values::Value> published;  // start_date, end_date, cinfo
};

/// nullptr when the engine could not read the template; it has said why.
std::shared_ptr<reporting::workbook::e_report> journalWorkbook(JournalWorkbookArgs args);

/// Builds the report hidden and fits the rows of long texts; false when the
/// engine failed (it has said why).
bool buildJournalWorkbook(reporting::workbook::e_report& report);

/// The lines a text takes in a column of `width` (the office's character
/// widths) of the journals' 9-point face; 1 for a text that fits.
int linesNeeded(const std::string& text, double width);

}  // namespace plat::documents::journals
