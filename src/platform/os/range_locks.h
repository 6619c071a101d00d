#pragma once
// Byte-range locks kept in memory, with the rules of the kernel's
// open-file-description locks: each owner holds shared or exclusive ranges;
// ranges of one owner never conflict with each other; taking a range replaces
// what the owner held there (so shared becomes exclusive and back), and
// releasing part of a range keeps the rest.  Private to platform/os; not
// thread-safe (the memory file guards it with its own mutex).

#include <cstdint>
#include <vector>

#include "platform/os/file.h"

namespace plat::os::detail {

class RangeLocks {
public:
    using Owner = const void*;

    /// True when another owner holds a range over [start, end) that excludes
    /// `kind` (an exclusive one, or any when `kind` is exclusive).
    bool conflicts(Owner owner, uint64_t start, uint64_t end, LockKind kind) const;
    /// Gives [start, end) to `owner` as `kind`; the caller has checked conflicts.
    void set(Owner owner, uint64_t start, uint64_t end, LockKind kind);
    /// Releases what `owner` holds of [start, end).
    void clear(Owner owner, uint64_t start, uint64_t end);
    void clearOwner(Owner owner);
    bool empty() const { return ranges_.empty(); }

private:
    struct Range {
        Owner owner;
        uint64_t start;
        uint64_t end;  // past the last byte
        LockKind kind;
    };
    std::vector<Range> ranges_;
};

}  // namespace plat::os::detail
