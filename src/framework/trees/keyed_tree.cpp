/*
 * Keeps the nodes of a tree view findable by text key, through a map from key to item that add
 * fills and that forget and clearNodes empty. Key, tag and picture numbers lie in the item itself,
 * as data roles of column 0, so they move with it. Methods that change nodes hold a Quiet while
 * they work, and the handlers connected in the constructor emit nodeExpanded and nodeChecked only
 * when that flag is down. The map and the highlight hold plain pointers, so both must let go of an
 * item before it is deleted.
 */
#include "framework/trees/keyed_tree.h"

#include <QPainter>

#include "framework/trees/imagelist.h"

namespace plat::framework {

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
constexpr int kImageRole = Qt::UserRole + 3;
constexpr int kExpandedImageRole = Qt::UserRole + 4;

/// Holds the tree quiet while the owner changes it.
class Quiet {
public:
    // Remembers the flag's former value, so that a Quiet inside another, as in showImage called
    // from setImages, leaves the tree quiet until the outer one ends.
    explicit Quiet(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Quiet() { flag_ = was_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The picture follows the expanded state whoever changed it; only the signal depends on
    // quiet_. The Quiet inside showImage has already put the flag back when it is tested here.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        showImage(node);
        if (!quiet_) emit nodeExpanded(node);
    });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { showImage(node); });
    // itemChanged fires for captions, icons and colours as well as for check boxes, so quiet_ is
    // what keeps the owner's changes from passing for a click.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (quiet_ || column != 0 || !isCheckable(node)) return;
        emit nodeChecked(node, node->checkState(0) == Qt::Checked);
    });
}

KeyedTree::~KeyedTree() = default;

QTreeWidgetItem* KeyedTree::add(const std::string& relative, Relation relation,
                                const std::string& key, const std::string& caption) {
    if (byKey_.contains(key)) return nullptr;
    Quiet quiet(quiet_);
    auto* made = new QTreeWidgetItem;
    made->setFlags(made->flags() & ~Qt::ItemIsUserCheckable);  // no check box unless asked
    made->setText(0, QString::fromStdString(caption));
    made->setData(0, kKeyRole, QString::fromStdString(key));
    byKey_.emplace(key, made);
    QTreeWidgetItem* at = relative.empty() ? nullptr : node(relative);
    if (!at) {
        addTopLevelItem(made);
    } else if (relation == Relation::Child) {
        at->addChild(made);
    } else if (QTreeWidgetItem* parent = at->parent()) {
        parent->insertChild(parent->indexOfChild(at) + 1, made);
    } else {
        insertTopLevelItem(indexOfTopLevelItem(at) + 1, made);
    }
    return made;
}

// Must run while the items still exist, because the key is read from the item and the branch from
// its children. A map entry goes only if it points to this very item.
void KeyedTree::forget(QTreeWidgetItem* gone) {
    for (int i = 0; i < gone->childCount(); ++i) forget(gone->child(i));
    if (gone == highlight_) highlight_ = nullptr;
    const auto found = byKey_.find(keyOf(gone));
    if (found != byKey_.end() && found->second == gone) byKey_.erase(found);
}

void KeyedTree::remove(const std::string& key) {
    QTreeWidgetItem* gone = node(key);
    if (!gone) return;
    Quiet quiet(quiet_);
    forget(gone);
    delete gone;  // leaves its parent
}

void KeyedTree::clearNodes() {
    Quiet quiet(quiet_);
    // The pointers are dropped first, so that nothing running while clear() deletes the items can
    // reach one of them through the map or the highlight.
    byKey_.clear();
    highlight_ = nullptr;
    clear();
}

QTreeWidgetItem* KeyedTree::node(const std::string& key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
}

std::string KeyedTree::keyOf(const QTreeWidgetItem* at) const {
    return at ? at->data(0, kKeyRole).toString().toStdString() : std::string();
}

std::string KeyedTree::tag(const QTreeWidgetItem* at) const {
    return at ? at->data(0, kTagRole).toString().toStdString() : std::string();
}

void KeyedTree::setTag(QTreeWidgetItem* at, const std::string& text) {
    if (!at) return;
    Quiet quiet(quiet_);
    at->setData(0, kTagRole, QString::fromStdString(text));
}

void KeyedTree::setCaption(QTreeWidgetItem* at, const std::string& text) {
    if (!at) return;
    Quiet quiet(quiet_);
    at->setText(0, QString::fromStdString(text));
}

void KeyedTree::setImages(QTreeWidgetItem* at, int plain, int expanded) {
    if (!at) return;
    Quiet quiet(quiet_);
    at->setData(0, kImageRole, plain);
    at->setData(0, kExpandedImageRole, expanded);
    showImage(at);
}

int KeyedTree::image(const QTreeWidgetItem* at) const {
    return at ? at->data(0, kImageRole).toInt() : 0;
}

int KeyedTree::expandedImage(const QTreeWidgetItem* at) const {
    return at ? at->data(0, kExpandedImageRole).toInt() : 0;
}

