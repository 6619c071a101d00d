// datagrid: creating, copying, editing and deleting rows.

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/lists/references.h"
#include "framework/lists/row_deletion.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

using values::Value;

void datagrid::new_(int mode) {
    if (!options_.editor.empty()) openEditor(options_.editor, mode);
}

void datagrid::openEditor(const std::string& form, int mode) {
    tables::Table& table = mainTable();
    const std::string idField = facts().idField;
    Value key(0);
    if (!table.eof())
        key = idField.empty() ? Value(static_cast<int64_t>(table.recno())) : table.value(idField);
    core::workplace().forms->CallMetod({.inMethod = "new",
                                        .outMethod = idField.empty() ? "show_rn" : "show_id",
                                        .formName = form,
                                        .values = {Value(mode), key},
                                        .caller = this});
}

values::Date datagrid::boundary() const {
    const Value* stop = app().screen().find("stop_data");
    if (stop && stop->isDate()) return stop->date();
    if (stop && stop->isDateTime()) return stop->dateTime().date();
    return {};
}

ReferenceSearch datagrid::referenceSearch() {
    return {.vfs = &session().vfs(),
            .defaultFolder = session().defaultFolder(),
            .currentPath = session().searchPath(),
            .profiles = profileFolders(app(), session())};
}

bool datagrid::delete_(uint32_t recno) {
    tables::Table& table = mainTable();
    if (recno > 0) table.go(recno);  // no command passes one; kept for callers by name
    DeletionRequest request{.session = &session(),
                            .table = &table,
                            .facts = facts(),
                            .boundary = boundary(),
                            .denied = app().isright(_del_right) || app().isright(_r_acces),
                            .title = windowTitle().toStdString(),
                            .referenceSearch = [this] { return referenceSearch(); },
                            .author = {.user_id = app().user_id,
                                       .user_name = app().user_name,
                                       .computer = app().computerForLog()},
                            .beforeDelete = [this] { befor_del(); }};
    auto refocus = [this] {  // in every case, the grid shows what is there now
        if (!maingrid) return;
        maingrid->refresh();
        maingrid->showCurrent();
        maingrid->my_setfocus();
    };
    bool deleted = false;
    try {
        deleted = deleteCurrentRow(request);
    } catch (...) {
        refocus();
        throw;
    }
    if (deleted) {
        // The row that took its place, in the order the list shows.
        if (maingrid) {
            maingrid->standOnNeighbour();
        } else {
            table.skip(1);
            if (table.eof()) table.goBottom();
        }
    }
    refocus();
    return deleted;
}

std::string datagrid::get_relation(const std::vector<TableField>& references, const Value& key) {
    return framework::get_relation(referenceSearch(), references, key);
}

void datagrid::del_relat(const std::vector<TableField>& children, const Value& key) {
    OpenedTables tables(session());
    framework::del_relat(tables, children, key);
}

}  // namespace plat::framework
