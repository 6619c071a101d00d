#pragma once
// Appending a row that must exist only once (a constant, a counter): the
// search and the append run while this process holds the table's file lock
// in a data session of its own, so that two workstations asking at the same
// moment append one row between them.  The file lock waits for the row
// locks of others; the wait goes through lock_wait.h.

#include <functional>
#include <span>
#include <string>

#include "core/services/lock_wait.h"
#include "platform/tables/options.h"

namespace plat::tables {
class Table;
}

namespace plat::core {

/// Runs `exists` over a fresh opening of `table`'s file under its file lock
/// and, when it answers false, appends `row` there.  True when the row now
/// exists (found or appended); false when the wait gave up (nothing
/// written).  `table` sees the row at its next read.
bool appendOnce(tables::Table& table, const std::function<bool(tables::Table&)>& exists,
                std::span<const tables::Assignment> row, const LockWait& wait = lockWait());

}  // namespace plat::core
