// cttree: picking and moving nodes, the shortcut menu and the keys.

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "core/app/application.h"
#include "core/errors/error_handler.h"
#include "core/services/named_locks.h"
#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/grids/quick_find.h"
#include "framework/layout/splitter.h"
#include "framework/layout/tags.h"
#include "framework/trees/cttree.h"
#include "framework/trees/tree_print.h"
#include "framework/trees/tree_rows.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

using values::Value;

namespace {

constexpr const char* kBesideRoot = "Нельзя переместить этот узел рядом с корневым !!!";
constexpr const char* kRefused = "Нельзя переместить этот узел в выбранную позицию !!!";
constexpr const char* kNoRight = "У вас нет прав на изменение данных !!!";
constexpr const char* kNotFound = "Не найдена запись";
const QColor kPickColour(255, 255, 0);
const QColor kPlainColour(255, 255, 255);

// A value that is not a number counts as 0, which as a parent key means directly under the root.
int64_t numberOf(const Value& value) {
    return value.isNumber() ? value.number().toInt64() : 0;
}

}  // namespace

// A negative index is passed over, so the result of a lookup by key can be handed in without a
// test.
void cttree::setPicked(int index, bool picked) {
    if (index >= 0) setnodebackcolor(index, picked ? kPickColour : kPlainColour);
}

// The old pick is dropped before the selection is looked at, so calling this on the root, or with
// nothing selected, just clears it. Key 0 cannot be picked: it stands for no node.
void cttree::pick() {
    if (cmovedkey) {
        setPicked(finddata(Value(*cmovedkey)), false);
        cmovedkey.reset();
    }
    const int chosen = selected();
    const int64_t key = chosen > 0 ? keyOf(chosen) : 0;
    if (key == 0) return;
    cmovedkey = key;
    setPicked(chosen, true);
}

// A result of 0 tells move_node that there is no lock to take.
int cttree::lockNumber() const {
    const std::string row = s_.dict_table.empty() ? s_.alias : s_.dict_table;
    core::aplication& app = form_.app();
    const Value number = app.get_dict(row, "lock_num");
    return number.isNumber() ? static_cast<int>(number.number().toInt64()) : 0;
}

// Reads the key and parent pairs afresh through a cursor of its own, so the record and order the
// form has in the table stay as they are. A settings name that is no field makes value() throw;
// move_node unlocks and passes that on.
std::string cttree::tableRefusal(int64_t moved, int64_t parent) {
    ParentLinks links;
    {
        tables::Table& source = table();
        std::unique_ptr<tables::Table> cursor = source.session().independentCursor(source);
        cursor->setOrder("");
        const tables::Table::ReadHold read = cursor->holdRead();
        const size_t key = cursor->fieldIndex(s_.node_id).value();
        const size_t up = cursor->fieldIndex(s_.node_parent_id).value();
        for (cursor->goTop(); !cursor->eof(); cursor->skip())
            links.emplace(numberOf(cursor->value(key)), numberOf(cursor->value(up)));
    }
    // The links are all in memory by now; the cursor and its read hold ended with the block above.
    switch (moveFault(links, moved, parent, s_.max_level)) {
        case MoveFault::None:
            return {};
        case MoveFault::Missing:
            return kNotFound;
        case MoveFault::Cycle:
        case MoveFault::TooDeep:
            return kRefused;
    }
    return kRefused;
}

