#pragma once
// The data query of a report: one value per report column for every record
// of the source, in record order, deleted records left out.  A column
// carries the source field of its name, the value of its query expression
// (compiled once, with the template scope's rules) or the number 0.  A
// field's text loses the blanks that pad it to the field's width.

#include <cstdint>
#include <vector>

#include "platform/values/value.h"
#include "reporting/workbook/report_model.h"

namespace plat::tables {
class Table;
}

namespace plat::reporting::workbook {

class TemplateScope;

struct QueryRows {
    std::vector<std::vector<values::Value>> rows;
    std::vector<uint32_t> recnos;  // the record number of each row
};

/// The records a report of `source` would show: those not deleted.
int reportedRowCount(tables::Table& source);

/// The rows; the source is left on its first reported record.  Throws
/// TemplateError naming a field the source lacks or an expression that
/// fails.
QueryRows runQuery(tables::Table& source, const std::vector<ColumnDef>& columns,
                   TemplateScope& scope);

}  // namespace plat::reporting::workbook
