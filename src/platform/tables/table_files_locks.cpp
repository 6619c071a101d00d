// The record and file locks of one session on a table.
//
// A record lock is record(n) exclusive together with kFile shared; the file
// lock is kFile exclusive.  So a file lock and another session's record
// locks exclude each other, and a record lock holds against every other
// session's lock of the same record.

#include "platform/tables/errors.h"
#include "platform/tables/storage/lock_map.h"
#include "platform/tables/table_files.h"

namespace plat::tables {

using os::LockKind;

void TableFiles::takeFileLockShare() {
    if (!fileShare_ && !fileLocked_)
        fileShare_ = lockFile().lock(lock_map::kFile, 1, LockKind::Shared, false);
}

void TableFiles::releaseFileLockShare() {
    if (fileShare_ && records_.empty()) {
        lockFile().unlock(lock_map::kFile, 1);
        fileShare_ = false;
    }
}

bool TableFiles::lockRecord(uint32_t recno, bool multiple) {
    if (records_.count(recno)) return true;
    if (!multiple)
        while (!records_.empty()) unlockRecord(*records_.begin());
    takeFileLockShare();
    if (!fileShare_ && !fileLocked_) return false;
    if (!lockFile().lock(lock_map::record(recno), 1, LockKind::Exclusive, false)) {
        releaseFileLockShare();
        return false;
    }
    records_.insert(recno);
    return true;
}

bool TableFiles::lockWholeFile() {
    if (fileLocked_) return true;
    if (!lockFile().lock(lock_map::kFile, 1, LockKind::Exclusive, false)) return false;
    fileLocked_ = true;
    fileShare_ = false;
    return true;
}

bool TableFiles::canLockRecord(uint32_t recno) {
    if (fileLocked_ || records_.count(recno)) return true;
    return lockFile().canLock(lock_map::record(recno), 1, LockKind::Exclusive) &&
           lockFile().canLock(lock_map::kFile, 1, LockKind::Shared);
}

bool TableFiles::canLockWholeFile() {
    return fileLocked_ || lockFile().canLock(lock_map::kFile, 1, LockKind::Exclusive);
}

bool TableFiles::holdsRecord(uint32_t recno) const {
    return fileLocked_ || records_.count(recno);
}

void TableFiles::unlockRecord(uint32_t recno) {
    if (!records_.erase(recno)) return;
    lockFile().unlock(lock_map::record(recno), 1);
    releaseFileLockShare();
}

void TableFiles::unlockAll() {
    for (uint32_t r : records_) lockFile().unlock(lock_map::record(r), 1);
    records_.clear();
    if (fileLocked_ || fileShare_) lockFile().unlock(lock_map::kFile, 1);
    fileLocked_ = fileShare_ = false;
}

bool TableFiles::writeBlocked(uint32_t recno) {
    if (fileLocked_ || config_.exclusive) return false;
    if (!lockFile().canLock(lock_map::kFile, 1, LockKind::Shared)) return true;
    return recno && !records_.count(recno) &&
           !lockFile().canLock(lock_map::record(recno), 1, LockKind::Exclusive);
}

void TableFiles::setExclusive(bool exclusive) {
    if (config_.temporary || exclusive == config_.exclusive) return;
    if (exclusive && config_.readOnly)
        throw TableError(config_.path, "Файл " + config_.path + " открыт только для чтения");
    // A failed change leaves the lock as it was.
    if (!lockFile().lock(lock_map::kUse, 1, exclusive ? LockKind::Exclusive : LockKind::Shared,
                         false))
        throw ConflictError(config_.path, "Файл " + config_.path + " используется",
                            ConflictError::Reason::SoleUseNeeded);
    config_.exclusive = exclusive;
}

}  // namespace plat::tables