// With `ntype` 0 the source goes inside the target, with 1 beside it. The tests that need just the
// tree come first, then the one against the table under the lock. True means that the node was
// moved and that writing its parent raised no error.
bool cttree::move_node(int nsoursenode, int ntargetnode, int ntype) {
    // A true isright leads to the refusal: it reports that the right is denied, not that it is
    // held.
    if (s_.move_right != core::Right::None && form_.app().isright(s_.move_right)) {
        core::alert(kNoRight);
        return false;  // the pick stays
    }
    if (nsoursenode < 0 || ntargetnode < 0) return false;
    if (ntargetnode == 0 && ntype == 1) {
        core::alert(kBesideRoot);
        return false;
    }
    // The deepest level the moved branch would reach. A source at level 3 whose deepest descendant
    // is at 4 adds 1: inside a target at level 3 that makes 3 + 1 - 0 = 4, refused with a
    // max_level of 3, while beside the same target it makes 3 and passes.
    const int level =
        nodelevel(ntargetnode) + (get_max_level(nsoursenode) - nodelevel(nsoursenode)) - ntype;
    if (level > s_.max_level) {
        core::alert("Уровень вложенности узлов (" + std::to_string(level) + ")\n" +
                    " не должен быть более " + std::to_string(s_.max_level) + " !!!");
        return false;
    }
    // From here on the pick is gone whatever the outcome, even when the lock is not obtained.
    setPicked(nsoursenode, false);
    cmovedkey.reset();

    // The new parent as the tree shows it, tried against the table as it
    // stands, under the table's named lock: what another workstation moved
    // meanwhile counts.
    const int64_t moved = keyOf(nsoursenode);
    // Beside a node means under that node's parent. The root is written as root_id, not as the key
    // of node 0.
    const int parentNode = ntype == 0 ? ntargetnode : nodeparent(ntargetnode);
    const int64_t parent = parentNode <= 0 ? s_.root_id : keyOf(parentNode);
    const int lock = lockNumber();
    tables::DataSession& session = table().session();
    // Returning before the try keeps unlock_db from running for a lock that was not obtained.
    if (lock > 0 && !core::LOCK_DB_waiting(session, std::to_string(lock))) return false;
    std::string refusal;
    bool done = false;
    try {
        TreeHold hold(*this, form_);
        // Test and write must stay under the same lock: a move made between them could invalidate
        // the answer.
        refusal = tableRefusal(moved, parent);
        if (refusal.empty()) {
            // Where the node stood, for a move that its row refuses.
            QTreeWidgetItem* node = item(nsoursenode);
            QTreeWidgetItem* formerParent = node ? node->parent() : nullptr;
            const int formerPlace = formerParent ? formerParent->indexOfChild(node) : -1;
            if (!movenode(nsoursenode, ntargetnode, ntype)) {
                refusal = kRefused;
            } else {
                // The move may have changed the node's index, so it is looked up again by key.
                const int now = finddata(Value(moved));
                try {
                    data_update(moved, nodeparent(now) <= 0 ? s_.root_id : keyOf(nodeparent(now)));
                } catch (...) {
                    // A row held elsewhere keeps its parent: so does its node.
                    if (formerParent && node->parent()) {
                        // Taking an item out of a QTreeWidget loses its expansion, so that is
                        // saved first and set again once the item is back. The node is taken out
                        // before the insert because `formerPlace` counts the former siblings with
                        // the node in its old place.
                        const bool expanded = node->isExpanded();
                        node->parent()->takeChild(node->parent()->indexOfChild(node));
                        formerParent->insertChild(formerPlace, node);
                        node->setExpanded(expanded);
                    }
                    // The outer handler still has to release the lock.
                    throw;
                }
                ensurevisible(now);
                setselected(now);
                done = true;
            }
        }
    } catch (...) {
        if (lock > 0) core::unlock_db(session);
        throw;
    }
    // Unlocked before the alert, so that other workstations do not wait until the user closes the
    // message.
    if (lock > 0) core::unlock_db(session);
    if (!refusal.empty()) core::alert(refusal);
    return done;
}

// --- the shortcut menu ------------------------------------------------------

void cttree::mousePressEvent(QMouseEvent* event) {
    // A right click acts on the node under the pointer: it is selected first.
    if (event->button() == Qt::RightButton)
        if (QTreeWidgetItem* at = itemAt(event->pos()); at && at != currentItem())
            setCurrentItem(at);
    TreeControl::mousePressEvent(event);
}

void cttree::contextMenuEvent(QContextMenuEvent* event) {
    // Qt hands an ignored context menu event on to the parent widget.
    if (!s_.node_moved && !s_.update_new && !s_.update_edit) {
        event->ignore();  // the form's own shortcut menu
        return;
    }
    event->accept();
    showMenu(event->globalPos());
}

void cttree::showMenu(const QPoint& at) {
    // No selection counts as the root: both leave just the two placing items open to use.
    const bool root = selected() <= 0;
    // Not the tree's child: the tree is disabled while the menu is open.
    QMenu menu;
    QAction* choose = menu.addAction(QStringLiteral("Выбрать элемент"));
    choose->setEnabled(!root && s_.node_moved);
    menu.addSeparator();
    QAction* beside = menu.addAction(QStringLiteral("Поместить рядом"));
    QAction* inside = menu.addAction(QStringLiteral("Вложить внутрь"));
    beside->setEnabled(cmovedkey && s_.node_moved);
    inside->setEnabled(cmovedkey && s_.node_moved);
    menu.addSeparator();
    QAction* add = menu.addAction(QStringLiteral("Добавить"));
    QAction* copy = menu.addAction(QStringLiteral("Копировать"));
    QAction* edit = menu.addAction(QStringLiteral("Изменить"));
    add->setEnabled(s_.update_new && !root);
    copy->setEnabled(s_.update_new && !root);
    edit->setEnabled(s_.update_edit && !root);
    // Disabling a widget takes its focus away, hence the setFocus after the menu has closed.
    setEnabled(false);
    QAction* chosen = menu.exec(at);
    setEnabled(true);
    setFocus(Qt::OtherFocusReason);
    if (!chosen) return;
    core::runCommand(chosen->text().toStdString(), [&] {
        if (chosen == choose) return pick();
        if (chosen == beside || chosen == inside) {
            // The pick is kept as a key and turned into an index only now; move_node returns at
            // once on a negative one.
            if (cmovedkey)
                move_node(finddata(Value(*cmovedkey)), selected(), chosen == beside ? 1 : 0);
            return;
        }
        // The modes of new_ are 1 for add, 2 for copy and 3 for edit; keyPressEvent passes the
        // same numbers.
        if (chosen == add) return new_(1);
        if (chosen == copy) return new_(2);
        if (chosen == edit) return new_(3);
    });
}

