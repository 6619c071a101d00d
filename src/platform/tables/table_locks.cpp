// The lock calls of a Table: tried once, answered true or false.

#include "platform/tables/data_session.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

namespace {

// Passes the lock calls of a Table on to its TableFiles, which keep the locks. Calls that try for
// one record go through checkRecord first: it reads the record count under a CallGuard and throws
// for 0 or a number past the last. The other calls go straight through with no range check.
void checkRecord(CursorState& s, uint32_t recno) {
    CallGuard g(s);
    if (recno < 1 || recno > s.files->recordCount())
        throw std::out_of_range("Нет записи " + std::to_string(recno) + " в таблице " + s.alias);
}

}  // namespace

bool Table::lockRecord() {
    // At the end recno is one past the last record, so there is nothing to lock.
    if (impl_->eof) return false;
    return lockRecord(impl_->recno);
}

bool Table::lockRecord(uint32_t recno) {
    checkRecord(*impl_, recno);
    return impl_->files->lockRecord(recno, impl_->settings().multipleLocks);
}

bool Table::lockFile() {
    return impl_->files->lockWholeFile();
}

bool Table::canLockRecord(uint32_t recno) {
    checkRecord(*impl_, recno);
    return impl_->files->canLockRecord(recno);
}

bool Table::canLockFile() {
    return impl_->files->canLockWholeFile();
}
bool Table::isRecordLocked(uint32_t recno) const {
    return impl_->files->holdsRecord(recno);
}
bool Table::isFileLocked() const {
    return impl_->files->holdsFile();
}

std::vector<uint32_t> Table::lockedRecords() const {
    // A copy, so the caller may unlock records while looping over the list.
    const auto& held = impl_->files->heldRecords();
    return {held.begin(), held.end()};
}

void Table::unlockRecord(uint32_t recno) {
    impl_->files->unlockRecord(recno);
}
void Table::unlockAll() {
    impl_->files->unlockAll();
}

}  // namespace plat::tables
