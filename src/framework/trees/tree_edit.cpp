// tree_edit: the list's edits and deletions carried into the tree.

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/grids/qfgrid.h"
#include "framework/trees/tree_grid.h"
#include "platform/tables/table.h"

namespace plat::framework {

using values::Value;

namespace {

// Reads a missing argument as false. The result is a reference, so the fallback is static: a
// temporary would be gone by the time the caller looked at it.
const Value& at(const std::vector<Value>& values, size_t i) {
    static const Value none(false);
    return i < values.size() ? values[i] : none;
}

// Anything but a number counts as 0, so a "delete" call without arguments ends as delete_(0),
// which works on the current row instead of going to a record first.
int64_t numberOf(const Value& value) {
    return value.isNumber() ? value.number().toInt64() : 0;
}

}  // namespace

tree_edit::tree_edit(ListOptions options) : tree_grid(std::move(options)) {
    using Args = std::vector<Value>;
    methods({
        {"update_id",
         [this](const Args& a) {
             const Value& caller = at(a, 1);
             update_id(at(a, 0), caller.isText() ? caller.text() : std::string(), at(a, 2));
             return Value(true);
         }},
        {"delete", [this](const Args& a) { return Value(delete_(numberOf(at(a, 0)))); }},
    });
}

tree_edit::~tree_edit() = default;

void tree_edit::openTreeEditor(const std::string& form, int mode) {
    tables::Table& table = mainTable();
    const std::string idField = facts().idField;
    // Key 0 goes to the form when the table stands at its end or no id field is named.
    Value key(0);
    if (!table.eof() && !idField.empty()) key = table.value(idField);
    core::workplace().forms->CallMetod({.inMethod = "new",
                                        .outMethod = "update_id",
                                        .formName = form,
                                        .values = {Value(mode), key},
                                        .caller = this});
}

void tree_edit::update_id(const Value& nid, const std::string& ccallobjname, const Value& nfilter) {
    if (hasTree()) {
        cttree& tree = datatree();
        tables::Table& table = mainTable();
        // The node of the row that was current when the edit began: a new
        // row's node goes beside it.
        if (!table.eof())
            tree.select_node(numberOf(table.value(tree.settings().node_id)));
        else
            tree.setselected(0);
        tree.node_update(numberOf(nid));
    }
    // Comes last, because the selection above reads the table's current row, and this call takes
    // the list to the saved key.
    show_id(nid, ccallobjname, nfilter);
}

bool tree_edit::delete_(uint32_t nrecnodele) {
    tables::Table& table = mainTable();
    if (nrecnodele != 0) table.go(nrecnodele);
    // Kept for the way back: a deletion that did not happen may leave the table on another row.
    const uint32_t recno = table.recno();
    const std::string idField = facts().idField;
    std::optional<int64_t> key;
    // The key is read while the row still exists, since afterwards the table can no longer supply
    // it. At the end of the table, or without an id field, it stays unset and the tree is left
    // alone.
    if (!idField.empty() && !table.eof()) key = numberOf(table.value(idField));
    const bool deleted = datagrid::delete_(nrecnodele);
    if (deleted && key && hasTree()) {
        datatree().delete_node(*key);
    } else if (!deleted) {
        try {
            table.go(recno);
            if (maingrid) maingrid->showCurrent();
        } catch (const std::exception&) {
            // the row may have gone meanwhile: the list stays where it is
        }
    }
    return deleted;
}

}  // namespace plat::framework
