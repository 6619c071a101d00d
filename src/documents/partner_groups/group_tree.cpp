/*
 * The settings describe groups as nodes keyed by `kod` under `parent_kod`, and the constructor and
 * the owning form share them through groupSettings(). A click goes the other way: the node's key
 * is sought in the grid's own table, and the grid then shows the record found.
 */
#include "documents/partner_groups/group_tree.h"

#include "documents/partner_groups/group_rights.h"
#include "framework/forms/myform.h"
#include "platform/tables/table.h"

namespace plat::documents {

framework::TreeSettings pgroup_tree::groupSettings() {
    return {.alias = "partn_tree",
            .node_id = "kod",
            .node_parent_id = "parent_kod",
            .node_text = "name",
            .root_id = 0,
            .root_text = "Группы партнеров",
            .max_level = 3,
            .update_new = false,
            .update_edit = false,
            .node_moved = true,
            .noloaddata = true,
            .find_enabled = true,
            .find_char_index = "name",
            .find_num_index = "name",
            .printtitle = "",
            .printsubtitle = "Группы партнеров",
            .move_right = rights::kEditGroup,
            .dict_table = "partn"};
}

pgroup_tree::pgroup_tree(framework::myform& form, QWidget* parent)
    : cttree(form, groupSettings(), parent) {}

pgroup_tree::~pgroup_tree() = default;

void pgroup_tree::node_click(int64_t nid, int, int) {
    // The guarded pointer turns null when the grid is destroyed, so a click after that, or before
    // setGrid, does nothing.
    if (!grid_) return;
    tables::Table& groups = grid_->table();
    if (!groups.seek(values::Value(nid), "kod")) return;  // the root: the list stays
    grid_->refresh();
    grid_->showCurrent();
}

}  // namespace plat::documents
