#pragma once
// cttree: the rows of one self-referencing table shown as a tree under one
// root node, kept in step with what the user does in it.  The partner
// groups and the rights of the user editor are such trees.
//
// A form makes it once its tables are open (befor_init), with the settings
// below; the constructor makes the root and, unless `noloaddata`, loads
// the nodes.  Subclasses fill the hooks node_click (a node was clicked or
// the selection moved) and new_ (Ins, Ctrl+Ins, Shift+Enter and the menu's
// "Добавить", "Копировать", "Изменить").
//
// Contract:
// - The table is the only store: a move writes the moved row's parent key
//   at once, a tick writes the row's check field at once; the tree keeps
//   no copy that outlives a load.  Other workstations' changes show at the
//   next load.
// - A load puts every row under its parent.  A row whose parent key is 0
//   (or less), names no row, or that lies on a cycle of parent keys is
//   shown directly under the root; nothing is written for it.
// - A move (context menu: "Выбрать элемент", then "Поместить рядом" or
//   "Вложить внутрь") is refused while the user is denied `move_right`
//   ("У вас нет прав на изменение данных !!!"), beside the root, deeper
//   than `max_level` below the root, or into its own branch.  Before it is
//   written it is tested again against the table as it stands, under the
//   table's named lock (its `lock_num` in data_dict), so that moves made
//   meanwhile on two workstations can never close a cycle or nest deeper
//   than allowed; such a move is refused with "Нельзя переместить этот узел
//   в выбранную позицию !!!" and changes nothing.
// - The pick of a move is kept by a refusal for the root, the level or the
//   right, and cleared once the move was tried.
// - F-keys and commands of the form pass; while the tree has the focus Ins,
//   Ctrl+Ins and Shift+Enter are its own, and typed characters open the
//   quick find when `find_enabled`.
// - PrintTree() shows every node, collapsed branches included, in the
//   report preview (tree_print.h).

#include <QPointer>
#include <cstdint>
#include <optional>
#include <string>

#include "core/app/rights.h"
#include "framework/trees/tree_control.h"
#include "framework/trees/tree_hold.h"

namespace plat::tables {
class Table;
}

namespace plat::framework {

class myform;

/// The settings of a tree, as a subclass or the form gives them.
struct TreeSettings {
    std::string alias = "Алиас таблицы";   // the open table whose rows become nodes
    std::string node_id = "id";            // numeric key field, and a tag of that name
    std::string node_parent_id = "pid";    // numeric parent key; 0 or less: under the root
    std::string node_text = "текст узла";  // expression of the caption (trimmed)
    std::string node_add_txt;              // expression of the secondary text; empty: none
    std::string node_check_field;          // logical field shown as a check box; empty: none
    std::string filter_exp;                // condition on the rows that become nodes
    int64_t root_id = 0;
    std::string root_text = "Корень";
    int max_level = 3;  // deepest level a move may reach, below the root
    bool update_new = true;
    bool update_edit = true;
    bool node_moved = false;
    bool noloaddata = false;
    bool find_enabled = false;
    std::string find_char_index;  // tag searched from a letter
    std::string find_num_index;   // tag searched from a digit
    std::string printtitle;
    std::string printsubtitle;
    /// The right a move needs (None: any user may move).
    core::Right move_right = core::Right::None;
    /// The table's row of data_dict, for the named lock of a move; empty:
    /// the alias.
    std::string dict_table;
};

/// What load_data does to the control: every node under the root made
/// anew from `table` (its rows in record order), and with `expandChecked`
/// the parents of every ticked node opened.  The selection is left alone.
void loadTreeNodes(TreeControl& control, tables::Table& table, const TreeSettings& settings,
                   bool expandChecked);

/// cttree: the table-bound tree.
class cttree : public TreeControl {
    Q_OBJECT
public:
    cttree(myform& form, TreeSettings settings, QWidget* parent = nullptr);
    ~cttree() override;

    TreeSettings& settings() { return s_; }
    const TreeSettings& settings() const { return s_; }
    /// cmovedkey: the key of the node picked for a move; empty: none.
    std::optional<int64_t> cmovedkey;
    bool printallnodes = true;

    // --- operations ---
    void load_root();
    void load_data(bool lepandchecked = false);
    void expand_node(int64_t nid, bool lnoexpand = false);
    void _expand(bool lnoexpand = false);
    void expand_tree(bool lclose = false);
    /// "Выбрать элемент": the selected node becomes the pick.
    void pick();
    bool move_node(int nsoursenode, int ntargetnode, int ntype);
    int get_max_level(int nnode, std::optional<int> nlevel = std::nullopt) const;
    /// Writes the parent key of row `nid`; false when no row has that key.
    bool data_update(int64_t nid, int64_t nparentid);
    void node_update(int64_t nid, bool lisrecord = false);
    void delete_node(int64_t nid);
    void select_node(int64_t nid);
    void PrintTree();

    /// The node's key (its data value as a number; 0 for none).
    int64_t keyOf(int index) const;
    /// The table of `alias` in the form's data session.
    tables::Table& table() const;

    // --- hooks ---
    virtual void node_click(int64_t /*nid*/, int /*nindex*/, int /*ncolumn*/) {}
    virtual void new_(int /*nmode*/) {}

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool ownKey(const QKeyEvent& event) const;
    bool quickFind(const QKeyEvent& event);
    bool moveSplitter(int pixels);
    void showMenu(const QPoint& at);
    void setPicked(int index, bool picked);
    void onCheck(int index, bool checked);
    /// The move tested against the table, under the named lock; the
    /// message of a refusal, or empty.
    std::string tableRefusal(int64_t moved, int64_t parent);
    int lockNumber() const;

    myform& form_;
    TreeSettings s_;
};

}  // namespace plat::framework
