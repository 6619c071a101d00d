// Column layouts in grd_data, the spreading of width changes, and the
// column operations of the grid.

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

#include "framework/forms/myform.h"
#include "framework/grids/column_layout.h"
#include "framework/grids/grid_base.h"
#include "framework/grids/grid_header.h"
#include "framework/grids/layout_store.h"
#include "platform/tables/data_session.h"

namespace plat::framework {

namespace {

/// The form that holds a widget, or nullptr.
myform* enclosingForm(QWidget& widget) {
    for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (auto* form = qobject_cast<myform*>(up)) return form;
    return nullptr;
}

}  // namespace

int _grid::columnIndex(const std::string& name) const {
    const auto& items = rows_->columns();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<ColumnState> _grid::columnStates() const {
    std::vector<ColumnState> states;
    const auto& items = rows_->columns();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        states.push_back(
            {items[i].name, columnWidth(i), header_->visualIndex(i) + 1, !isColumnHidden(i)});
    return states;
}

std::string _grid::pathFromParents() const {
    // The grid's name and its named containers up to its form (or its
    // window), from the form down; the toolkit's own parts have no name.
    if (objectName().isEmpty()) return {};
    QStringList names{objectName()};
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        const QString name = up->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) names.prepend(name);
        if (qobject_cast<myform*>(up) || up->isWindow()) break;
    }
    return names.join(QLatin1Char('.')).toStdString();
}

void _grid::save_data() {
    if (saved_name.empty()) return;  // a grid without a path keeps no layout
    LayoutStore store(table().session());
    if (!store.available()) return;
    // Widths are kept as they are at the form's designed width: the form
    // that holds the grid (its sub-window inside the main window) goes back
    // to it first, and its tags bring the columns along.  The main window
    // is left as it is.
    if (myform* form = enclosingForm(*this)) {
        auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        QWidget& window = frame ? static_cast<QWidget&>(*frame) : *form;
        window.showNormal();
        if (form->minimumWidth() > 0)
            window.resize(form->minimumWidth() + (window.width() - form->width()), window.height());
    }
    store.save(saved_name, {formatColumnData(columnStates()), lockColumns_});
}

void _grid::restore_data() {
    if (saved_name.empty()) return;
    LayoutStore store(table().session());
    auto layout = store.find(saved_name);
    if (!layout) return;
    for (const ColumnEntry& e : parseColumnData(layout->columnData)) {
        int column = columnIndex(e.name);
        if (column < 0) continue;
        if (!e.visible) {
            setColumnHidden(column, true);
            continue;
        }
        setColumnHidden(column, false);
        if (e.width) setColumnWidth(column, *e.width);
        if (e.position) {
            int to = std::clamp(*e.position - 1, 0, header_->count() - 1);
            header_->moveSection(header_->visualIndex(column), to);
        }
    }
    setLockColumns(layout->lockedColumns);
}

void _grid::clear_data() {
    if (saved_name.empty()) return;
    LayoutStore(table().session()).clear(saved_name);
}

void _grid::_resize(int /*deltaV*/, int deltaG, bool rewidth) {
    const int n = static_cast<int>(rows_->columns().size());
    if (n == 0) return;
    std::vector<int> widths, positions;
    std::vector<bool> visible;
    for (int i = 0; i < n; ++i) {
        widths.push_back(columnWidth(i));
        positions.push_back(header_->visualIndex(i) + 1);
        visible.push_back(!isColumnHidden(i));
    }
    auto result =
        spreadWidth(widths, positions, visible, readWidthTags(tagsOf(*this)), deltaG, rewidth);
    for (int i = 0; i < n; ++i)
        if (result[i] != widths[i]) setColumnWidth(i, result[i]);
}

void _grid::set_dynforecolor(const std::string& expression) {
    rows_->setForeground(expression);
    rows_->refresh();
}

void _grid::_ColHide(int column) {
    setColumnHidden(column, true);
}

void _grid::Remove_Me(int column, bool remove) {
    if (column < 0 || column >= static_cast<int>(rows_->columns().size())) return;
    if (!isColumnHidden(column) || remove) {
        int heir = columnIndex(column_add);
        if (heir >= 0 && heir != column) {
            // A hidden column keeps its width, but the header tells it only
            // while the column is shown.
            const bool hidden = isColumnHidden(column);
            if (hidden) setColumnHidden(column, false);
            const int width = columnWidth(column);
            if (hidden) setColumnHidden(column, true);
            setColumnWidth(heir, columnWidth(heir) + width);
        }
    }
    // The model keeps its columns: a removed column is hidden for good.
    setColumnHidden(column, true);
    if (remove) setColumnWidth(column, 0);
}

}  // namespace plat::framework
