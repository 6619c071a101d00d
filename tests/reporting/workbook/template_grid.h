#pragma once
// Template sheets laid out in code, row by row, for the parser's tests.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sheets/sheets.h"

namespace plat::reporting::workbook::testing {

using GridRow = std::vector<sheets::Cell>;

/// A sheet from its rows: an empty text is an empty cell; the used range is
/// what the rows span.  Rows are 15 points high, columns 10 wide unless set.
inline sheets::SheetSnapshot grid(const std::vector<GridRow>& rows,
                                  const std::string& name = "Отчет") {
    sheets::SheetSnapshot s;
    s.name = name;
    s.usedRows = static_cast<int>(rows.size());
    for (const GridRow& row : rows) {
        std::vector<sheets::Cell> cells;
        for (const sheets::Cell& c : row) {
            const std::string* t = std::get_if<std::string>(&c);
            cells.push_back(t && t->empty() ? sheets::Cell{} : c);
        }
        s.usedColumns = std::max(s.usedColumns, static_cast<int>(cells.size()));
        s.values.push_back(std::move(cells));
        s.rowHeights.push_back(15);
    }
    s.columnWidths.assign(s.usedColumns, 10);
    return s;
}

/// Rows of empty cells, to push a marker down the sheet.
inline void pad(std::vector<GridRow>& rows, int untilRow) {
    while (static_cast<int>(rows.size()) < untilRow - 1) rows.push_back({});
}

}  // namespace plat::reporting::workbook::testing
