#pragma once
// The end of a transaction: commit() journals, writes, syncs and retires the
// changes of its tables; rollBack() drops them.  Both release every lock the
// transaction holds and leave it empty.

#include <vector>

#include "platform/tables/storage/transaction.h"

namespace plat::tables {

struct TransactionState {
    std::vector<Participant*> members;  // enlisted tables, in enlistment order
    bool aborted = false;               // failed: no more writes, no commit
    uint64_t id = 0;                    // set when a journal is first written
    Participant* leader = nullptr;      // the first table that spilled, if any
    /// Whatever still names this transaction forgets it.
    ~TransactionState();
};

namespace commit {

/// Throws TableError (naming the file) when a write or sync fails, and
/// ConflictError when a table's readers cannot be locked out; either way the
/// transaction is rolled back and the files hold the old state.
void commit(TransactionState& tx);
/// Drops everything and marks the transaction failed; again, it does nothing.
void rollBack(TransactionState& tx);
/// Journals a table's overlay and writes it to the files before the commit,
/// when it grew past its budget; from then on readers are kept out of the
/// table to the transaction's end.  Throws TableError or ConflictError.
void spill(TransactionState& tx, Participant& table);
/// Lets go of one table's write lock and bookkeeping.
void release(Participant& table);

}  // namespace commit
}  // namespace plat::tables
