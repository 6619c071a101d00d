#pragma once
// HeadeX: the column header of a grid.  Captions centred; a left press
// with Ctrl alone on a sortable column runs the grid's sorting cycle and
// nothing else.  Any other press works as usual (moving and sizing
// columns), with the grid's locked columns released for the length of the
// press so that a locked column can be moved too.

#include <QHeaderView>

namespace plat::framework {

class _grid;

class HeadeX final : public QHeaderView {
    Q_OBJECT
public:
    /// The header of `grid`, standing in `parent` (the grid itself, unless
    /// it heads the grid's locked columns).
    explicit HeadeX(_grid& grid, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    _grid& grid_;
    int savelockcolumn_ = 0;  // the locked-column count parked during a press
};

}  // namespace plat::framework
