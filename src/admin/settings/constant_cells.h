#pragma once
// What the two constants lists share: the catalogue of the constants
// (kons_lst or its second copy) with the value row of each related by id,
// shown in six columns, each value edited only in the column of its type.
//
//   "id", "Константа"        the catalogue's number and name, never edited
//   "Число"                  nvalue, blank when 0        type "N"
//                            (a whole number without decimals)
//   "Строка"                 cvalue                      type "C"
//   "Дата"                   dvalue                      type "D"
//   (check box)              lvalue                      type "L"
//
// A catalogue row without its value row shows no value and no cell of it
// can be entered.

#include <memory>
#include <string>
#include <vector>

#include "admin/settings/cell_editing.h"
#include "framework/grids/grid_rows.h"

namespace plat::tables {
class Table;
}

namespace plat::framework {
class qfgrid;
}

namespace plat::admin {

/// The six columns over `catalogue` and the alias `values` of the related
/// value rows.
std::vector<framework::ColumnInfo> constantColumns(const std::string& values);

/// The cell editing of the four value columns, writing into `values` (the
/// table related to the grid's catalogue), each only in the column of the
/// row's type; the grid is steered into that column.
std::unique_ptr<CellEditing> constantCells(framework::qfgrid& grid, tables::Table& values);

/// The type letter of the value row `values` stands on; empty at its end.
std::string constantType(tables::Table& values);

}  // namespace plat::admin