void KeyedTree::showImage(QTreeWidgetItem* at) {
    if (!at) return;
    // With pictures 3 and 5 a node shows 5 while expanded and 3 while collapsed; with 3 and 0 it
    // shows 3 in both states.
    const int number = at->isExpanded() && expandedImage(at) ? expandedImage(at) : image(at);
    Quiet quiet(quiet_);
    // images_ is a QPointer and reads as null once the list is destroyed; the node then gets an
    // empty icon, as it does for number 0.
    at->setIcon(0, images_ && number ? images_->icon(number) : QIcon());
}

void KeyedTree::setImageList(imagelist* images) {
    images_ = images;
    // Nodes store only picture numbers, so a new list means fetching the icon of every node again.
    for (auto& [key, at] : byKey_) showImage(at);
}

void KeyedTree::setCheckable(QTreeWidgetItem* at, bool checkable) {
    if (!at) return;
    Quiet quiet(quiet_);
    if (checkable) {
        at->setFlags(at->flags() | Qt::ItemIsUserCheckable);
        at->setCheckState(0, Qt::Unchecked);
    } else {
        at->setFlags(at->flags() & ~Qt::ItemIsUserCheckable);
        // The view draws a check box wherever the check state holds a value, so clearing the flag
        // alone would leave a dead box behind.
        at->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool KeyedTree::isCheckable(const QTreeWidgetItem* at) const {
    return at && (at->flags() & Qt::ItemIsUserCheckable);
}

bool KeyedTree::checked(const QTreeWidgetItem* at) const {
    return isCheckable(at) && at->checkState(0) == Qt::Checked;
}

void KeyedTree::setChecked(QTreeWidgetItem* at, bool on) {
    // Giving a state to a node without a check box would make one appear.
    if (!isCheckable(at)) return;
    Quiet quiet(quiet_);
    at->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void KeyedTree::setBackColour(QTreeWidgetItem* at, const QColor& colour) {
    if (!at) return;
    Quiet quiet(quiet_);
    // White is the tree's own background: no brush of its own.
    at->setBackground(0, colour == QColor(255, 255, 255) ? QBrush() : QBrush(colour));
}

QColor KeyedTree::backColour(const QTreeWidgetItem* at) const {
    if (!at) return {};
    const QBrush brush = at->background(0);
    return brush.style() == Qt::NoBrush ? QColor(255, 255, 255) : brush.color();
}

// Climbs from `at` to the top, so the cost is the node's depth and not the size of the branch. A
// null `at` lies in no branch.
bool KeyedTree::inBranch(const QTreeWidgetItem* at, const QTreeWidgetItem* head) {
    for (const QTreeWidgetItem* up = at; up; up = up->parent())
        if (up == head) return true;
    return false;
}

bool KeyedTree::reparent(QTreeWidgetItem* moved, QTreeWidgetItem* parent, QTreeWidgetItem* after) {
    if (!moved || (parent && inBranch(parent, moved))) return false;
    // An `after` that is not a child of the new parent counts as none, and the node goes last.
    if (after && (after == moved || after->parent() != parent)) after = nullptr;
    Quiet quiet(quiet_);
    // Both are read before the node is taken out: the view holds them, and they are lost once the
    // item leaves it.
    const bool expanded = moved->isExpanded();
    const bool current = currentItem() == moved;
    if (QTreeWidgetItem* from = moved->parent())
        from->takeChild(from->indexOfChild(moved));
    else
        takeTopLevelItem(indexOfTopLevelItem(moved));
    // The place of `after` is looked up only now, because taking the node out may have shifted it:
    // with children A, B, C, moving A after C finds C at 1 and inserts at 2.
    if (parent) {
        parent->insertChild(after ? parent->indexOfChild(after) + 1 : parent->childCount(), moved);
    } else {
        insertTopLevelItem(after ? indexOfTopLevelItem(after) + 1 : topLevelItemCount(), moved);
    }
    moved->setExpanded(expanded);
    if (current) setCurrentItem(moved);
    return true;
}

void KeyedTree::setDropHighlight(QTreeWidgetItem* at) {
    // A drag reports the same node many times over; only a change of node costs a repaint.
    if (at == highlight_) return;
    highlight_ = at;
    viewport()->update();
}

void KeyedTree::select(QTreeWidgetItem* at) {
    // Making a node current can scroll to it and so open its closed ancestors, which must not be
    // reported as expanded by the user.
    Quiet quiet(quiet_);
    setCurrentItem(at);
}

void KeyedTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    // The row is painted first so that the frame lies on top of it. The rectangle is drawn one
    // pixel in, which keeps the two pixel wide pen inside the row.
    QTreeWidget::drawRow(painter, option, index);
    if (!highlight_ || itemFromIndex(index) != highlight_) return;
    painter->save();
    painter->setPen(QPen(palette().highlight().color(), 2));
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

}  // namespace plat::framework
