// CellEditing: a box over the current cell, written under the row's lock.
#include "admin/settings/cell_editing.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <stdexcept>

#include "core/services/lock_wait.h"
#include "framework/controls/field_boxes.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/table.h"

namespace plat::admin {

using values::Value;

namespace {

// The keypad flag is ignored so that keys of the numeric keypad count as plain. Shift, Ctrl and
// Alt do not pass.
bool plain(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Qt has two codes: Key_Return for the main key and Key_Enter for the one on the keypad.
bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

/// A key that types a character into a cell.
bool types(const QKeyEvent& key) {
    // Shift is let through for capitals, while Ctrl+C and the like stay commands. isPrint drops
    // keys whose text is a control character, such as Tab or Esc.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return mods == Qt::NoModifier && !key.text().isEmpty() && key.text().front().isPrint();
}

/// Sends a copy of a key to another widget.
void forward(QWidget& to, const QKeyEvent& key) {
    // sendEvent delivers before it returns, so a copy on the stack is enough and the event being
    // handled stays untouched.
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                   key.count());
    QApplication::sendEvent(&to, &copy);
}

}  // namespace

CellEditing::CellEditing(framework::qfgrid& grid, std::vector<EditableColumn> columns)
    : grid_(grid), columns_(std::move(columns)), watch_(grid, *this) {
    connect(&grid_, &framework::_grid::currentRecordChanged, this, [this] { followSteer(); });
    // Queued: by then the form may be closing, and it hides its list before
    // it closes the tables that the list reads.
    if (QItemSelectionModel* selection = grid_.selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] {
            // With this object as the context, the call is dropped if the editor is destroyed
            // before it runs.
            QTimer::singleShot(0, this, [this] {
                if (grid_.isVisible()) followSteer();
            });
        });
}

// The box may still send events while it is destroyed, and they must not reach a half-destroyed
// filter. An open box is not committed here; the Hide event of the list has to do that earlier.
CellEditing::~CellEditing() {
    if (owned_) owned_->removeEventFilter(this);
}

// Null for no current cell and for a column that is not in columns_, which makes such a column
// read only.
const EditableColumn* CellEditing::currentColumn() const {
    const int at = grid_.currentIndex().column();
    if (at < 0) return nullptr;
    for (const EditableColumn& column : columns_)
        if (grid_.columnIndex(column.column) == at) return &column;
    return nullptr;
}

// The two tables may differ: a catalogue row can lack its row in the related table, and then there
// is nothing to write to. A column without an editable test can be entered on every row.
bool CellEditing::enterable(const EditableColumn& column) const {
    if (grid_.table().eof() || column.table->eof()) return false;
    return !column.editable || column.editable();
}

void CellEditing::followSteer() {
    // Setting the current cell raises the signals that lead back here, and steering_ stops that
    // loop. An open box keeps its cell, so no steering takes place under it.
    if (!steer || steering_ || editor_) return;
    const int row = grid_.rows().currentRow();
    const int wanted = steer();
    const QModelIndex at = grid_.currentIndex();
    // A negative column means no wish for this row. If the cell is already right, nothing is set
    // and no signal is raised.
    if (wanted < 0 || row < 0 || (at.isValid() && at.row() == row && at.column() == wanted)) return;
    steering_ = true;
    grid_.setCurrentIndex(grid_.model()->index(row, wanted));
    steering_ = false;
}

bool CellEditing::begin(const std::optional<QString>& typed) {
    if (editor_) return true;
    const EditableColumn* column = currentColumn();
    if (!column || column->kind == CellKind::Check || !enterable(*column)) return false;
    // open_ and recno_ must be set before the box is made and refreshed, because boundField and
    // boundValue answer from them. The record number ties the box to its row even if the table
    // moves while the user types.
    open_ = column;
    recno_ = column->table->recno();
    // The box lies in the grid's viewport, so the cell's rectangle serves as its position, and it
    // is bound to this object and not to a table.
    const framework::Place place(*grid_.viewport(), *this);
    const framework::ControlOptions options{.label = column->label, .name = "cell_editor"};
    switch (column->kind) {
        case CellKind::Number:
            owned_ = std::make_unique<framework::NumberBox>(place, column->field, options);
            break;
        case CellKind::Date:
            owned_ = std::make_unique<framework::DateBox>(place, column->field, options);
            break;
        default:
            owned_ = std::make_unique<framework::TextBox>(place, column->field, options);
            break;
    }
    editor_ = owned_.get();
    editor_->refresh();
    editor_->installEventFilter(this);
    placeOverCell();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    // The whole value is selected, so the first character typed replaces it, as when a key typed
    // on the cell is forwarded to the box.
    editor_->selectAll();
    holdEscape(true);
    if (typed) {
        // The text comes from the caller and not from the table, so it is marked as an edit for
        // commit() to write.
        editor_->setText(*typed);
        editor_->setModified(true);
    }
    return true;
}

