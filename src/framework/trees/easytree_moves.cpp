// easytree: the move rules, moves, the pick and its shortcut menu, drag
// and drop, and the tooltips.

#include <QContextMenuEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include "core/errors/error_handler.h"
#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/trees/easytree.h"
#include "framework/trees/tree_hold.h"
#include "platform/values/codepage.h"

namespace plat::framework {

using values::Value;

namespace {

constexpr const char* kNotAllowed = "Недопустимая операция с узлом";
constexpr const char* kIntoItself = "Недопустимо перемещать элемент внутрь самого себя!";
constexpr const char* kNoSource = "Вы не выбрали узел, который хотите переместить";
constexpr const char* kNoTarget = "Вы не указали узел, куда хотите переместить";
constexpr const char* kMimeType = "application/x-plat-easytree-node";
const QColor kPickColour(255, 255, 0);
const QColor kPlainColour(255, 255, 255);

/// The drag's mark of the tree it came from.
QByteArray treeMark(const QObject* tree) {
    // The mark is the tree's address in decimal. ours() compares it with another mark as text; it
    // is not turned back into a pointer.
    return QByteArray::number(reinterpret_cast<quintptr>(tree));
}

}  // namespace

void easytree::refuse(const std::string& text) {
    core::alert({.text = text,
                 .icon = core::AlertIcon::Exclamation,
                 .title = "Перемещение",
                 .timeoutSeconds = -1});
}

// A nullptr node is ignored, since callers pass whatever node() or currentItem() finds, which may
// be nothing.
void easytree::setPicked(QTreeWidgetItem* at, bool picked) {
    if (at) setBackColour(at, picked ? kPickColour : kPlainColour);
}

void easytree::pick() {
    // The old pick loses its colour before cmovedkey is overwritten, because that key is what
    // leads back to the coloured node.
    if (!cmovedkey.empty()) setPicked(node(cmovedkey), false);
    cmovedkey = keyOf(currentItem());
    setPicked(currentItem(), true);
}

// Judges the move without changing anything and returns at the first rule that refuses it. Whether
// the target lies in the source's own branch is not tested here; movenode does that afterwards
// with inBranch.
MoveRefusal easytree::_check_displacement(const std::string& sourceKey,
                                          const std::string& targetKey, bool inside) const {
    const QTreeWidgetItem* source = node(sourceKey);
    const QTreeWidgetItem* target = node(targetKey);
    const QTreeWidgetItem* top = root();
    // A key without a node, or the stand-in for children not yet loaded,
    // is no node to move.
    if (!source || !target || source == target || isPlaceholder(sourceKey) ||
        isPlaceholder(targetKey))
        return MoveRefusal::SameNode;
    if (top && source == top) return MoveRefusal::MovesRoot;
    if (top && target == top && !inside) return MoveRefusal::BesideRoot;
    // A place beside a node that has a parent is judged as a place inside that parent. Take groups
    // as plan row 1 and members as row 2 with palias groups: moving 7:002 beside 9:002, which lies
    // under 3:001, makes 3:001 the target. Plan rows 2 and 1 differ, but the alias groups equals
    // parentTable, so the result is None, provided 3:001 is tagged as a folder.
    if (!inside && target->parent()) {
        target = target->parent();
        inside = true;
    }
    if (inside && tag(target).find(":f") == std::string::npos) return MoveRefusal::IntoNoFolder;
    const int sourceRow = planRowOf(sourceKey);
    // Aliases are compared as the plan links them: trimmed, any letter case.
    const std::string parentTable =
        node_info(sourceRow, 2).isText()
            ? values::toLower(values::trimBlanks(node_info(sourceRow, 2).text()))
            : std::string();
    // An empty parentTable means that the source's plan row names no parent table, so its rows may
    // stand under the root. Other rows need a row of their parent table above them.
    if (target == top && !parentTable.empty()) return MoveRefusal::ChildUnderRoot;
    // Here inside is still false only when the target has no parent, so the source would land at
    // the top level.
    if (!inside && !parentTable.empty()) return MoveRefusal::ChildAtTop;
    const int targetRow = planRowOf(keyOf(target));
    // A target from the source's own plan row skips the alias test. A self-referring table depends
    // on this: its palias is empty and would not match its own alias.
    if (target != top && targetRow != sourceRow) {
        const Value alias = node_info(targetRow, 1);
        if (!alias.isText() || values::toLower(alias.text()) != parentTable)
            return MoveRefusal::WrongParentTable;
    }
    return MoveRefusal::None;
}

bool easytree::movenode(std::string tcsourcekey, std::string tctargetkey, bool tlisparent) {
    QTreeWidgetItem* source = node(tcsourcekey);
    QTreeWidgetItem* target = node(tctargetkey);
    setPicked(source, false);
    // The pick is given up before the rules are checked, so a refused move uses it up too, and the
    // shortcut menu keeps both move entries disabled until pick() runs again.
    cmovedkey.clear();
    if (_check_displacement(tcsourcekey, tctargetkey, tlisparent) != MoveRefusal::None) {
        refuse(kNotAllowed);
        return false;
    }
    // The plan rules can let this case through: group 5 moved into its own subgroup 8 has the same
    // plan row on both sides. Reparenting it would hang the branch under itself.
    if (inBranch(target, source)) {
        refuse(kIntoItself);
        return false;
    }
    TreeHold hold(*this, form_);
    // The target's children are loaded while the source's row still has its old parent key. If
    // this came after writeParent, the query would find the moved row as well, and the source
    // would appear twice.
    if (tlisparent) _expand(target);
    // Beside a top-level node the parent is nullptr, which writeParent takes as the top level.
    QTreeWidgetItem* parent = tlisparent ? target : target->parent();
    QTreeWidgetItem* after = tlisparent ? nullptr : target;
    // The table first: a row that cannot take its new parent leaves the
    // tree as it was.
    writeParent(source, parent);
    reparent(source, parent, after);
    select(source);
    scrollToItem(source);
    return true;
}

// --- the shortcut menu ------------------------------------------------------

void easytree::mousePressEvent(QMouseEvent* event) {
    // A left or a right click selects the node under the pointer.
    if (QTreeWidgetItem* at = itemAt(event->pos()); at && event->button() == Qt::RightButton)
        setCurrentItem(at);
    // The base class still gets every press and handles the left button. The right button selects
    // first because contextMenuEvent acts on currentItem() when an entry is chosen.
    KeyedTree::mousePressEvent(event);
}

void easytree::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard has no node under a pointer, so it belongs to the current
    // one.
    QTreeWidgetItem* at =
        event->reason() == QContextMenuEvent::Mouse ? itemAt(event->pos()) : currentItem();
    if (!s_.node_moved || !at) {
        event->ignore();  // the form's own shortcut menu
        return;
    }
    event->accept();
    QMenu menu;
    QAction* choose = menu.addAction(QStringLiteral("Выбрать элемент"));
    menu.addSeparator();
    QAction* beside = menu.addAction(QStringLiteral("Поместить рядом"));
    QAction* inside = menu.addAction(QStringLiteral("Вложить внутрь"));
    // Both moves need a source, so they stay disabled until a node has been picked.
    beside->setEnabled(!cmovedkey.empty());
    inside->setEnabled(!cmovedkey.empty());
    QAction* chosen = menu.exec(event->globalPos());
    if (!chosen) return;
    core::runCommand(chosen->text().toStdString(), [&] {
        if (chosen == choose) return pick();
        movenode(cmovedkey, keyOf(currentItem()), chosen == inside);
    });
}

