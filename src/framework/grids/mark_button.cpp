// The marker column's mark.
#include "framework/grids/mark_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/shell/pictures.h"
#include "framework/grids/qfgrid.h"

namespace plat::framework {

// Draws the mark in one column of the grid and changes the pointer over it. The constructor makes
// the object both the column's delegate and an event filter on the viewport; mouse tracking is
// needed because moves without a pressed button would otherwise not arrive. paint() reads the
// grid's selection at each call and keeps no state of its own, so a repaint is enough to show a
// changed mark.
mark_but::mark_but(qfgrid& grid, int column)
    : QStyledItemDelegate(&grid), grid_(grid), column_(column), viewport_(grid.viewport()) {
    setObjectName("Mark_but1");
    grid.setItemDelegateForColumn(column, this);
    grid.viewport()->setMouseTracking(true);
    grid.viewport()->installEventFilter(this);
}

void mark_but::paint(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // With the text gone, the style still draws the cell's background and selection, and the value
    // does not show beneath the picture.
    plain.text.clear();
    if (QStyle* style = plain.widget ? plain.widget->style() : nullptr)
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
    Selection* selection = grid_.selection();
    if (!selection) return;
    const bool marked = selection->isMarked(grid_.rows().keyAt(index.row()));
    // An unmarked row shows the greyed mark only where the button stands,
    // on the current row: a column of grey ticks reads as all marked.
    if (!marked && index.row() != grid_.currentIndex().row()) return;
    // The mark is a square of at most 16 pixels with room left around it: a cell 40 wide and 17
    // high gives min(13, 36, 16) = 13. A cell of 4 pixels or less in either direction gets no
    // mark.
    const int side = std::min({option.rect.height() - 4, option.rect.width() - 4, 16});
    if (side <= 0) return;
    const QRect place(option.rect.center().x() - side / 2 + 1,
                      option.rect.center().y() - side / 2 + 1, side, side);
    core::picture("mark.bmp")
        .paint(painter, place, Qt::AlignCenter, marked ? QIcon::Normal : QIcon::Disabled);
}

bool mark_but::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == viewport_) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool over = grid_.indexAt(move->position().toPoint()).column() == column_;
        // The cursor is touched only on entering or leaving the column, and a shape other than the
        // hand is left alone outside it.
        if (over && grid_.viewport()->cursor().shape() != Qt::PointingHandCursor)
            grid_.viewport()->setCursor(Qt::PointingHandCursor);
        else if (!over && grid_.viewport()->cursor().shape() == Qt::PointingHandCursor)
            grid_.viewport()->unsetCursor();
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace plat::framework
