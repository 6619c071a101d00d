#pragma once
// RecordLocks: the record locks of the rows that one operation writes, each
// tried once, and given back when the operation ends, however it ends.  A
// lock that the data session held before stays held.  A row that another
// data session holds (an edit form of this copy or of another workstation)
// is refused, so the operation can say so and change nothing.  The rows may
// lie in several tables; each table outlives the locks.

#include <cstdint>
#include <utility>
#include <vector>

namespace plat::tables {
class Table;
}

namespace plat::core {

class RecordLocks {
public:
    RecordLocks() = default;
    ~RecordLocks();
    RecordLocks(const RecordLocks&) = delete;
    RecordLocks& operator=(const RecordLocks&) = delete;

    /// True when the session holds the record's lock now.
    bool take(tables::Table& table, uint32_t recno);

private:
    std::vector<std::pair<tables::Table*, uint32_t>> taken_;
};

}  // namespace plat::core
