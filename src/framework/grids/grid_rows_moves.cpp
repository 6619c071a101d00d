// Moving through the rows: the pointer moves and the window follows, or
// the window alone moves.

#include <algorithm>

#include "framework/grids/grid_rows.h"

namespace plat::framework {

void GridRows::goTop() {
    walker_->goTop();
    if (!walker_->eof() && rowTest_ && !rowTest_()) skipPassing(1);
    topEstimate_ = 0;
    fillFrom(walker_->eof() ? 0 : table_.recno());
}

void GridRows::goBottom() {
    walker_->goBottom();
    if (!walker_->eof() && rowTest_ && !rowTest_()) skipPassing(-1);
    topEstimate_ = maxEstimate();
    fillFrom(0, true);
}

int GridRows::movePointer(int rows) {
    int moved = 0;
    const int direction = rows > 0 ? 1 : -1;
    if (!rowTest_) {
        walker_->skip(rows);
        moved = rows;
        if (walker_->eof()) walker_->goBottom();
        if (walker_->bof()) walker_->go(table_.recno());
        return moved;
    }
    uint32_t last = table_.recno();
    for (int i = 0; i < std::abs(rows) && skipPassing(direction); ++i, moved += direction)
        last = table_.recno();
    walker_->go(last);
    return moved;
}

uint32_t GridRows::recordsBack(int rows) {
    const uint32_t current = table_.recno();
    for (int back = 0; back < rows && skipPassing(-1); ++back) {
    }
    uint32_t top = walker_->bof() || walker_->eof() ? 0 : table_.recno();
    if (top == 0) {
        walker_->goTop();
        top = walker_->eof() ? 0 : table_.recno();
    }
    walker_->go(current);
    return top;
}

void GridRows::step(int rows) {
    if (rows == 0 || rows_.empty()) return;
    if (walker_->eof()) {
        rows > 0 ? goBottom() : goTop();
        return;
    }
    const int moved = movePointer(rows);
    const int row = currentRow();
    if (row >= 0 && row < pageRows_) {
        emit this->moved();
        return;
    }
    topEstimate_ += moved;
    if (rows < 0) {
        fillFrom(table_.recno());
        return;
    }
    // Below the window: the current row becomes its last whole row.
    topEstimate_ = std::max(0, topEstimate_ - (pageRows_ - 1));
    fillFrom(recordsBack(pageRows_ - 1));
}

void GridRows::page(int direction) {
    if (rows_.empty()) return;
    if (walker_->eof()) {
        direction > 0 ? goBottom() : goTop();
        return;
    }
    const int at = std::max(0, currentRow());
    const int moved = movePointer(direction * std::max(1, pageRows_ - 1));
    topEstimate_ += moved;
    // The current row keeps its place on the screen.
    fillFrom(at ? recordsBack(at) : table_.recno());
}

void GridRows::goRow(int row) {
    if (row < 0 || row >= windowRows()) return;
    walker_->go(rows_[row].recno);
    emit moved();
}

void GridRows::showCurrent() {
    // The pointer may have been moved by a seek: the walk learns where.
    walker_->go(table_.eof() ? 0 : table_.recno());
    if (walker_->eof()) {
        fillFrom(0, true);
        return;
    }
    int row = currentRow();
    if (row >= 0 && row < pageRows_) {
        // Read again from the window's top, in the order now in force: a
        // window read in another order (quick find searches by a tag of its
        // own) may no longer hold the current row, which then leads it.
        refresh();
        row = currentRow();
        if (walker_->eof() || (row >= 0 && row < pageRows_)) return;
    }
    fillFrom(table_.recno());
}

void GridRows::scrollBy(int rows) {
    if (rows_.empty() || rows == 0) return;
    const bool wasEnd = walker_->eof();
    const uint32_t current = table_.recno();
    walker_->go(rows_.front().recno);
    int direction = rows > 0 ? 1 : -1, moved = 0;
    while (moved != rows && skipPassing(direction)) moved += direction;
    uint32_t top = table_.recno();
    bool end = direction > 0 && moved != rows;
    wasEnd ? (void)walker_->go(0) : (void)walker_->go(current);
    topEstimate_ += moved;
    if (end)
        fillFrom(0, true);
    else
        fillFrom(top);
}

void GridRows::scrollTo(int position) {
    int max = maxEstimate();
    if (position <= 0 || rows_.empty()) {
        const bool wasEnd = walker_->eof();
        const uint32_t current = table_.recno();
        walker_->goTop();
        uint32_t top = walker_->eof() ? 0 : table_.recno();
        wasEnd ? (void)walker_->go(0) : (void)walker_->go(current);
        topEstimate_ = 0;
        fillFrom(top);
        return;
    }
    if (position >= max) {
        topEstimate_ = max;
        fillFrom(0, true);
        return;
    }
    if (uint32_t top = walker_->recnoAt(position)) {
        topEstimate_ = position;
        fillFrom(top);
        return;
    }
    scrollBy(position - topEstimate_);
}

}  // namespace plat::framework
