#pragma once
// The cells of a report's data area as the fill plans them: values and
// formulas of every row from the first data row down, written to the sheet
// at the end as one block of values and one formula column per column.

#include <string>
#include <vector>

#include "platform/sheets/sheets.h"

namespace plat::reporting::workbook {

class CellModel {
public:
    CellModel(int sheet, int firstRow, int rows, int columns);

    int firstRow() const { return firstRow_; }
    int lastRow() const { return firstRow_ + rows_ - 1; }
    int columns() const { return columns_; }

    /// Rows and columns are the sheet's; cells outside the area are ignored.
    void setValue(int row, int column, sheets::Cell value);
    void setFormula(int row, int column, std::string formula);
    void clear(int row, int column);

    /// One SetValues over the whole area, then one SetFormulas per column that
    /// holds formulas, over the rows from its first formula to its last; in a
    /// column of numbers the numbers of that span are written along with the
    /// formulas, as constants.
    void emit(sheets::Script& script) const;

private:
    bool inside(int row, int column) const;
    size_t at(int row, int column) const;

    int sheet_;
    int firstRow_;
    int rows_;
    int columns_;
    std::vector<sheets::Cell> values_;
    std::vector<std::string> formulas_;
};

}  // namespace plat::reporting::workbook
