/*
 * Collects the record locks of one operation and releases them in the destructor.
 */
#include "core/services/record_locks.h"

#include "platform/tables/table.h"

namespace plat::core {

RecordLocks::~RecordLocks() {
    for (auto [table, recno] : taken_) table->unlockRecord(recno);
}

bool RecordLocks::take(tables::Table& table, uint32_t recno) {
    // Not noted in taken_, so the destructor leaves it held.
    if (table.isRecordLocked(recno)) return true;
    if (!table.lockRecord(recno)) return false;
    taken_.emplace_back(&table, recno);
    return true;
}

}  // namespace plat::core
