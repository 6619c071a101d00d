#pragma once
// The locked columns of a grid: the leftmost columns (in display order)
// that do not scroll sideways.  A second view over the grid's model and
// selection stands over the grid's left edge and shows only those columns,
// at the grid's widths; clicks, keys and the wheel reach the grid as usual.

#include <QTableView>

namespace plat::framework {

class _grid;

class LockedColumns final : public QTableView {
    Q_OBJECT
public:
    explicit LockedColumns(_grid& grid);

    /// Shows the first `count` columns of the grid's display order; 0 hides.
    void lock(int count);
    /// Follows the grid's geometry, widths and order.
    void place();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    _grid& grid_;
    int count_ = 0;
};

}  // namespace plat::framework