// --- keys -------------------------------------------------------------------

bool cttree::ownKey(const QKeyEvent& event) const {
    // Keys of the numeric pad carry KeypadModifier; without removing it their Enter and Insert
    // would not match below.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) return s_.update_new;
    if (key == Qt::Key_Insert && mods == Qt::ControlModifier) return s_.update_new;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::ShiftModifier)
        return s_.update_edit;
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::ControlModifier) return true;
    return false;
}

bool cttree::event(QEvent* e) {
    // The tree's own keys are not the form's hot keys while it has the focus.
    if (e->type() == QEvent::ShortcutOverride && ownKey(*static_cast<QKeyEvent*>(e))) {
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press, which then
        // reaches keyPressEvent.
        e->accept();
        return true;
    }
    return TreeControl::event(e);
}

// Works only when the tree's comment contains "l:" in either case and a splitter named split1 is a
// direct child of the same parent. False lets keyPressEvent give the arrow key to the base class.
bool cttree::moveSplitter(int pixels) {
    if (commentOf(*this).find("l:") == std::string::npos &&
        commentOf(*this).find("L:") == std::string::npos)
        return false;
    QWidget* container = parentWidget();
    if (!container) return false;
    for (QObject* child : container->children()) {
        auto* bar = qobject_cast<SplitterBar*>(child);
        if (!bar || bar->objectName().compare(QStringLiteral("split1"), Qt::CaseInsensitive) != 0)
            continue;
        bar->press();
        bar->moveBy(pixels);
        bar->release();
        return true;
    }
    return false;
}

// True means the key is used up, which includes a letter or digit that has no index to search.
bool cttree::quickFind(const QKeyEvent& event) {
    if (!s_.find_enabled || event.text().isEmpty()) return false;
    const QChar c = event.text().front();
    // Space, control characters and Delete start no search.
    if (c.unicode() <= 32 || c.unicode() == 127) return false;
    const bool digit = c.isDigit();
    if (digit && s_.find_num_index.empty()) return true;
    if (!digit && s_.find_char_index.empty()) return true;
    const std::string& tag = digit ? s_.find_num_index : s_.find_char_index;
    tables::Table& t = table();
    setEnabled(false);
    {
        qwfind find(t, {.tag = tag, .firstKey = c}, this);
        find.exec();
    }
    setEnabled(true);
    setFocus(Qt::OtherFocusReason);
    // The dialog leaves its result as the table's current record; at end of file the selection
    // stays.
    if (!t.eof()) select_node(numberOf(t.value(s_.node_id)));
    return true;
}

void cttree::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (ownKey(*event)) {
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            if (!moveSplitter(key == Qt::Key_Right ? 25 : -25)) TreeControl::keyPressEvent(event);
            return;
        }
        const int mode = key == Qt::Key_Insert ? (mods == Qt::ControlModifier ? 2 : 1) : 3;
        core::runCommand("new", [&] { new_(mode); });
        return;
    }
    // Shift is let through for capital letters; combinations with Ctrl or Alt go straight to the
    // base class.
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        bool taken = false;
        core::runCommand("KeyPress", [&] { taken = quickFind(*event); });
        if (taken) return;
    }
    TreeControl::keyPressEvent(event);
}

// --- printing ---------------------------------------------------------------

void cttree::PrintTree() {
    std::vector<TreeLine> lines;
    // A lambda cannot name itself, so it receives itself as `self` for the recursion.
    auto walk = [&](auto& self, int index, int depth) -> void {
        for (int child = firstchild(index); child >= 0; child = nextsibling(child)) {
            lines.push_back({.text = nodetext(child),
                             .subtext = nodesubtext(child),
                             .depth = depth,
                             .checked = hasChecks() && cellcheck(child)});
            if (printallnodes || nodeexpanded(child)) self(self, child, depth + 1);
        }
    };
    // The walk starts below node 0, so the root gets no line of its own; its caption serves as the
    // subtitle when none is set. Its children have depth 0.
    walk(walk, 0, 0);
    showTreePrint({.title = s_.printtitle,
                   .subtitle = s_.printsubtitle.empty() ? nodetext(0) : s_.printsubtitle,
                   .lines = std::move(lines),
                   .checks = hasChecks()},
                  this);
}

}  // namespace plat::framework
