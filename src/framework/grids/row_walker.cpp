// Walking an order of record numbers sorted in memory.

#include "framework/grids/row_walker.h"

namespace plat::framework {

SortedWalker::SortedWalker(tables::Table& table, std::vector<uint32_t> order,
                           std::function<bool()> passes)
    : table_(table), order_(std::move(order)), passes_(std::move(passes)) {
    uint32_t highest = 0;
    for (uint32_t r : order_) highest = std::max(highest, r);
    // place_ is the reverse of order_. For the order {7, 3, 5} it has 8 slots, with place_[7] = 1,
    // place_[3] = 2, place_[5] = 3 and 0 elsewhere.
    place_.assign(size_t{highest} + 1, 0);
    for (size_t i = 0; i < order_.size(); ++i) place_[order_[i]] = static_cast<uint32_t>(i + 1);
    // The walk begins past the end, and the table's pointer is not moved until the first call that
    // walks.
    at_ = order_.size();
}

void SortedWalker::past() {
    at_ = order_.size();
    table_.go(0);
}

// On failure at_ is unchanged but the table's pointer may have moved, so the callers must place it
// again. The index is signed so that a downward walk can end below 0.
bool SortedWalker::stand(size_t at, int direction) {
    // From `at` in `direction`, the first record that is still shown.
    for (int64_t i = static_cast<int64_t>(at); i >= 0 && i < static_cast<int64_t>(order_.size());
         i += direction) {
        if (table_.go(order_[i]) && (!passes_ || passes_())) {
            at_ = static_cast<size_t>(i);
            return true;
        }
    }
    return false;
}

void SortedWalker::goTop() {
    bof_ = false;
    if (!stand(0, 1)) past();
}

void SortedWalker::goBottom() {
    bof_ = false;
    if (order_.empty() || !stand(order_.size() - 1, -1)) past();
}

void SortedWalker::skip(int64_t rows) {
    bof_ = false;
    if (rows == 0) {
        // A skip of 0 puts the table back on the walk's current record.
        if (!eof()) table_.go(order_[at_]);
        return;
    }
    if (rows > 0) {
        if (eof()) return;
        // Each step counts one record that still passes; those that do not are stepped over
        // uncounted.
        for (int64_t n = 0; n < rows; ++n)
            if (!stand(at_ + 1, 1)) return past();
        return;
    }
    int64_t steps = -rows;
    // With three shown records, skip(-2) from past the end lands on the third, then on the second.
    if (eof()) {
        // From past the end, the first step lands on the last record.
        if (order_.empty() || !stand(order_.size() - 1, -1)) return past();
        --steps;
    }
    for (; steps > 0; --steps) {
        const size_t here = at_;
        if (here == 0 || !stand(here - 1, -1)) {
            // Before the first: the pointer stays on the first record.
            table_.go(order_[here]);
            at_ = here;
            bof_ = true;
            return;
        }
    }
}

bool SortedWalker::go(uint32_t recno) {
    bof_ = false;
    if (recno == 0 || recno >= place_.size() || place_[recno] == 0) {
        past();
        return false;
    }
    // passes_ is not asked here, so the walk can stand on a record that stepping would pass over.
    at_ = place_[recno] - 1;
    return table_.go(recno);
}

std::optional<int> SortedWalker::position(uint32_t recno) const {
    if (recno >= place_.size() || place_[recno] == 0) return std::nullopt;
    return static_cast<int>(place_[recno] - 1);
}

uint32_t SortedWalker::recnoAt(int position) const {
    return position >= 0 && position < static_cast<int>(order_.size()) ? order_[position] : 0;
}

}  // namespace plat::framework
