#pragma once
// The locks of the tables as one thread holds them, and the rule that keeps
// their waits free of cycles: a lock is waited for only when every lock of
// the same class that this thread holds belongs to a table earlier in the
// order; otherwise it is tried once.  The classes are kWrite (held by
// transactions) and kRead (held by read guards, commits and recoveries); a
// thread that holds read guards never waits for kWrite.

#include <memory>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables {

struct TableSlotState {
    std::string orderKey;                // filled on first use
    std::unique_ptr<os::File> journal;   // opened once it exists
    int readDepth = 0;                   // nested read guards of this opening
    bool readLocked = false;             // the guards hold kRead shared
    TransactionState* writer = nullptr;  // the transaction that enlisted it
    // A transaction whose pages went to the file before its commit:
    bool spilled = false;     // its journal is live and readers are out
    bool spilling = false;    // an early write runs (its own writes spill nothing)
    uint64_t journalEnd = 0;  // where its next records go
};

namespace locks {

/// The order key of a table by its .dbf path.
std::string orderKeyOf(const std::string& dbfPath);

/// Keys of the kRead and kWrite locks this thread holds.
std::vector<std::string>& heldReads();
std::vector<std::string>& heldWrites();
void forget(std::vector<std::string>& held, const std::string& key);

/// True when every key in `held` comes before `key`.
bool allBefore(const std::vector<std::string>& held, const std::string& key);

/// Takes [offset] of `file`, waiting up to the configured time when
/// `mayWait`; false when it could not be had.
bool take(os::File& file, uint64_t offset, os::LockKind kind, bool mayWait);

/// A failed write or sync as the user sees it: a TableError naming the file.
[[noreturn]] void throwWriteError(const os::IoError& error);

/// The message of a table held by someone else.
[[noreturn]] void throwBusy(const std::string& file, const std::string& table);

}  // namespace locks
}  // namespace plat::tables
