#pragma once
// What the export of a list grid hands to the workbook engine, without any
// widget or office: the exported columns, the cursor `tmpgrid` that holds
// one row per row of the list, the sheet's name and the report's columns.
//
// A column's values are typed by what they hold: numbers, dates, date-times
// and texts (a text of more than 254 characters makes a memo); a logical
// column holds "a" for true and an empty text for false, which the sheet
// shows as a check mark in Webdings.  Texts lose their trailing blanks.

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::reporting::workbook {
class e_report;
struct ReportRequest;
}  // namespace plat::reporting::workbook

namespace plat::reporting::grid_export {

/// The cursor of the exported rows.
inline constexpr const char* kCursor = "tmpgrid";
/// More rows than this are refused.
inline constexpr int kRowLimit = 50000;
/// Characters of a sheet name.
inline constexpr size_t kSheetNameLength = 30;

/// The messages of the export.
namespace messages {
inline constexpr const char* kEmpty = "Список пуст !!!";
inline constexpr const char* kTooMany = "Количество строк превышает 50 000 !!!";
inline constexpr const char* kReading = "Выбор данных ...";
inline constexpr const char* kBuilding = "Создание отчета ....";
}  // namespace messages

/// The base workbook of every export, found as registered files are.
inline constexpr const char* kBaseWorkbook = "Журнал.xls";
/// The engine's output name for an export.
inline constexpr const char* kOutputName = "temp.xls";

/// One exported column of the grid.
struct ExportColumn {
    std::string field;   // "field" + its number among the exported columns
    std::string source;  // the grid column's bound expression
    bool logical = false;
    std::string header;
    bool bold = false;
    double fontSize = 0;
    std::string fontName;
    int position = 0;  // the column's place as the user sees it, from 1
    bool total = false;
};

/// The value a row holds for a column: "a" or "" for a logical column,
/// texts without trailing blanks, everything else as it is.
values::Value exportedValue(const ExportColumn& column, const values::Value& value);

/// The sheet name made of a form's caption: "\", ":", "/", "-" and every
/// other character a sheet name cannot hold ("?", "*", "[", "]", control
/// characters, an apostrophe at either end) become blanks; then its first
/// 30 characters.
std::string sheetName(std::string_view caption);

/// The number format of a column by the type of its values: dates
/// "dd/mm/yy;@", texts "@", date-times "m/d/yy h:mm", none for others.
std::string numberFormat(values::Type type);

/// The type the values of a column hold: that of the ones that are not
/// null; Text when all are null, or when they are of several types (an
/// IIF that gives a number or a text), so that every value reaches the
/// sheet as the grid shows it.
values::Type columnType(const std::vector<std::vector<values::Value>>& rows, size_t column);

/// Makes `tmpgrid` in `session` (a cursor in memory; an older one of that
/// name is closed first) with one field per column, typed by its values, and
/// the rows.
tables::Table& makeCursor(tables::DataSession& session, const std::vector<ExportColumn>& columns,
                          const std::vector<std::vector<values::Value>>& rows);

/// The name under which the title reaches the sheet: as a value the
/// report publishes, so that a caption is shown as it stands and never
/// read as an expression.
inline constexpr const char* kTitleName = "cgridtitle";

/// The engine's construction over `cursor`: the output "temp.xls", no
/// template, one title row, the sheet's name, portrait, no progress
/// messages, and the title published under kTitleName.
workbook::ReportRequest reportRequest(tables::Table& cursor, const std::string& sheet,
                                      const std::string& title);

/// The report's columns: the running number "N п\п" first, then one column
/// per exported column in the order the user sees them; the title in row 1,
/// bold, size 15; no page setup, AutoFilter over all columns, fitted widths.
/// `types` are the columns' value types, in field order.
void describeReport(workbook::e_report& report, const std::vector<ExportColumn>& columns,
                    const std::vector<values::Type>& types);

}  // namespace plat::reporting::grid_export
