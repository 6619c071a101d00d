#pragma once
// tree_grid: a list form with a table-bound tree on its left, a splitter
// between tree and list, the tree commands in its registry and F8 to hide
// or show the tree.  tree_edit: a tree_grid whose list's edits and
// deletions are carried into the tree, so that a group table is kept in a
// list and a tree at once (the partner groups).
//
// A screen names its tree's settings (treeSettings) and, for a tree with
// hooks of its own, makes the tree (makeTree); the form makes it once its
// tables are open.  The list's table and the tree's table share the key
// field's name (the tree's node_id) and hold the same keys: the tree finds
// the list's current row by that field.
//
// Layout: tree, splitter "Split1" and list in one row.  The tree widens
// with the splitter (tag L:), the list moves and narrows (R:); both follow
// the form's height, the list its width.  The splitter stays between the
// tree's designed width and half the list's designed width from the right.
// F8 hides the tree (the list then keeps a margin equal to the tree's left
// edge on both sides) and shows it again where it was designed.
//
// Keeping tree and list in step: the tree's node_click moves the list (a
// subclass's business); update_id (the edit form's out-method) brings the
// tree and the list to the saved key; delete_ removes the deleted row's
// node.  Moving through the list does not move the tree.

#include <memory>

#include "framework/lists/datagrid.h"
#include "framework/trees/cttree.h"

namespace plat::framework {

class split;

/// tree_grid: a list form with a tree.
class tree_grid : public datagrid {
    Q_OBJECT
public:
    explicit tree_grid(ListOptions options);
    ~tree_grid() override;

    /// The tree; exists once the form has opened.
    cttree& datatree() { return *tree_; }
    bool hasTree() const { return tree_ != nullptr; }
    split& Split1();
    /// "Скрыть \ показать дерево" (F8).
    void show_tree();
    /// The list's left edge while the tree is hidden.
    int save_left = 0;

protected:
    /// The tree's settings; read for the commands before the tree exists.
    virtual TreeSettings treeSettings() const = 0;
    /// Makes the tree; a plain cttree unless a screen needs its hooks.
    virtual std::unique_ptr<cttree> makeTree(TreeSettings settings);

    bool befor_init() override;
    bool init2() override;
    bool load() override;
    void commands(dogr& registry) override;
    /// The print button exports the list.
    void print_report() override { export_to_xls(); }

private:
    std::unique_ptr<cttree> tree_;
    split* split_ = nullptr;
};

/// tree_edit: the tree list whose edits and deletions reach the tree.
class tree_edit : public tree_grid {
    Q_OBJECT
public:
    explicit tree_edit(ListOptions options);
    ~tree_edit() override;

    /// The edit form's out-method: the tree and the list go to the saved key.
    void update_id(const values::Value& nid, const std::string& ccallobjname = {},
                   const values::Value& nfilter = values::Value(false));
    /// Deletes the list's row as the list form does and removes its node.
    bool delete_(uint32_t nrecnodele = 0);

protected:
    /// Opens the edit form with update_id as its out-method.
    void openTreeEditor(const std::string& form, int mode);
};

}  // namespace plat::framework
