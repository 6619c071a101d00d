#pragma once
// print_grid: what a list grid shows, as a workbook.  The grid's shown
// columns in the order the user sees them (a running number "N п\п" in
// front), one sheet row per row of the list in its order and filter, the
// column headers and the grid's font, totals under the columns whose Tag
// holds "s:", and the form's caption (or the given title) in row 1 and as
// the sheet's name.  The rows are copied into the cursor `tmpgrid` before
// the office is asked; the engine then lays them out inside the base
// workbook "Журнал.xls" and shows the workbook.
//
// "Список пуст !!!" for a list without rows, "Количество строк превышает
// 50 000 !!!" for more than 50 000; the engine tells its own failures.  The
// table's current record is the same afterwards.  Every list form reaches
// it through framework::GridExport ("В Excel", Ctrl+F7, the button
// "Экспорт списка в Excel"), which the program installs at start.

#include <string>

#include "framework/lists/grid_export.h"

namespace plat::reporting::grid_export {

void print_grid(framework::myform& form, framework::_grid& grid, const std::string& title = {});

/// The grid export of the list forms.
class WorkbookGridExport final : public framework::GridExport {
public:
    void print_grid(framework::myform& form, framework::_grid& grid,
                    const std::string& title) override {
        grid_export::print_grid(form, grid, title);
    }
};

}  // namespace plat::reporting::grid_export
