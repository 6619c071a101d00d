// The view of the locked columns over the grid's left edge.

#include "framework/grids/locked_columns.h"

#include <QApplication>
#include <QHeaderView>
#include <QWheelEvent>

#include "framework/grids/grid_base.h"
#include "framework/grids/grid_header.h"

namespace plat::framework {

// Lays a second table view over the grid's left edge and keeps it in step with the grid. It shares
// the grid's model and selection model, so both show the same data and the same current row.
// lock() stores the count and calls place(), which works out the shown columns, their widths and
// the view's rectangle afresh; resizing or moving a grid column runs place() again.
LockedColumns::LockedColumns(_grid& grid) : QTableView(&grid), grid_(grid) {
    setObjectName(QStringLiteral("locked_columns"));
    auto* header = new HeadeX(grid, this);
    header->setSectionsMovable(false);
    setHorizontalHeader(header);
    setModel(grid.model());
    setSelectionModel(grid.selectionModel());
    setSelectionBehavior(grid.selectionBehavior());
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    hide();
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { place(); });
    connect(grid.horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { place(); });
}

void LockedColumns::lock(int count) {
    count_ = count;
    place();
}

void LockedColumns::place() {
    QHeaderView* header = grid_.horizontalHeader();
    // A grid without a model, or one that now shows a different model from this view's, hides the
    // view rather than showing stale columns.
    if (count_ <= 0 || !grid_.model() || model() != grid_.model()) {
        hide();
        return;
    }
    int width = 0;
    for (int logical = 0; logical < header->count(); ++logical) {
        // The count runs over display positions, and a hidden column still uses one up: with
        // count_ 2 and the column at position 1 hidden, only the one at position 0 is shown.
        const bool locked = header->visualIndex(logical) < count_ && !grid_.isColumnHidden(logical);
        setColumnHidden(logical, !locked);
        if (!locked) continue;
        setColumnWidth(logical, grid_.columnWidth(logical));
        width += grid_.columnWidth(logical);
    }
    verticalHeader()->setDefaultSectionSize(grid_.rowHeightPixels());
    horizontalHeader()->setFixedHeight(header->height());
    const int frame = grid_.frameWidth();
    // The offset by the frame width leaves the grid's border visible, and the viewport's height
    // excludes a horizontal scroll bar, which stays uncovered.
    setGeometry(frame, frame, width, header->height() + grid_.viewport()->height());
    show();
    raise();
}

void LockedColumns::wheelEvent(QWheelEvent* event) {
    // The base handler is not called, so the wheel scrolls the grid and not this view by itself.
    QApplication::sendEvent(grid_.viewport(), event);
}

}  // namespace plat::framework
