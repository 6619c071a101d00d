#pragma once
// The programmatic layout (a report described column by column, without a
// template) as a plan, and the sheet steps that both layouts share: hidden
// columns, several column sets, AutoFilter and charts.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sheets/sheets.h"
#include "platform/values/value.h"
#include "reporting/workbook/fill_plan.h"
#include "reporting/workbook/report_model.h"

namespace plat::reporting::workbook {

/// The 1-based number of the column named `name`, or of the number it
/// holds; 0 when there is none.
int columnNumber(const std::vector<ColumnDef>& columns, const values::Value& nameOrNumber);

/// The sheet columns of the hidden report columns, the first report column
/// standing at `base` (_hide_column).
std::vector<int> hiddenColumns(const std::vector<ColumnDef>& columns, int base);

/// Where the rows of a report stand, for the steps below.
struct SheetFrame {
    int sheet = 1;
    int titleRows = 0;       // rows above the page header
    int pageHeaderRows = 1;  // rows of the page header
    int lastRow = 0;         // the last row of the report's data area
    bool grandTotal = false;
};

/// AutoFilter over the report columns the options name.
sheets::op::AutoFilter autoFilterOperation(const ReportDefinition& def, const SheetFrame& frame);

/// One chart per chart of the options.
std::vector<sheets::op::Chart> chartOperations(const ReportDefinition& def,
                                               const SheetFrame& frame);

/// Several column sets side by side (make_column): every set but the first
/// takes the page header, the column widths and the next rows of the report,
/// and the rows the first set does not keep are deleted.  Nothing for a
/// count of 1 or less.
void multiColumnOperations(const ReportDefinition& def, const SheetFrame& frame, int count,
                           double separatorWidth, sheets::Script& script);

/// The programmatic layout (make_p): the report sheet is sheet `sheet` of a
/// new workbook, or of the base workbook when the layout says so.
class ProgrammaticLayout : public PlanRun {
public:
    /// `rows` as for TemplateFill; both are kept by reference.
    ProgrammaticLayout(const ReportDefinition& definition,
                       const std::vector<std::vector<values::Value>>& rows, int sheet = 1);

    /// As TemplateFill::run; the report sheet takes the result's sheetName.
    FillResult run(TemplateScope& scope, const FillHooks& hooks);

private:
    values::Value itog(const std::vector<values::Value>& args) override;

    int sheet_;
    int firstDataRow_ = 1;
};

}  // namespace plat::reporting::workbook
