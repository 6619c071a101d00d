#pragma once
// pgroup1: the list of partner groups "Группы партнеров" (main menu
// "Данные"), a tree list: the tree of groups (group_tree.h) on the left and
// the groups in name order on the right, the first column showing a folder
// for a group that holds a subgroup.  Typing in either searches the names.
//
// New (Ins), Copy (Ctrl+Ins) and Edit (Enter, or a double click) open the
// group editor pgr_new for the list's current group; the saved group comes
// back into the tree (a new one beside the group that was current, a
// changed one renamed) and the list stands on it.  Deleting (Del, right
// 686) refuses a group that holds a subgroup ("Группа является родителем
// для другой группы !!!") and leaves the member partners as they are; the
// group's node leaves the tree.  The print button and Ctrl+F7 export the
// list, F8 hides or shows the tree, F10 prints the tree.  Right 684 guards
// the list, also when another form positions it.

#include "framework/trees/tree_grid.h"

namespace plat::documents {

class pgroup_tree;

/// The partner-group list (given name).
class pgroup1 final : public framework::tree_edit {
    Q_OBJECT
public:
    pgroup1();
    ~pgroup1() override;

protected:
    bool opendata() override;
    bool befor_init() override;
    framework::TreeSettings treeSettings() const override;
    std::unique_ptr<framework::cttree> makeTree(framework::TreeSettings settings) override;
    void new_(int mode) override;
};

}  // namespace plat::documents
