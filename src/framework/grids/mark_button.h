#pragma once
// mark_but: the mark button of a selection grid's marker column (the
// column named "marker").  Each cell of the column shows the mark as a
// picture, in colour on a marked row and greyed on the others (no symbol
// font is counted on), under a hand pointer.  A click on the cell marks or
// unmarks its row and leaves the focus in the marker column (the grid
// does the marking; this class draws and points).

#include <QStyledItemDelegate>

namespace plat::framework {

class qfgrid;

class mark_but final : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// Installs itself on the grid's marker column; `column` is its index.
    mark_but(qfgrid& grid, int column);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qfgrid& grid_;
    int column_;
    // The grid's viewport, which the filter compares without asking the
    // grid: the viewport goes before the delegate as the grid is destroyed.
    QWidget* viewport_;
};

}  // namespace plat::framework
