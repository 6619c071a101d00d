#pragma once
// KeyedTree: the tree view behind the multi-table tree (easytree.h), whose
// nodes are kept in a collection by text key.
//
// Every key names one node; a key already in use is refused.  A node is
// added as the last child of a relative, right after it, or at the top
// level when it has no relative.  Moving a node (reparent) takes its whole
// branch along, with its key, tag, check box and expanded state; a node is
// never moved into its own branch.
//
// Each node carries a tag text, an image and an image for its expanded
// state, numbers of the pictures of the tree's image list (0: none).  A
// node shows a check box only where the owner asks for one.  The drop
// highlight marks the node a drag stands over.
//
// Signals report what the user did: a node expanded, a check box clicked.
// Changes the owner makes report nothing.

#include <QColor>
#include <QPointer>
#include <QTreeWidget>
#include <string>
#include <unordered_map>

namespace plat::framework {

class imagelist;

class KeyedTree : public QTreeWidget {
    Q_OBJECT
public:
    enum class Relation { Next = 2, Child = 4 };

    explicit KeyedTree(QWidget* parent = nullptr);
    ~KeyedTree() override;

    // --- the node collection ---
    /// A new node of that key and caption: a child of `relative` or next to
    /// it, or at the top level when `relative` is empty or unknown.
    /// nullptr when the key is in use.
    QTreeWidgetItem* add(const std::string& relative, Relation relation, const std::string& key,
                         const std::string& caption);
    /// Removes the node with its branch.
    void remove(const std::string& key);
    void clearNodes();
    QTreeWidgetItem* node(const std::string& key) const;
    std::string keyOf(const QTreeWidgetItem* node) const;

    // --- what a node holds ---
    std::string tag(const QTreeWidgetItem* node) const;
    void setTag(QTreeWidgetItem* node, const std::string& tag);
    void setCaption(QTreeWidgetItem* node, const std::string& caption);
    /// The pictures of the node, plain and expanded (0: none).
    void setImages(QTreeWidgetItem* node, int image, int expandedImage);
    int image(const QTreeWidgetItem* node) const;
    int expandedImage(const QTreeWidgetItem* node) const;
    /// Shows or hides the node's check box.
    void setCheckable(QTreeWidgetItem* node, bool checkable);
    bool isCheckable(const QTreeWidgetItem* node) const;
    bool checked(const QTreeWidgetItem* node) const;
    void setChecked(QTreeWidgetItem* node, bool checked);
    void setBackColour(QTreeWidgetItem* node, const QColor& colour);
    QColor backColour(const QTreeWidgetItem* node) const;

    // --- structure ---
    /// Makes `node` a child of `parent` (nullptr: the top level), right
    /// after `after` (nullptr: last).  False into its own branch.
    bool reparent(QTreeWidgetItem* node, QTreeWidgetItem* parent, QTreeWidgetItem* after = nullptr);
    /// `node` is `head` or lies in its branch.
    static bool inBranch(const QTreeWidgetItem* node, const QTreeWidgetItem* head);

    // --- view ---
    void setImageList(imagelist* images);
    QTreeWidgetItem* dropHighlight() const { return highlight_; }
    void setDropHighlight(QTreeWidgetItem* node);
    /// Selects the node without reporting it.
    void select(QTreeWidgetItem* node);

signals:
    void nodeExpanded(QTreeWidgetItem* node);
    void nodeChecked(QTreeWidgetItem* node, bool checked);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    void forget(QTreeWidgetItem* node);
    void showImage(QTreeWidgetItem* node);

    std::unordered_map<std::string, QTreeWidgetItem*> byKey_;
    QPointer<imagelist> images_;
    QTreeWidgetItem* highlight_ = nullptr;
    bool quiet_ = false;  // changes of the owner report nothing
};

}  // namespace plat::framework
