// The search toolbar.
#include "framework/toolbars/find_toolbar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "core/shell/form_registry.h"
#include "core/shell/pictures.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/grids/grid_base.h"
#include "framework/grids/row_walker.h"
#include "framework/grids/selection_menu.h"
#include "framework/lists/datagrid.h"
#include "platform/expr/expression.h"
#include "platform/tables/table.h"

namespace plat::framework {
namespace {

constexpr int kComboWidth = 160;

QToolButton* button(QToolBar& bar, const char* name, const char* picture, const char* status,
                    const char* tip) {
    auto* b = new QToolButton(&bar);
    b->setObjectName(name);
    b->setIcon(core::picture(picture));
    b->setStatusTip(QString::fromUtf8(status));
    b->setToolTip(QString::fromUtf8(tip));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    bar.addWidget(b);
    return b;
}

/// The value's text, upper-cased, as the search compares it.
QString upperText(const values::Value& value) {
    const std::string text = value.isText() ? value.text() : value.toDisplay();
    return QString::fromStdString(text).toUpper();
}

/// The form that holds the widget.
QWidget* formOf(QWidget& widget) {
    for (QWidget* up = &widget; up; up = up->parentWidget())
        if (qobject_cast<core::OpenableForm*>(up)) return up;
    return widget.window();
}

/// Walks the grid's rows, in its order and filter, from the first row or
/// from the one after the current, to the first whose column `source`
/// holds `wanted` (upper-cased); false when there is none, the table then
/// standing wherever the walk ended.
bool seekInGrid(_grid& grid, const std::string& source, const QString& wanted, bool next) {
    if (source.empty() || wanted.isEmpty()) return false;
    tables::Table& table = grid.table();
    const uint32_t start = table.recno();
    std::optional<expr::Program> value;
    try {
        value.emplace(table.compile(source));
    } catch (const std::exception&) {
        return false;  // a column bound to nothing is searched in vain
    }
    GridRows& rows = grid.rows();
    RowWalker& walker = rows.walker();
    if (next) {
        walker.go(start);
        if (!walker.eof()) walker.skip(1);
    } else {
        walker.goTop();
    }
    for (; !walker.eof(); walker.skip(1)) {
        if (!rows.passes()) continue;
        values::Value cell;
        try {
            cell = value->evaluate();
        } catch (const std::exception&) {
            continue;
        }
        if (upperText(cell).contains(wanted)) return true;
    }
    return false;
}

}  // namespace

_grid* focusedGrid() {
    const core::FormRegistry* forms = core::workplace().forms;
    core::OpenableForm* form = forms ? forms->activeForm() : nullptr;
    return form ? dynamic_cast<_grid*>(form->focusWidget()) : nullptr;
}

tblocate::tblocate() : _toolbar("Поиск") {
    setObjectName("tblocate");
    combo_ = new QComboBox(this);
    combo_->setObjectName("Combo1");
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);  // the history is kept below
    combo_->setMinimumWidth(kComboWidth);
    combo_->setStatusTip("Выражение для поиска");
    combo_->setToolTip("Выражение для поиска");
    // The keyboard comes to the search text by a click only: neither Tab
    // nor the start of the program leaves it there.
    combo_->setFocusPolicy(Qt::ClickFocus);
    // The combo has the focus and hands keys to its line straight on.
    combo_->installEventFilter(this);
    combo_->lineEdit()->installEventFilter(this);
    addWidget(combo_);
    addSeparator();
    find_ = button(*this, "bt_find", "find.bmp", "Начать поиск  первого вхождения выражения",
                   "Начать поиск");
    findNext_ = button(*this, "bt_findnext", "scrollrt.bmp", "Следующий поиск", "Следующий поиск");
    connect(find_, &QToolButton::clicked, this, [this] { dblocate(false); });
    connect(findNext_, &QToolButton::clicked, this, [this] { dblocate(true); });
}

bool tblocate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::NoModifier) {
                dblocate(false);
                return true;
            }
            if (mods == Qt::ControlModifier) {
                dblocate(true);
                return true;
            }
        }
    }
    return _toolbar::eventFilter(watched, event);
}

void tblocate::remember(const QString& text) {
    if (text.isEmpty()) return;
    for (int i = 0; i < combo_->count(); ++i)
        if (combo_->itemText(i).trimmed() == text) return;
    combo_->addItem(text);
}

void tblocate::dblocate(bool next) {
    if (_grid* grid = focusedGrid()) dblocate(*grid, next);
}

void tblocate::dblocate(_grid& grid, bool next) {
    const auto& columns = grid.rows().columns();
    if (columns.empty()) return;
    const int column = GetColumn(grid);
    if (column < 0 || column >= static_cast<int>(columns.size())) return;
    const QString typed = combo_->currentText().trimmed();
    const QString wanted = typed.toUpper();
    const std::string& source = columns[static_cast<size_t>(column)].source;
    // The column and the text, compared as one value.
    const std::string condition = source + '\x01' + wanted.toStdString();
    if (grid.clocateexp.empty() || grid.clocateexp != condition) next = false;

    tables::Table& table = grid.table();
    const uint32_t start = table.recno();
    QWidget* form = formOf(grid);
    form->setUpdatesEnabled(false);
    core::interaction().status("Поиск ...");

    if (!next) {
        remember(typed);
        grid.clocateexp = condition;
        if (auto* list = dynamic_cast<datagrid*>(form)) {
            // The list's own next-hit command continues this search.
            list->is_locate = true;
            list->continueSearch = [on = QPointer<_grid>(&grid), source, wanted] {
                if (!on) return false;
                tables::Table& table = on->table();
                const uint32_t start = table.recno();
                const bool found = seekInGrid(*on, source, wanted, true);
                if (!found) table.go(start);
                on->showCurrent();
                return found;
            };
        }
    }
    const bool found = seekInGrid(grid, source, wanted, next);
    if (!found) table.go(start);
    grid.showCurrent();
    core::interaction().status(found ? "Наидено ..." : "Не найдено ...");
    form->setUpdatesEnabled(true);
}

}  // namespace plat::framework
