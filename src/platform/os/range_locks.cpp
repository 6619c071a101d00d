// RangeLocks: a plain list of ranges; a file in memory holds few locks.

#include "platform/os/range_locks.h"

#include <algorithm>

namespace plat::os::detail {

bool RangeLocks::conflicts(Owner owner, uint64_t start, uint64_t end, LockKind kind) const {
    // Ranges are half-open, so neighbours do not clash: [0, 10) and [10, 20) fail the test 10 <
    // 10. Two shared ranges may overlap freely.
    return std::any_of(ranges_.begin(), ranges_.end(), [&](const Range& r) {
        return r.owner != owner && r.start < end && start < r.end &&
               (kind == LockKind::Exclusive || r.kind == LockKind::Exclusive);
    });
}

void RangeLocks::set(Owner owner, uint64_t start, uint64_t end, LockKind kind) {
    // Clearing first keeps the ranges of one owner from overlapping. Taking [40, 60) exclusive
    // inside a shared [0, 100) leaves shared [0, 40) and [60, 100) beside the new range.
    clear(owner, start, end);
    ranges_.push_back({owner, start, end, kind});
}

void RangeLocks::clear(Owner owner, uint64_t start, uint64_t end) {
    const auto touched = [&](const Range& r) {
        return r.owner == owner && r.start < end && start < r.end;
    };
    if (std::none_of(ranges_.begin(), ranges_.end(), touched)) return;
    std::vector<Range> kept;
    // One extra place is enough: as an owner's ranges do not overlap, a release adds at most one
    // entry, when it cuts the middle out of a single range.
    kept.reserve(ranges_.size() + 1);
    for (const Range& r : ranges_) {
        if (!touched(r)) {
            kept.push_back(r);
            continue;
        }
        // Keep the parts that stick out on either side.
        if (r.start < start) kept.push_back({owner, r.start, start, r.kind});
        if (end < r.end) kept.push_back({owner, end, r.end, r.kind});
    }
    ranges_.swap(kept);
}

void RangeLocks::clearOwner(Owner owner) {
    std::erase_if(ranges_, [owner](const Range& r) { return r.owner == owner; });
}

}  // namespace plat::os::detail
