#include "framework/grids/selection_menu.h"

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

void Podbor_proc(int code, const values::Value& argument) {
    if (qfgrid* grid = focusedSelectionGrid()) grid->podbor(code, argument);
}

}  // namespace plat::framework
