#pragma once
// easytree: several related tables shown in one tree by a load plan
// (easytree_plan.h): a table of groups with the table of their members,
// say.  Children are loaded when a node is first expanded, or all at once
// with `loadall`.
//
// A subclass fills the plan in create_plan() with add_data(); the owner
// makes the tree once the plan's tables are open in its form's session and
// then calls Init(), which builds it (unless `no_load`).  The pictures come
// from the form's imagelist member named by `_imagelist`.
//
// Contract:
// - The tables are the only store.  A move writes the moved row's
//   parent-key field at once, a tick writes the row's check field at once,
//   and the buffered changes are flushed; the root is never written.
// - A node whose children are not loaded yet has one placeholder child; the
//   first expansion replaces it by the children, a later one loads nothing.
// - With `node_moved`, the user moves nodes through the shortcut menu
//   ("Выбрать элемент", then "Поместить рядом" or "Вложить внутрь") or by
//   drag and drop, under the plan's rules (_check_displacement); a refused
//   move changes neither the tree nor the tables and says so in a box
//   titled "Перемещение".  Only drags of this tree's own nodes are taken.
// - tree_update() carries a row that the program added, changed or deleted
//   into the nodes that are loaded.

#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "framework/trees/easytree_plan.h"
#include "framework/trees/keyed_tree.h"

namespace plat::tables {
class Table;
}

namespace plat::framework {

class myform;

/// The settings of an easytree.
struct EasyTreeSettings {
    std::string root_id = "0_";  // key of the root node; empty: no root
    std::string root_text = "Root";
    int image = 3;                          // image of a node whose plan row names none
    int expandedimage = 2;                  // image of an expanded node whose plan row names none
    std::string _imagelist = "imagelist1";  // the form's image list member
    bool node_moved = false;                // moves by menu and by drag and drop
    bool showtips = false;                  // tooltips of the nodes
    bool loadall = false;                   // every table in full at once
    bool no_load = false;                   // Init builds nothing
    std::string topnodekey;  // parent value of the top rows of a self-referring table
    int deltascroll = 10;    // pixels from an edge within which a drag scrolls
};

/// What tree_update is told of a row.
enum class TreeUpdate { Added = 1, Changed = 2, Deleted = 3 };

/// easytree: the multi-table tree.
class easytree : public KeyedTree {
    Q_OBJECT
public:
    easytree(myform& form, EasyTreeSettings settings, QWidget* parent = nullptr);
    ~easytree() override;

    /// Builds the tree: the image list, the plan, the nodes, the settings.
    void Init();

    const EasyTreeSettings& settings() const { return s_; }
    const LoadPlan& plan() const { return plan_; }
    void set_node_moved(bool on);
    void set_showtips(bool on);
    /// The key of the node picked for a move; empty: none.
    std::string cmovedkey;
    /// Twips per pixel, across and down, of the screen the tree is on.
    int ntwipx = 15;
    int ntwipy = 15;

    // --- the plan ---
    /// Hook: a subclass fills the plan here.
    virtual void create_plan() {}
    /// Appends a table to the plan; an alias in it already is refused with
    /// "Нельзя повторно включать таблицу в план загрузки!!!".
    bool add_data(PlanTable table);
    /// A plan value of the node's table (columns as LoadPlan::column).
    values::Value node_info(const std::string& key, int column) const;
    values::Value node_info(int planRow, int column) const;
    bool node_folder(const std::string& key) const;

    // --- building ---
    void _loadroot();
    void _loadall();
    /// Loads the children of the node once: its placeholder goes.
    void _expand(QTreeWidgetItem* node);

    // --- moves ---
    /// The refusal of a move of `source` beside (false) or inside (true)
    /// `target`; None allows it.  Keys of no node, or of a placeholder, give
    /// SameNode.
    MoveRefusal _check_displacement(const std::string& source, const std::string& target,
                                    bool inside) const;
    /// Moves a node beside or inside another and writes its new parent key;
    /// false when refused.  The keys are copies: the pick may be one of them.
    bool movenode(std::string tcsourcekey, std::string tctargetkey, bool tlisparent);
    /// "Выбрать элемент": the selected node becomes the pick.
    void pick();

    /// Carries a row of `calias` that the program added, changed or deleted
    /// into the loaded nodes: its caption, folder flag and parent.
    void tree_update(const std::string& calias, const values::Value& uid, const values::Value& upid,
                     const std::string& ctext, bool cfolder, TreeUpdate noperation);

    /// The node of the root; nullptr when the tree has none.
    QTreeWidgetItem* root() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    void startDrag(Qt::DropActions supportedActions) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Row {
        std::string key;  // the node key
        bool folder = false;
        std::optional<bool> checked;
        std::string caption;
    };
    tables::Table& table(int planRow) const;
    /// The rows of a plan row under a parent value (nullopt: every row,
    /// as loadall reads them).
    std::vector<Row> query(int planRow, const std::optional<values::Value>& parent,
                           std::vector<std::string>* parentKeys = nullptr);
    /// The parent value of the top rows of a plan row.
    values::Value topValue(int planRow) const;
    void loadChildren(QTreeWidgetItem* under, int planRow, const values::Value& parent);
    QTreeWidgetItem* addRow(QTreeWidgetItem* under, int planRow, const Row& row);
    void dressNode(QTreeWidgetItem* node, int planRow, bool folder);
    bool hasChildRows(int childRow, const values::Value& id);
    void markPlaceholder(QTreeWidgetItem* node, int planRow);
    /// Writes the parent key of a node that moves under `parent` (nullptr:
    /// the top level) into its table.
    void writeParent(QTreeWidgetItem* node, QTreeWidgetItem* parent);
    void writeCheck(QTreeWidgetItem* node, bool checked);
    bool seekRow(QTreeWidgetItem* node, tables::Table*& found);
    void refuse(const std::string& text);
    void setPicked(QTreeWidgetItem* node, bool picked);
    void onExpanded(QTreeWidgetItem* node);
    /// The menu after a drop, at `at`: beside, inside or nothing.
    void dropMenu(const QPoint& at, const std::string& source, const std::string& target);

    myform& form_;
    EasyTreeSettings s_;
    LoadPlan plan_;
    bool loading_ = false;
};

}  // namespace plat::framework
