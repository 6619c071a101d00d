#pragma once
// The cross-tab builder: a flat table turned into a cross table.
//
// The distinct values of one field of the source (the column field) become
// column numbers r = 1..C; the fields before it are the row fields, of which
// the key fields identify a result row; the numeric fields after it (the
// data fields, i = 1..D) are summed into the cell GenFieldName(r, i) of
// their row.  Memo and double fields are set aside first.
//
// Outputs, cursors of the source's session unless `noCursor` asks for
// tables in its default folder:
//   the column list (default `c_list`): one field `cf`, one row per column
//     value in the chosen order; its record number is the column number;
//   the result (default `er_xtab`): the row fields as in the source, then
//     for each r and within it each i the cell field, then with row totals
//     `___1`, `___2`... (N 20,5).  Every field accepts null; one row per
//     distinct combination of key values, in the order they first occur.
// Both stay open without tags until the caller closes them.  Open tables
// under the output names are closed first.  A cell sum that would not fit
// its data field's width gets a wider numeric field instead of a wrong value.
//
// The source is read in its current order, deleted records hidden, and is
// left at its end.  The session's comparison settings are set for the build
// and are the caller's again afterwards, on success and on failure; a
// failure leaves no output behind.  Warnings and progress texts go to the
// caller's `XtabMessages`; nothing here opens a window.

#include <functional>
#include <string>
#include <string_view>

#include "platform/values/value.h"

namespace plat::tables {
class Table;
}

namespace plat::reporting::xtab {

/// The title of the builder's warning box.
inline constexpr std::string_view kWarningTitle = "Генератор перекрестных таблиц er_Xtab";

/// Where the builder reports.  `ext_Warning` is a box with the exclamation
/// icon, an OK button and kWarningTitle that the user must close;
/// `ext_Message` a status text shown without waiting (empty: cleared).
/// Either may be left empty: it is then not shown.
struct XtabMessages {
    std::function<void(const std::string&)> ext_Warning;
    std::function<void(const std::string&)> ext_Message;
};

/// The messages shown through the core's message box and status bar.
XtabMessages shownMessages();

/// Row totals, one field per data field.
enum class RowTotals { None = 0, Sum = 1, Average = 2, Largest = 3, Smallest = 4 };

struct XtabRequest {
    /// The column field, any letter case.
    std::string columnField;
    /// Key fields separated by commas, any letter case; empty: every row
    /// field is a key field.  A name that is no row field has no effect.
    std::string keyFields;
    /// The order of the column values: a number (1 or null none, 2
    /// ascending, 3 descending by the value), or a text "name:n" ordered by
    /// the source field `name` in direction n (1, 0 or none ascending, 2
    /// ascending, 3 descending).  A column value sorted by another field
    /// takes that field's smallest value among its rows (its largest when
    /// descending); equal keys keep the order in which the values occur.
    values::Value columnSort;
    /// 0 to 4 as the RowTotals above; any other number gives the total
    /// fields without computing them.
    int rowTotals = 0;
    /// The result's name; empty: er_xtab.  A table name without extension
    /// gets ".dbf"; any folder part is dropped.
    std::string resultName;
    /// The column list's name; empty: c_list, or for a table the result's
    /// name with the extension ".fld".  It is always reachable as `c_list`
    /// unless named here.
    std::string columnListName;
    /// Tables in the session's default folder instead of cursors.
    bool noCursor = false;
    /// Cells that no source row fills are null instead of 0.
    bool nullCells = false;
};

/// The outputs of a build that succeeded; both null after a failure.
struct XtabResult {
    tables::Table* result = nullptr;
    tables::Table* columns = nullptr;
    explicit operator bool() const { return result != nullptr; }
};

/// Builds the cross table of `source` (null: no table is open, which is
/// warned about).  Failed checks are warned about and give an empty result.
XtabResult er_xtab(tables::Table* source, const XtabRequest& request, const XtabMessages& messages);

/// The name of the cell of column number `column` and data field number
/// `dataField`: "_" + i padded right with "_" to 3 + r padded left with "_"
/// to 3 (GenFieldName(12, 1) is "_1___12").
std::string GenFieldName(int column, int dataField);
/// The row-total field of data field `dataField`: "___1".
std::string rowTotalName(int dataField);
/// The column number a cell field's name carries (characters 5 to 7 less
/// their "_"); 0 when the name is no cell field's.
int columnOfCell(std::string_view fieldName);

}  // namespace plat::reporting::xtab