void CellEditing::placeOverCell() {
    if (!editor_) return;
    QRect cell = grid_.visualRect(grid_.currentIndex());
    // The box may be taller than the row: with a cell 18 pixels high and a hint of 24 it gets 24,
    // so its text is not cut off.
    cell.setHeight(std::max(cell.height(), editor_->sizeHint().height()));
    // setGeometry keeps within a widget's size limits, so these are lifted first; otherwise the
    // box could not take a narrow or a wide column.
    editor_->setMinimumSize(0, 0);
    editor_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    editor_->setGeometry(cell);
}

// True means that no box is open any more, also when there was none. When the value is refused the
// box stays open with its text.
bool CellEditing::finish() {
    if (!editor_) return true;
    if (editor_->commit()) return false;  // the reason stands in the status bar
    // The value is stored already, so cancel() only closes the box here. The callback runs after
    // that and finds no editor open.
    cancel();
    if (written) written();
    return true;
}

void CellEditing::cancel() {
    if (!owned_) return;
    // The filter goes before the box is hidden, since hiding takes its focus away and the FocusOut
    // would start another finish().
    owned_->removeEventFilter(this);
    owned_->setModified(false);  // what was typed is dropped, not written as it goes
    owned_->hide();
    // It may be inside its own key handling now.
    owned_.release()->deleteLater();
    // Cleared before the grid is refreshed and focused, so that whatever those calls set off sees
    // no open box.
    editor_ = nullptr;
    open_ = nullptr;
    holdEscape(false);
    grid_.refresh();
    grid_.setFocus(Qt::OtherFocusReason);
}

void CellEditing::holdEscape(bool hold) {
    if (!hold) {
        // Only the actions switched off by the earlier call are switched on again; one destroyed
        // meanwhile has become null and is skipped.
        for (const QPointer<QAction>& action : heldEscape_)
            if (action) action->setEnabled(true);
        heldEscape_.clear();
        return;
    }
    QWidget* form = &grid_;
    while (form && !qobject_cast<framework::myform*>(form)) form = form->parentWidget();
    if (!form) return;
    // Esc of an open box drops its text; only the next one closes the form.
    const QKeySequence escape(Qt::Key_Escape);
    // Actions that are already disabled are passed over, otherwise closing the box would enable a
    // command that the form had switched off.
    for (QAction* action : form->findChildren<QAction*>())
        if (action->isEnabled() && action->shortcut() == escape) {
            action->setEnabled(false);
            heldEscape_.emplace_back(action);
        }
}

std::optional<std::string> CellEditing::writeCurrent(const Value& value) {
    // With a box open the value goes to the box's cell, otherwise to the current one. No box is
    // needed, which is how toggle() writes a mark.
    const EditableColumn* column = editor_ ? open_ : currentColumn();
    if (!column || !enterable(*column)) return "Это значение не редактируется";
    // setBoundValue works on open_ and recno_, so they are lent to this write and put back
    // afterwards, also when it fails. Without a box open_ thus becomes null again.
    const EditableColumn* wasOpen = open_;
    const uint32_t wasRow = recno_;
    open_ = column;
    recno_ = column->table->recno();
    std::optional<std::string> refusal;
    try {
        setBoundValue(column->field, value);
    } catch (const std::exception& failure) {
        // A lost row, a lock that was not granted or a refused value comes back as text; the
        // caller shows it or drops it.
        refusal = failure.what();
    }
    open_ = wasOpen;
    recno_ = wasRow;
    if (editor_) editor_->refresh();
    grid_.refresh();
    if (!refusal && written) written();
    return refusal;
}

bool CellEditing::toggle() {
    const EditableColumn* column = currentColumn();
    if (!column || column->kind != CellKind::Check || !enterable(*column)) return false;
    const Value& now = column->table->value(column->field);
    // A value that is not logical counts as unticked and becomes true. writeCurrent returns a
    // reason on failure, so an empty result is the success.
    return !writeCurrent(Value(!(now.isLogical() && now.logical())));
}

Value CellEditing::boundValue(std::string_view source) const {
    tables::Table& table = *open_->table;
    // The grid or another reader may have moved the table since the box opened; it is moved back
    // only when it stands elsewhere. open_ must be set.
    if (table.recno() != recno_) table.go(recno_);
    return table.value(source);
}

