#pragma once
// The pad "Подбор" of the main window: its bars mark rows of the selection
// grid that holds the focus of the active form.  The core's service menu
// knows nothing of grids; the program hands it these two (src/app).
//
//  - Podbor_enabled: the pad's skip condition, true (the pad disabled)
//    unless the focused control of the active form is a selection grid
//    that has a selection (p_dbf not empty).
//  - Podbor_proc(code, argument): the marking command of that code on the
//    focused grid, when its class is qfgrid itself (a derived grid, such as
//    the filter builder's, does not answer); with no active form, no
//    focused control or another control, nothing happens.
//  - GetColumn: the column the search toolbar searches.

#include "platform/values/value.h"

class QTableView;

namespace plat::framework {

class qfgrid;

/// GetColumn: the column (in collection order) whose display position is
/// the grid's active one; the first shown column when no cell is current;
/// -1 for a grid without columns.
int GetColumn(const QTableView& grid);

/// The selection grid focused in the active form, derived classes
/// included; nullptr when the focus is elsewhere or no form is active.
qfgrid* focusedSelectionGrid();
/// True when the pad is to be disabled.
bool Podbor_enabled();
/// Runs the bar's command (codes as qfgrid::podbor) on the focused grid.
void Podbor_proc(int code, const values::Value& argument = {});

}  // namespace plat::framework
