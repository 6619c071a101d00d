#pragma once
// Small steps that both planners share: numbering codes, the sort of the
// records, the engine calls' arguments, expression cells and the formats of
// cleared and merged cells.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sheets/sheets.h"
#include "platform/values/value.h"
#include "reporting/workbook/fill_plan.h"
#include "reporting/workbook/formula_language.h"
#include "reporting/workbook/group_step.h"
#include "reporting/workbook/report_model.h"

namespace plat::reporting::workbook {

class CellModel;

inline constexpr const char* kItogOutsideFill =
    "Функция itog доступна только при построении отчета";
/// The stages of a fill as the status line shows them.
inline constexpr const char* kFormattingData = "Форматирование данных отчета ...";
inline constexpr const char* kMakingHeaders = "Создание шапки и заголовка страницы отчета...";
inline constexpr const char* kPageSetup = "Настройка параметров страницы ...";
/// The number formats given to cells that receive dates and date-times
/// where nothing else sets one.
inline constexpr const char* kDateFormat = "DD.MM.YYYY";
inline constexpr const char* kDateTimeFormat = "DD.MM.YYYY HH:MM:SS";
/// kDateFormat for a date, kDateTimeFormat for a date-time, nullptr for any
/// other value and for an empty date or date-time.
const char* dateFormatOf(const values::Value& value);

std::vector<std::string> columnNames(const std::vector<ColumnDef>& columns);
void replaceAll(std::string& text, const std::string& what, const std::string& with);

/// A numbering code of a column formula: "~1", "~2", "~3" (0: none) and its
/// start number ("~1$10" starts at 10; "~2" takes none).
struct Numbering {
    int code = 0;
    int start = 1;
};
Numbering numberingOf(const std::string& formula, TemplateScope& scope);

class CellModel;

/// The records' cells of a data area, column by column: numbering codes,
/// data formulas and the records' values.  `sheetRows[d]` is the sheet row of
/// the d-th row shown and `order[d]` the index of its record; `moved`, when
/// set, carries a reference to a row of the unbroken data area to where that
/// row now stands.
void writeDataColumns(CellModel& model, const std::vector<ColumnDef>& columns,
                      const std::vector<Numbering>& numbering,
                      const std::vector<std::vector<values::Value>>& records,
                      const std::vector<int>& order, const std::vector<int>& sheetRows,
                      const NameTable& names, int firstDataRow, bool grouped,
                      const std::function<int(int)>* moved);

/// The formula a column writes into the rows that receive totals: its "f:"
/// formula, or with a "g:" mark its own formula, in every row of
/// `totalRows` (ascending), bare names referring to that row and "?" names
/// to `grandRow`.  False when the column has no such formula; true when it
/// has one, even with no row to write it into.
bool writeTotalRowFormula(CellModel& model, const ColumnDef& column, int c, const NameTable& names,
                          int firstDataRow, const std::vector<int>& totalRows, int grandRow);

/// The report column the sort option names (as a name, or through the cell
/// it gives at the first data row); 0 when none.
int sortKeyColumn(const ReportDefinition& def, const NameTable& names, int firstDataRow);
/// Orders `order` (indexes into `rows`) by the values of `column` as a sheet
/// sorts: numbers and dates, then texts without regard to case, then
/// logicals; empty cells last in either direction; ties keep their order.
void sortRecords(std::vector<int>& order, const std::vector<std::vector<values::Value>>& rows,
                 int column, bool descending);

/// The date or date-time format for a column whose first value that is not
/// null is a date or a date-time (dateFormatOf); nullptr for any other.
const char* columnDateFormat(const std::vector<std::vector<values::Value>>& rows, int column);

/// itog(calias [, lretvalue [, nrowinc]]).
struct ItogRequest {
    std::string alias;
    bool wantValue = false;
    int rowShift = 0;
};
ItogRequest itogRequest(const std::vector<values::Value>& args);
/// The value the office computes for `formula`; `pending` (the operations
/// planned so far) goes to the office first and is emptied.  0 for a value
/// that is not a number, and when no office serves the fill.
values::Value computedNumber(const FillHooks& hooks, sheets::Script& pending, int sheet, int row,
                             const std::string& formula);
/// getxfield(cfname [, cc_list]).
values::Value crossTabValue(
    const std::vector<values::Value>& args,
    const std::function<std::optional<values::Value>(const std::string&, int)>& crossValue);

/// The expression of a cell text: every "$" removed, blanks trimmed.
std::string expressionOf(const std::string& text);
/// Writes the value of an expression cell: an empty value empties it, a
/// text is cut to `cut` characters (0: not cut), a date or a date-time gets
/// its format.
/// With `totalFormula` (the expression calls itog) a text that begins with
/// "=" is written as the formula it is.
void writeExpression(sheets::Script& script, int sheet, int row, int column,
                     const values::Value& value, int cut, bool totalFormula = false);
/// Whether an expression calls itog(), in any case.
bool callsItog(const std::string& expression);

/// The cells that the groups clear or merge, and their formats.
class RegionFormats {
public:
    void add(CellModel& model, const std::vector<std::pair<int, int>>& columns,
             const group_action::Region& region);
    void emit(int sheet, sheets::Script& script) const;

private:
    std::vector<sheets::Area> merged_, cleared_;
    std::vector<int> fitRows_;
};

}  // namespace plat::reporting::workbook
