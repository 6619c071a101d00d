#pragma once
// pgroup_tree: the tree of the partner groups (table `partn` under the
// alias `partn_tree`, a second opening of the table beside the list's):
// groups by `kod` under their `parent_kod`, named by `name`, under the root
// "Группы партнеров" (key 0).  Its owner loads it once the form has opened.
// Typing searches the names, digits too; groups are moved with the
// shortcut menu, by users allowed to change groups (right 687), never
// deeper than three levels below the root; groups are not created or
// edited from the tree itself.  Its print is subtitled "Группы партнеров".
//
// A click on a group stands the grid beside the tree (a grid over `partn`
// in the same data session) on that group.  The group list pgroup1 and the
// journals' group page use it.

#include <QPointer>

#include "framework/grids/grid_base.h"
#include "framework/trees/cttree.h"

namespace plat::documents {

/// The partner-group tree (given name).
class pgroup_tree : public framework::cttree {
    Q_OBJECT
public:
    /// Its settings, for a form that needs them before the tree exists.
    static framework::TreeSettings groupSettings();

    explicit pgroup_tree(framework::myform& form, QWidget* parent = nullptr);
    ~pgroup_tree() override;

    /// The grid over `partn` that follows the clicks; nullptr: none.
    void setGrid(framework::_grid* grid) { grid_ = grid; }

    void node_click(int64_t nid, int nindex, int ncolumn) override;

private:
    QPointer<framework::_grid> grid_;
};

}  // namespace plat::documents