void CellEditing::setBoundValue(std::string_view source, const Value& value) {
    tables::Table& table = *open_->table;
    // Goes to the row even when the table already stands there, and refuses one that has been
    // deleted since the box was opened.
    if (!table.go(recno_) || table.isDeleted())
        throw std::runtime_error("Строка удалена другим пользователем ...");
    // A lock that was there before belongs to someone else in this program: it is used but not
    // released, neither after the write nor after a failure.
    const bool held = table.isRecordLocked(recno_);
    if (!held &&
        !core::retryUntil([&] { return table.lockRecord(recno_); }, "Ожидаю блокировки ..."))
        throw std::runtime_error("Запись заблокирована другим пользователем...");
    try {
        table.replace(source, value);
    } catch (...) {
        // The lock taken here must not outlive a failed write, or other users would stay shut out
        // of the row.
        if (!held) table.unlockRecord(recno_);
        throw;
    }
    if (!held) table.unlockRecord(recno_);
}

std::optional<tables::dbf::FieldDef> CellEditing::boundField(std::string_view source) const {
    // Without an open cell, or with a name the table does not have, there is no definition to
    // give.
    if (!open_) return std::nullopt;
    const tables::Table& table = *open_->table;
    const auto index = table.fieldIndex(source);
    if (!index) return std::nullopt;
    return table.field(*index).def;
}

bool CellEditing::gridKey(QKeyEvent& key) {
    const EditableColumn* column = currentColumn();
    if (!column) return false;
    if (column->kind == CellKind::Check) {
        // Other keys on a mark go on to the grid, so the arrows still move and typing opens no
        // box.
        if (key.key() != Qt::Key_Space || !plain(key)) return false;
        toggle();
        return true;
    }
    // When the cell cannot be entered, begin() gives false and the grid handles F2 or Enter
    // itself.
    if ((key.key() == Qt::Key_F2 || isEnter(key)) && plain(key)) return begin();
    if (!types(key)) return false;
    if (!begin()) return true;  // the cell cannot be entered: the key is refused
    // The box has just opened with its value selected, so typing 7 on a cell that shows 120 leaves
    // 7 and not 1207.
    forward(*editor_, key);
    return true;
}

bool CellEditing::editorKey(QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Escape:
            cancel();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // The key counts as used even if the value is refused; the box then stays open and
            // Enter does not reach the form.
            finish();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The row changes only after the value is written; a refused value holds the user on
            // its row.
            if (finish()) forward(grid_, key);
            return true;
        default:
            return false;
    }
}

bool CellEditing::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (editor_ && watched == editor_) {
        if (type == QEvent::ShortcutOverride) {
            // Esc and Tab belong to the box, not to the form's commands.
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab) {
                // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which
                // editorKey then handles.
                key->accept();
                return true;
            }
        }
        if (type == QEvent::KeyPress) return editorKey(*static_cast<QKeyEvent*>(event));
        if (type == QEvent::FocusOut) {
            // Leaving the list writes the box (it committed itself) and closes it.
            QTimer::singleShot(0, this, [this] {
                // Queued so that the new focus is settled first. By then the box may be gone,
                // closed by a key, or have the focus back, and in both cases there is nothing to
                // finish.
                if (editor_ && !editor_->hasFocus()) finish();
            });
        }
        return false;
    }
    // The list going out of sight (its form closing, which then closes its
    // tables) writes an open box at once, or drops it when it cannot be
    // written: a box left open would write later into closed tables.
    if (type == QEvent::Hide && editor_ && watch_.isGrid(watched)) {
        // The event is passed on in either case, so the list is hidden as usual.
        if (!finish()) cancel();
        return false;
    }
    // With a box open the keys belong to it, so the grid's own are looked at only without one.
    if (type == QEvent::KeyPress && !editor_ && watch_.isGrid(watched))
        return gridKey(*static_cast<QKeyEvent*>(event));
    if ((type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease) && !editor_ &&
        watch_.isViewport(watched)) {
        if (type == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex at = grid_.indexAt(mouse->position().toPoint());
            // The click must lie on the current cell; the empty space beside or below the rows
            // gives an invalid index and is ignored.
            if (at.isValid() && at == grid_.currentIndex()) {
                const EditableColumn* column = currentColumn();
                if (column && column->kind != CellKind::Check) {
                    begin();
                    return true;
                }
            }
        }
        if (type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex at = grid_.indexAt(mouse->position().toPoint());
            const EditableColumn* column = currentColumn();
            // The press has made the clicked cell current by the time of the release, so one click
            // is enough to change a mark. The release itself still goes on to the grid.
            if (at.isValid() && at == grid_.currentIndex() && column &&
                column->kind == CellKind::Check)
                toggle();
        }
    }
    return false;
}

}  // namespace plat::admin
