/*
 * Runs a tree whose nodes are known to callers by number, node 0 being the root. The number is a
 * position in items_ and in data_, which grow together in newItem, and each item carries it under
 * kIndexRole, so item and indexOf translate both ways. forget empties a slot without closing the
 * gap, so the other nodes keep their numbers. byData_ leads from a data value back to a node and
 * must change together with data_. Methods raise quiet_ around their own changes and restore its
 * former value, which keeps the handlers from reporting them as the user's.
 */
#include "framework/trees/tree_control.h"

#include <QHeaderView>
#include <algorithm>

namespace plat::framework {

namespace {

constexpr int kIndexRole = Qt::UserRole + 1;

/// The text a node's data value is found by: numbers by their value, texts
/// without their blanks, anything else as it reads.
std::string dataKey(const values::Value& value) {
    // Built by appending: GCC 12 warns falsely about "x" + std::string.
    std::string key(1, value.isNumber() ? 'n' : value.isText() ? 't' : 'v');
    // The leading letter keeps the kinds apart: the text "12" is filed as "t12", and no number can
    // match it, since its key starts with "n".
    if (value.isNumber())
        key += value.number().toString();
    else if (value.isText())
        key += values::trimBlanks(value.text());
    else
        key += value.toDisplay();
    return key;
}

}  // namespace

TreeControl::TreeControl(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);  // thousands of nodes scroll lightly
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(true);
    // Columns are reported from 1, so a click on the caption gives 1. Clicks are passed on
    // whatever quiet_ says, unlike changes of the current node.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (const int index = indexOf(item); index >= 0) emit nodeClicked(index, column + 1);
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
        if (quiet_) return;
        if (const int index = indexOf(now); index >= 0) emit changed(index);
    });
    connect(this, &QTreeWidget::itemChanged, this, &TreeControl::onItemChanged);
}

TreeControl::~TreeControl() = default;

// Gives the item the next free position as its number, which holds only while items_ and data_
// have the same length. The item is not in the tree yet, so filling it sends no itemChanged; the
// caller has to insert it.
QTreeWidgetItem* TreeControl::newItem(const std::string& caption, int& index) {
    index = static_cast<int>(items_.size());
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(caption));
    item->setData(0, kIndexRole, index);
    // The root gets no check box, and neither do nodes made before addcolumn raised checks_.
    if (checks_ && index > 0) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    items_.push_back(item);
    data_.emplace_back();
    ++count_;
    return item;
}

// Relation 0 adds at the top level; the others start from the selected node and give -1 when there
// is none. Relation 1 places the node beside the selected one or beside one of its ancestors, any
// other value makes it the last child.
int TreeControl::addnode(const std::string& caption, int relation, int level) {
    const bool was = quiet_;
    quiet_ = true;
    int index = -1;
    if (relation == 0) {
        addTopLevelItem(newItem(caption, index));
    } else {
        QTreeWidgetItem* at = item(selected());
        if (!at) {
            quiet_ = was;
            return -1;
        }
        QTreeWidgetItem* parent = at;
        // With a node of level 4 selected and level 3 asked, the climb stops at the ancestor of
        // level 2, which becomes the parent. With level 2 selected and level 5 asked it does not
        // climb at all, and the new node lands at level 3.
        if (relation == 1) {
            // Beside the selected node, at `level`: its ancestor one level up.
            const int want = std::max(level, 2);
            while (parent && nodelevel(indexOf(parent)) >= want) parent = parent->parent();
            if (!parent) parent = item(0);
            // The level asked may lie below the selected node: then a child.
        }
        if (!parent) {
            quiet_ = was;
            return -1;
        }
        QTreeWidgetItem* made = newItem(caption, index);
        // Finds the child of `parent` on the way up from the selected node, here the ancestor of
        // level 3, so that the new node follows that branch directly. If `parent` is the selected
        // node itself this ends in null, and the node goes last.
        QTreeWidgetItem* after = at;
        while (after && after->parent() != parent) after = after->parent();
        if (after && relation == 1)
            parent->insertChild(parent->indexOfChild(after) + 1, made);
        else
            parent->addChild(made);
    }
    quiet_ = was;
    return index;
}

int TreeControl::insertnode(const std::string& caption, int parent) {
    // insertnodes returns one number per caption, so the list is never empty here.
    return insertnodes({caption}, parent).front();
}

std::vector<int> TreeControl::insertnodes(const std::vector<std::string>& captions, int parent) {
    QTreeWidgetItem* under = item(parent <= 0 ? 0 : parent);
    std::vector<int> made;
    made.reserve(captions.size());
    if (!under) {
        // Without a parent each caption still gets its entry, -1, so the result always matches the
        // captions by position.
        made.assign(captions.size(), -1);
        return made;
    }
    QList<QTreeWidgetItem*> list;
    list.reserve(static_cast<qsizetype>(captions.size()));
    for (const std::string& caption : captions) {
        int index = -1;
        list.push_back(newItem(caption, index));
        made.push_back(index);
    }
    const bool was = quiet_;
    quiet_ = true;
    // The whole list goes in at once, so the view handles one insertion instead of one for each of
    // many nodes.
    under->addChildren(list);
    quiet_ = was;
    return made;
}