// --- drag and drop ----------------------------------------------------------

void easytree::set_node_moved(bool on) {
    // The menu and the enter, move and drop handlers test this flag themselves, so it has to
    // change together with the Qt settings below.
    s_.node_moved = on;
    setDragEnabled(on);
    setAcceptDrops(on);
    viewport()->setAcceptDrops(on);
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setAutoScroll(false);  // the tree scrolls a drag itself
}

QStringList easytree::mimeTypes() const {
    return {QString::fromLatin1(kMimeType)};
}

QMimeData* easytree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    auto* data = new QMimeData;
    // The data is the tree's mark, a newline and the node key. ours() reads the first part;
    // dropEvent takes its source from currentItem() and not from the second.
    data->setData(
        QString::fromLatin1(kMimeType),
        treeMark(this) + '\n' +
            QByteArray::fromStdString(items.isEmpty() ? std::string() : keyOf(items.front())));
    return data;
}

void easytree::startDrag(Qt::DropActions) {
    // The drop moves nothing itself: easytree asks and moves the node.
    QTreeWidgetItem* at = currentItem();
    if (!at) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData({at}));
    // exec returns when the drag has ended, so a drop on this tree is handled inside this call. Qt
    // deletes the QDrag itself.
    drag->exec(Qt::MoveAction);
}

