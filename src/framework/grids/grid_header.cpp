// Ctrl+click sorting on the header.

#include "framework/grids/grid_header.h"

#include <QMouseEvent>

#include "framework/grids/grid_base.h"

namespace plat::framework {

HeadeX::HeadeX(_grid& grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent ? parent : &grid), grid_(grid) {
    setObjectName(QStringLiteral("header"));
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsMovable(true);
    setSectionsClickable(true);
    setHighlightSections(false);
}

void HeadeX::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                                Qt::AltModifier | Qt::MetaModifier);
        if (mods == Qt::ControlModifier) {
            int column = logicalIndexAt(event->position().toPoint());
            if (column >= 0 && grid_.columnSortable(column)) {
                grid_.sortbycolumn(column);
                event->accept();
                return;
            }
            if (column >= 0) return;  // a column that is not sortable: nothing
        }
        // The grid's own header releases the locked columns for the press,
        // so that a locked column can be moved too.
        if (this == grid_.horizontalHeader() && grid_.lockColumns() > 0) {
            savelockcolumn_ = grid_.lockColumns();
            grid_.setLockColumns(0);
        }
    }
    QHeaderView::mousePressEvent(event);
}

void HeadeX::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    if (savelockcolumn_ > 0) {
        grid_.setLockColumns(savelockcolumn_);
        savelockcolumn_ = 0;
    }
}

}  // namespace plat::framework