// Strikes a branch from the books but deletes nothing. It works on items already taken out of the
// tree, because number and children are read from the items, and so it must come before the
// delete.
void TreeControl::forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) forget(item->child(i));
    const int index = indexOf(item);
    if (index < 0) return;
    const auto found = byData_.find(dataKey(data_[static_cast<size_t>(index)]));
    // Another node may be the one filed under an equal value; its entry stays.
    if (found != byData_.end() && found->second == index) byData_.erase(found);
    // The slot stays as a null: with nodes 0 to 5, removing 3 leaves 4 and 5 as they are, and the
    // next node is 6.
    items_[static_cast<size_t>(index)] = nullptr;
    data_[static_cast<size_t>(index)] = {};
    --count_;
}

void TreeControl::removechildren(int index) {
    QTreeWidgetItem* node = item(index);
    if (!node) return;
    const bool was = quiet_;
    // Removing the current node makes the view choose another, which would otherwise be reported
    // through changed.
    quiet_ = true;
    const QList<QTreeWidgetItem*> gone = node->takeChildren();
    for (QTreeWidgetItem* child : gone) {
        forget(child);
        delete child;
    }
    quiet_ = was;
}

void TreeControl::removenode(int index) {
    QTreeWidgetItem* node = item(index);
    if (!node || index == 0) return;
    const bool was = quiet_;
    quiet_ = true;
    forget(node);
    delete node;  // leaves its parent
    quiet_ = was;
}

// Type 0 makes the node the last child of the target, any other type puts it right behind the
// target. The item itself moves, so the node keeps its number, its data and its branch.
bool TreeControl::movenode(int node, int target, int type) {
    QTreeWidgetItem* moved = item(node);
    QTreeWidgetItem* at = item(target);
    if (!moved || !at || node == 0) return false;
    for (QTreeWidgetItem* up = at; up; up = up->parent())
        if (up == moved) return false;  // into itself or its own branch
    QTreeWidgetItem* parent = type == 0 ? at : at->parent();
    if (!parent) return false;  // beside the root
    const bool was = quiet_;
    quiet_ = true;
    // The view forgets the expanded state when the item is taken out, so it is read first and set
    // again after the insertion.
    const bool expanded = moved->isExpanded();
    QTreeWidgetItem* from = moved->parent();
    from->takeChild(from->indexOfChild(moved));
    if (type == 0)
        parent->addChild(moved);
    else
        parent->insertChild(parent->indexOfChild(at) + 1, moved);
    moved->setExpanded(expanded);
    quiet_ = was;
    return true;
}

values::Value TreeControl::nodedata(int index) const {
    return item(index) ? data_[static_cast<size_t>(index)] : values::Value();
}

void TreeControl::setnodedata(int index, const values::Value& value) {
    if (!item(index)) return;
    values::Value& held = data_[static_cast<size_t>(index)];
    // The old entry has to be found before `held` is overwritten, since its key is computed from
    // the old value. It is left alone when it belongs to another node.
    const auto old = byData_.find(dataKey(held));
    if (old != byData_.end() && old->second == index) byData_.erase(old);
    held = value;
    // emplace leaves an existing entry as it is: if node 3 and then node 7 get the same value,
    // finddata answers 3.
    byData_.emplace(dataKey(value), index);  // the first node keeps a value
}

int TreeControl::finddata(const values::Value& value) const {
    const auto found = byData_.find(dataKey(value));
    return found == byData_.end() ? -1 : found->second;
}

std::string TreeControl::nodetext(int index) const {
    QTreeWidgetItem* node = item(index);
    return node ? node->text(0).toStdString() : std::string();
}

void TreeControl::setnodetext(int index, const std::string& caption) {
    QTreeWidgetItem* node = item(index);
    if (!node) return;
    const bool was = quiet_;
    // A new caption also fires itemChanged for column 0, which onItemChanged could take for a
    // click on the check box.
    quiet_ = true;
    node->setText(0, QString::fromStdString(caption));
    quiet_ = was;
}

std::string TreeControl::nodesubtext(int index) const {
    QTreeWidgetItem* node = item(index);
    return node && columnCount() > 1 ? node->text(1).toStdString() : std::string();
}

void TreeControl::setnodesubtext(int index, const std::string& text) {
    QTreeWidgetItem* node = item(index);
    if (!node) return;
    // The second column is made when the first sub text is set; until then nodesubtext answers
    // with an empty text.
    if (columnCount() < 2) {
        setColumnCount(2);
        header()->setStretchLastSection(true);
        header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    }
    const bool was = quiet_;
    quiet_ = true;
    node->setText(1, QString::fromStdString(text));
    quiet_ = was;
}

