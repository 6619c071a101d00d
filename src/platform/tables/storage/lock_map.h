#pragma once
// Where the engine's byte-range locks lie in a .dbf file.  All lie beyond any
// data a table can hold (a .dbf is below 4 GiB), so they never cover bytes that
// other programs read or write.  Every workstation and every opening uses this
// one map; changing it makes old and new copies blind to each other's locks.

#include <cstdint>

namespace plat::tables::lock_map {

constexpr uint64_t kBase = uint64_t{1} << 40;
/// Shared while an operation reads the table; exclusive while a commit writes
/// it or a recovery rolls it back.
constexpr uint64_t kRead = kBase + 0;
/// Exclusive from a transaction's first write of the table to its end: one
/// writer per table at a time.
constexpr uint64_t kWrite = kBase + 1;
/// Shared by every opening of the table; exclusive for exclusive use.
constexpr uint64_t kUse = kBase + 2;
/// The whole-table lock that users take (the file lock).
constexpr uint64_t kFile = kBase + 3;
/// Record n (1-based) is locked at kRecord + n; kRecord itself stands for the
/// header, which an append-with-lock reserves.
constexpr uint64_t kRecord = kBase + 16;
inline constexpr uint64_t record(uint32_t recno) {
    return kRecord + recno;
}

}  // namespace plat::tables::lock_map
