/*
 * Each pad call looks up the active form's focused grid afresh, so the skip condition and the
 * command share no stored grid and may meet different ones.
 */
#include "framework/grids/selection_menu.h"

#include <QHeaderView>
#include <QTableView>

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/grids/qfgrid.h"

namespace plat::framework {

qfgrid* focusedSelectionGrid() {
    const core::FormRegistry* forms = core::workplace().forms;
    core::OpenableForm* form = forms ? forms->activeForm() : nullptr;
    // The form's own focus: a menu that is open does not take it.
    return form ? dynamic_cast<qfgrid*>(form->focusWidget()) : nullptr;
}

bool Podbor_enabled() {
    const qfgrid* grid = focusedSelectionGrid();
    return !grid || grid->p_dbf().empty();
}

int GetColumn(const QTableView& grid) {
    const QHeaderView& header = *grid.horizontalHeader();
    if (header.count() == 0) return -1;
    const QModelIndex current = grid.currentIndex();
    if (current.isValid()) {
        // The active column by its display position.
        const int position = header.visualIndex(current.column());
        // Logical and display indexes differ once columns are moved: with logical column 2 shown
        // first, a current cell there gives position 0 and the loop returns 2.
        for (int column = 0; column < header.count(); ++column)
            if (header.visualIndex(column) == position) return column;
    }
    for (int position = 0; position < header.count(); ++position)
        if (!header.isSectionHidden(header.logicalIndex(position)))
            return header.logicalIndex(position);
    // Also reached when every column is hidden and no cell is current, so -1 can come from a grid
    // that has columns.
    return -1;
}

void Podbor_proc(int code, const values::Value& argument) {
    if (qfgrid* grid = focusedSelectionGrid()) grid->podbor(code, argument);
}

}  // namespace plat::framework