bool TreeControl::cellcheck(int index) const {
    QTreeWidgetItem* node = item(index);
    return node && checks_ && node->checkState(0) == Qt::Checked;
}

void TreeControl::setcellcheck(int index, bool checked) {
    QTreeWidgetItem* node = item(index);
    if (!node || !checks_ || !(node->flags() & Qt::ItemIsUserCheckable)) return;
    const bool was = quiet_;
    quiet_ = true;
    node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    quiet_ = was;
}

void TreeControl::nodeshowchecks(int index, bool shown) {
    QTreeWidgetItem* node = item(index);
    if (!node) return;
    const bool was = quiet_;
    quiet_ = true;
    if (shown) {
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Unchecked);
    } else {
        node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
        // The box is drawn as long as a check state is held, so the state is removed along with
        // the flag.
        node->setData(0, Qt::CheckStateRole, QVariant());
    }
    quiet_ = was;
}

bool TreeControl::nodeexpanded(int index) const {
    QTreeWidgetItem* node = item(index);
    return node && node->isExpanded();
}

void TreeControl::setnodeexpanded(int index, bool expanded) {
    if (QTreeWidgetItem* node = item(index)) node->setExpanded(expanded);
}

QColor TreeControl::nodebackcolor(int index) const {
    QTreeWidgetItem* node = item(index);
    if (!node) return {};
    const QBrush brush = node->background(0);
    return brush.style() == Qt::NoBrush ? QColor(255, 255, 255) : brush.color();
}

void TreeControl::setnodebackcolor(int index, const QColor& colour) {
    QTreeWidgetItem* node = item(index);
    if (!node) return;
    // White is the tree's own background: no brush of its own.
    const QBrush brush = colour == QColor(255, 255, 255) ? QBrush() : QBrush(colour);
    const bool was = quiet_;
    quiet_ = true;
    // Every column gets the same brush, which is why nodebackcolor need read only the first.
    for (int c = 0; c < columnCount(); ++c) node->setBackground(c, brush);
    quiet_ = was;
}

int TreeControl::nodeparent(int index) const {
    QTreeWidgetItem* node = item(index);
    return node ? indexOf(node->parent()) : -1;
}

int TreeControl::nodelevel(int index) const {
    // The node itself counts, so the root has level 1, its children 2, and a number without a node
    // 0.
    int level = 0;
    for (QTreeWidgetItem* node = item(index); node; node = node->parent()) ++level;
    return level;
}

int TreeControl::children(int index) const {
    QTreeWidgetItem* node = item(index);
    return node ? node->childCount() : 0;
}

int TreeControl::firstchild(int index) const {
    QTreeWidgetItem* node = item(index);
    return node && node->childCount() > 0 ? indexOf(node->child(0)) : -1;
}

int TreeControl::nextsibling(int index) const {
    QTreeWidgetItem* node = item(index);
    // Nodes at the top level have no parent to search and so report no sibling.
    if (!node || !node->parent()) return -1;
    QTreeWidgetItem* parent = node->parent();
    const int at = parent->indexOfChild(node);
    return at + 1 < parent->childCount() ? indexOf(parent->child(at + 1)) : -1;
}

int TreeControl::indexOf(const QTreeWidgetItem* node) const {
    if (!node) return -1;
    const QVariant index = node->data(0, kIndexRole);
    // Without this test an item that carries no number would read as 0 and pass for the root.
    return index.isValid() ? index.toInt() : -1;
}

// Null stands both for a number out of range and for a removed node, so one test in the callers
// covers the two.
QTreeWidgetItem* TreeControl::item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

void TreeControl::addcolumn() {
    // Adds no column to the view: it switches on check boxes for the nodes newItem makes from now
    // on, and cellcheck and setcellcheck do nothing until it is called.
    checks_ = true;
}

void TreeControl::ensurevisible(int index) {
    // Scrolling to a node inside a closed branch also opens its ancestors.
    if (QTreeWidgetItem* node = item(index)) scrollToItem(node);
}

int TreeControl::selected() const {
    return indexOf(currentItem());
}

void TreeControl::setselected(int index) {
    QTreeWidgetItem* node = item(index);
    if (!node) return;
    const bool was = quiet_;
    quiet_ = true;
    setCurrentItem(node);
    quiet_ = was;
}

void TreeControl::redraw() {
    viewport()->update();
}

void TreeControl::onItemChanged(QTreeWidgetItem* node, int column) {
    // The signal does not say what changed in the item, so quiet_ has to be up during every change
    // made by the program.
    if (quiet_ || column != 0 || !(node->flags() & Qt::ItemIsUserCheckable)) return;
    if (const int index = indexOf(node); index > 0)
        emit checkClicked(index, 1, node->checkState(0) == Qt::Checked);
}

}  // namespace plat::framework
