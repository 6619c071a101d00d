#pragma once
// TreeControl: the tree widget behind the table-bound tree (cttree.h), a
// Qt tree view that speaks in node indexes.
//
// Every node gets an index when it is made and keeps it until it is
// removed: the first node made (the root) is 0, and -1 stands for no node.
// Indexes are never given again, so an index held across a move or a
// removal of other nodes stays valid.  Each node carries a data value (a
// key); finddata() finds the first node that carries a value, in constant
// time, so a tree of thousands of nodes is built in time proportional to
// its size.
//
// Levels count from the root: the root is level 1, its children level 2.
// movenode() never makes a node its own ancestor: it refuses a target that
// is the node itself or lies in its branch, and the root moves nowhere.
//
// A check box and a secondary text are optional per tree: check boxes
// appear once addcolumn() has made the check column (shown in the caption
// column), the secondary text in a second column.
//
// Signals report what the user did; programmatic changes of the selection
// report nothing, so that the owner decides what a change means.

#include <QColor>
#include <QTreeWidget>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/values/value.h"

namespace plat::framework {

class TreeControl : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeControl(QWidget* parent = nullptr);
    ~TreeControl() override;

    // --- making and removing nodes ---
    /// addnode: relation 0 makes a node at the top (the root); 2 a child of
    /// the selected node; 1 a node beside the selected node, at `level` (its
    /// parent is the selected node's ancestor one level above).  The new
    /// node's index; -1 when there is nowhere to put it.
    int addnode(const std::string& caption, int relation, int level);
    /// insertnode: a child of `parent` (the root when -1 or 0), last.
    int insertnode(const std::string& caption, int parent = 0);
    /// Many children of `parent` at once, in the order given (a load).
    std::vector<int> insertnodes(const std::vector<std::string>& captions, int parent);
    /// removechildren: every node under `index`; the node stays.
    void removechildren(int index);
    /// removenode: the node with its branch; the root stays.
    void removenode(int index);
    /// movenode: type 0 makes `node` (with its branch) the last child of
    /// `target`; type 1 places it after `target`, under the target's parent.
    /// False when the move is impossible.
    bool movenode(int node, int target, int type);

    // --- what a node holds ---
    values::Value nodedata(int index) const;
    void setnodedata(int index, const values::Value& value);
    /// The first node carrying `value` (compared as the key it is); -1.
    int finddata(const values::Value& value) const;
    std::string nodetext(int index) const;
    void setnodetext(int index, const std::string& caption);
    std::string nodesubtext(int index) const;
    void setnodesubtext(int index, const std::string& text);
    bool cellcheck(int index) const;
    void setcellcheck(int index, bool checked);
    /// Shows or hides the node's check box (the root shows none).
    void nodeshowchecks(int index, bool shown);
    bool nodeexpanded(int index) const;
    void setnodeexpanded(int index, bool expanded);
    QColor nodebackcolor(int index) const;
    void setnodebackcolor(int index, const QColor& colour);

    // --- structure ---
    int nodeparent(int index) const;
    int nodelevel(int index) const;
    int children(int index) const;
    /// The first child of `index`; -1 when it has none.
    int firstchild(int index) const;
    /// The next node under the same parent; -1 after the last.
    int nextsibling(int index) const;
    /// Every node, root included.
    int listcount() const { return count_; }
    /// The node's index, or -1 for an item that is not a node.
    int indexOf(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* item(int index) const;

    // --- view ---
    /// addcolumn: makes the check column; check boxes show from now on.
    void addcolumn();
    bool hasChecks() const { return checks_; }
    void ensurevisible(int index);
    int selected() const;
    /// Selects the node without reporting it.
    void setselected(int index);
    void redraw();

signals:
    /// NodeClick: a click on a node (column 1-based).
    void nodeClicked(int index, int column);
    /// Change: the user moved the selection to the node.
    void changed(int index);
    /// CheckClick: the user ticked or cleared a node's box.
    void checkClicked(int index, int column, bool checked);

private:
    QTreeWidgetItem* newItem(const std::string& caption, int& index);
    void forget(QTreeWidgetItem* item);
    void onItemChanged(QTreeWidgetItem* item, int column);

    std::vector<QTreeWidgetItem*> items_;          // by index; nullptr once removed
    std::unordered_map<std::string, int> byData_;  // key text -> first node
    std::vector<values::Value> data_;              // by index
    int count_ = 0;
    bool checks_ = false;
    bool quiet_ = false;  // programmatic changes report nothing
};

}  // namespace plat::framework
