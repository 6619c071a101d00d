// The constants' columns and the rule of their editable cells.
#include "admin/settings/constant_cells.h"

#include "framework/grids/qfgrid.h"
#include "platform/tables/table.h"

namespace plat::admin {

// Builds the columns of a constants grid and the in-place editing that goes with them. The two are
// joined by name only: the `name` a column gets here is what the editable columns and the steering
// look up in the grid, so a renamed column has to be renamed in constantCells too. Which cell of a
// row can be entered is worked out on every question from the type letter of the value row that
// the related table stands on, and nothing is remembered between rows. `values` is the alias the
// column expressions read, so the related table has to be open under that alias.
std::vector<framework::ColumnInfo> constantColumns(const std::string& values) {
    const std::string v = values + ".";
    // With `values` = "konst" the number column shows "" for 0, "5" for 5 and "2.500000" for 2.5.
    // The check column tests vtype instead of its own field, because a false lvalue is a real
    // value and could not be told from a missing one.
    return {
        {.source = "id", .caption = "id", .width = 45, .name = "id", .sortable = false},
        {.source = "name", .caption = "Константа", .width = 300, .name = "name", .sortable = false},
        // Blank for 0, a whole number without the field's six decimals.
        {.source = "IIF(" + v + "nvalue = 0, \"\", IIF(" + v + "nvalue = INT(" + v +
                   "nvalue), ALLTRIM(STR(" + v + "nvalue, 20)), ALLTRIM(STR(" + v +
                   "nvalue, 20, 6))))",
         .caption = "Число",
         .width = 110,
         .name = "nvalue",
         .sortable = false,
         .alignment = Qt::AlignRight},
        {.source = v + "cvalue",
         .caption = "Строка",
         .width = 220,
         .name = "cvalue",
         .sortable = false},
        {.source = "IIF(EMPTY(" + v + "dvalue), .NULL., " + v + "dvalue)",
         .caption = "Дата",
         .width = 80,
         .name = "dvalue",
         .sortable = false},
        {.source = "IIF(EMPTY(" + v + "vtype), .NULL., " + v + "lvalue)",
         .caption = "",
         .width = 25,
         .name = "lvalue",
         .sortable = false}};
}

// A catalogue row without a value row leaves the related table at its end, so that is tested
// before any field is read. The empty result equals none of the type letters, which closes all
// four cells of such a row.
std::string constantType(tables::Table& values) {
    if (values.eof()) return {};
    return values::trimmedText(values.value("vtype"));
}

std::unique_ptr<CellEditing> constantCells(framework::qfgrid& grid, tables::Table& values) {
    // Makes the test for one type letter. The inner function keeps the bare pointer `type`, which
    // is good only because string literals are passed; the comparison is by content, since its
    // left side is a std::string. The table is held by reference and has to outlive the cells.
    auto ofType = [&values](const char* type) {
        return [&values, type] { return constantType(values) == type; };
    };
    auto cells =
        std::make_unique<CellEditing>(grid, std::vector<EditableColumn>{{.column = "nvalue",
                                                                         .table = &values,
                                                                         .field = "nvalue",
                                                                         .kind = CellKind::Number,
                                                                         .label = "Число",
                                                                         .editable = ofType("N")},
                                                                        {.column = "cvalue",
                                                                         .table = &values,
                                                                         .field = "cvalue",
                                                                         .kind = CellKind::Text,
                                                                         .label = "Строка",
                                                                         .editable = ofType("C")},
                                                                        {.column = "dvalue",
                                                                         .table = &values,
                                                                         .field = "dvalue",
                                                                         .kind = CellKind::Date,
                                                                         .label = "Дата",
                                                                         .editable = ofType("D")},
                                                                        {.column = "lvalue",
                                                                         .table = &values,
                                                                         .field = "lvalue",
                                                                         .kind = CellKind::Check,
                                                                         .label = "Логическое",
                                                                         .editable = ofType("L")}});
    // Has to use the same pairs of letter and column as the tests above, or the grid would be
    // steered to a cell that refuses to open. A row of type "D", for example, leads to "dvalue",
    // whose test is also "D".
    cells->steer = [&grid, &values] {
        const std::string type = constantType(values);
        const char* column = type == "N"   ? "nvalue"
                             : type == "C" ? "cvalue"
                             : type == "D" ? "dvalue"
                             : type == "L" ? "lvalue"
                                           : nullptr;
        // An unknown letter or a missing value row gives -1, and the grid stays in the column it
        // is in.
        return column ? grid.columnIndex(column) : -1;
    };
    return cells;
}

}  // namespace plat::admin
