/*
 * Puts one filter on a grid and its viewport and removes it through QPointers, so either widget
 * may be destroyed first.
 */
#include "framework/grids/grid_watch.h"

namespace plat::framework {

GridWatch::GridWatch(QAbstractScrollArea& grid, QObject& filter)
    : grid_(&grid), viewport_(grid.viewport()), filter_(filter) {
    grid_->installEventFilter(&filter_);
    viewport_->installEventFilter(&filter_);
}

GridWatch::~GridWatch() {
    if (viewport_) viewport_->removeEventFilter(&filter_);
    if (grid_) grid_->removeEventFilter(&filter_);
}

}  // namespace plat::framework
