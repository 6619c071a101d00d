#pragma once
// What the export reads of a list grid: the columns the user sees, and the
// rows as the grid walks them (its order, sort, filter, marked rows only),
// each bound expression evaluated once per row.
//
// A column is exported when it is shown, wider than 1 pixel and bound to an
// expression; its font is the grid's.  Unbound columns (the mark button, a
// picture) are left out.  Reading moves the table's record pointer and puts
// it back: a table that stood at its end stays there.

#include <vector>

#include "platform/values/value.h"
#include "reporting/grid_export/export_table.h"

namespace plat::framework {
class _grid;
}

namespace plat::reporting::grid_export {

/// The exported columns, in the order the grid's columns were made,
/// numbered field1, field2, ... in that order.
std::vector<ExportColumn> exportColumns(framework::_grid& grid);

/// The rows' values for `columns` (exportedValue applied), at most
/// `limit` + 1 rows: one more than the limit tells that there are too many.
std::vector<std::vector<values::Value>> exportRows(framework::_grid& grid,
                                                   const std::vector<ExportColumn>& columns,
                                                   size_t limit);

}  // namespace plat::reporting::grid_export