namespace {

bool ours(const QMimeData* data, const QObject* tree) {
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeType))) return false;
    // value(0) gives the first line, the mark, so the key after the newline does not affect the
    // comparison.
    return data->data(QString::fromLatin1(kMimeType)).split('\n').value(0) == treeMark(tree);
}

}  // namespace

void easytree::dragEnterEvent(QDragEnterEvent* event) {
    if (!s_.node_moved || !ours(event->mimeData(), this)) return event->ignore();
    event->acceptProposedAction();
}

void easytree::dragMoveEvent(QDragMoveEvent* event) {
    if (!s_.node_moved || !ours(event->mimeData(), this)) return event->ignore();
    const QPoint at = event->position().toPoint();
    // With deltascroll 10 and a viewport 300 pixels high, y below 10 scrolls up and y above 290
    // scrolls down, one step for each move event.
    if (at.y() < s_.deltascroll)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (at.y() > viewport()->height() - s_.deltascroll)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The node is looked up after the scrolling, so the highlight fits what is now under the
    // pointer.
    QTreeWidgetItem* under = itemAt(at);
    // A placeholder is not highlighted, and dropEvent takes its target from the highlight, so a
    // drop there is refused like one on empty space.
    setDropHighlight(under && isPlaceholder(keyOf(under)) ? nullptr : under);
    event->acceptProposedAction();
}

void easytree::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropHighlight(nullptr);
    event->accept();
}

void easytree::dropEvent(QDropEvent* event) {
    if (!s_.node_moved || !ours(event->mimeData(), this)) return event->ignore();
    event->acceptProposedAction();
    QTreeWidgetItem* source = currentItem();
    // The target has to be read before the next line clears the highlight.
    QTreeWidgetItem* target = dropHighlight();
    setDropHighlight(nullptr);
    const QPoint at = viewport()->mapToGlobal(event->position().toPoint());
    core::runCommand("OLEDragDrop", [&] {
        if (!source) return refuse(kNoSource);
        if (!target) return refuse(kNoTarget);
        if (source == target) return;
        if (inBranch(target, source)) return refuse(kIntoItself);
        // The menu once the drag is over, so that it has the pointer.
        QTimer::singleShot(0, this, [this, at, from = keyOf(source), to = keyOf(target)] {
            // The timer carries keys and not item pointers, as a node may be gone by now; movenode
            // looks both up again and refuses a missing one. The outer runCommand does not cover
            // this later call, hence a second one.
            core::runCommand("OLEDragDrop", [&] { dropMenu(at, from, to); });
        });
    });
}

void easytree::dropMenu(const QPoint& at, const std::string& source, const std::string& target) {
    QMenu menu;
    menu.addAction(QStringLiteral("Отказ"));
    menu.addSeparator();
    QAction* beside = menu.addAction(QStringLiteral("Поместить рядом"));
    QAction* inside = menu.addAction(QStringLiteral("Вложить внутрь"));
    QAction* chosen = menu.exec(at);
    // A dismissed menu returns nullptr, which matches neither action and so counts as a refusal by
    // the user.
    if (chosen == beside || chosen == inside) movenode(source, target, chosen == inside);
}

// --- tooltips ---------------------------------------------------------------

void easytree::set_showtips(bool on) {
    // Nothing else needs to change: viewportEvent reads the flag at each tooltip event.
    s_.showtips = on;
}

bool easytree::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QTreeWidgetItem* at = s_.showtips ? itemAt(help->pos()) : nullptr;
        if (at && !isPlaceholder(keyOf(at)))
            QToolTip::showText(help->globalPos(), at->text(0), viewport());
        else
            QToolTip::hideText();
        // The event counts as handled even when no tip is shown, so the base class does not show
        // one of its own.
        return true;
    }
    return KeyedTree::viewportEvent(event);
}

}  // namespace plat::framework
