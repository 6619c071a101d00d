#pragma once
// GridWatch: an event filter's hold on a grid and its viewport.  It puts the
// filter on both and takes it off again when it goes, so a holder that dies
// before its grid leaves nothing behind.  The filter tells what it watches
// by comparing pointers (isGrid, isViewport): those never ask the grid
// anything, so a filter that first tests the event's type and then these
// touches the grid only for the events it handles, and never for the events
// of a grid being taken down.

#include <QAbstractScrollArea>
#include <QPointer>

namespace plat::framework {

class GridWatch {
public:
    GridWatch(QAbstractScrollArea& grid, QObject& filter);
    ~GridWatch();
    GridWatch(const GridWatch&) = delete;
    GridWatch& operator=(const GridWatch&) = delete;

    bool isGrid(const QObject* watched) const { return watched && watched == grid_.data(); }
    bool isViewport(const QObject* watched) const { return watched && watched == viewport_.data(); }

private:
    QPointer<QAbstractScrollArea> grid_;
    QPointer<QWidget> viewport_;
    QObject& filter_;
};

}  // namespace plat::framework
