// A filter's hold on a grid: on while the watch lives, off when it goes, and
// never asking a grid that is being taken down.

#include "framework/grids/grid_watch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <memory>

#include "framework/support/qt_app.h"

namespace plat::framework {
namespace {

/// Counts the key presses on the grid and the double clicks on its
/// viewport, the way a list's filter tells them apart.
class Counter final : public QObject {
public:
    std::unique_ptr<GridWatch> watch;
    int gridKeys = 0;
    int viewportClicks = 0;
    int delivered = 0;  // every event that reached the filter

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++delivered;
        if (event->type() == QEvent::KeyPress && watch && watch->isGrid(watched)) ++gridKeys;
        if (event->type() == QEvent::MouseButtonDblClick && watch && watch->isViewport(watched))
            ++viewportClicks;
        return false;
    }
};

void sendKey(QWidget& to) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&to, &key);
}

void sendDoubleClick(QWidget& to) {
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&to, &click);
}

TEST(GridWatch, TheFilterIsOnWhileTheWatchLivesAndOffOnceItGoes) {
    fwtest::qtApp();
    QTableView grid;
    Counter counter;
    counter.watch = std::make_unique<GridWatch>(grid, counter);
    sendKey(grid);
    sendDoubleClick(*grid.viewport());
    sendDoubleClick(grid);  // a double click on the grid itself is not the viewport's
    EXPECT_EQ(counter.gridKeys, 1);
    EXPECT_EQ(counter.viewportClicks, 1);

    counter.watch.reset();
    const int before = counter.delivered;
    sendKey(grid);
    sendDoubleClick(*grid.viewport());
    EXPECT_EQ(counter.delivered, before) << "the grid's events no longer reach the filter";
}

TEST(GridWatch, AGridTakenDownFirstLeavesAWatchThatKnowsItNoMore) {
    fwtest::qtApp();
    Counter counter;
    auto grid = std::make_unique<QTableView>();
    grid->show();
    QWidget* viewport = grid->viewport();
    counter.watch = std::make_unique<GridWatch>(*grid, counter);
    grid.reset();
    EXPECT_EQ(counter.gridKeys, 0);
    EXPECT_FALSE(counter.watch->isGrid(nullptr));
    EXPECT_FALSE(counter.watch->isViewport(viewport)) << "a viewport that is gone is not watched";
    counter.watch.reset();  // takes nothing off a grid that is gone
}

}  // namespace
}  // namespace plat::framework
