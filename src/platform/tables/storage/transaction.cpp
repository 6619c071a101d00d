/*
 * Runs a thread's transaction and the read locks of its operations over the tables. The outermost
 * Transaction puts a shared state into a thread-local pointer and inner guards join it; enlist
 * takes a table's write lock, refreshes stale caches and adds the table to the state's members,
 * which commit or rollback then hands to the commit layer. ReadGuard consults the same
 * thread-local state, so a table that the transaction already writes is read without a read lock.
 * Both paths look for a cut commit through lockForReading, and enlist must come before a table's
 * first write.
 */
#include "platform/tables/storage/transaction.h"

#include <algorithm>

#include "platform/tables/errors.h"
#include "platform/tables/storage/commit.h"
#include "platform/tables/storage/lock_map.h"
#include "platform/tables/storage/pager.h"
#include "platform/tables/storage/recovery.h"
#include "platform/tables/storage/table_locks.h"

namespace plat::tables {

namespace {

std::shared_ptr<TransactionState>& current() {
    static thread_local std::shared_ptr<TransactionState> tx;
    return tx;
}

/// Takes kRead shared for an operation and answers whether the table changed
/// (Participant::changed).  A cut commit is rolled back first: it is looked
/// for when the change mark moved, and with `always` also while it stands.
bool lockForReading(Participant& table, bool mayWait, bool always) {
    os::File& lock = table.pagers().at(0)->file();
    const std::string& key = table.slot().state().orderKey;
    // Each pass takes the lock and asks again, because the lock is given up during a recovery and
    // the table may change meanwhile. A normal return leaves kRead held, and the caller records
    // the key; when an exception leaves, this call holds nothing.
    for (;;) {
        if (!locks::take(lock, lock_map::kRead, os::LockKind::Shared, mayWait))
            locks::throwBusy(lock.path(), table.tableName());
        try {
            bool moved = table.changed();
            if (!(moved || always) || !recovery::isHot(table)) return moved;
        } catch (...) {
            lock.unlock(lock_map::kRead, 1);
            throw;
        }
        lock.unlock(lock_map::kRead, 1);
        locks::forget(locks::heldReads(), key);
        try {
            recovery::recover(table.vfs(), journalPath(lock.path()));
        } catch (const os::IoError& e) {
            locks::throwWriteError(e);
        }
        // The files may have changed size under pagers that just opened.
        for (Pager* p : table.pagers()) p->dropCache();
    }
}

}  // namespace

TableSlot::TableSlot() : state_(std::make_unique<TableSlotState>()) {}
TableSlot::~TableSlot() = default;

// The derived object is already destroyed here, so the pure virtual calls such as pagers() and
// tableName() are out of reach and only the slot's bookkeeping can be used.
Participant::~Participant() {
    TableSlotState& slot = slot_.state();
    if (slot.writer) {
        // Closed inside its transaction: the transaction cannot commit it.
        auto& members = slot.writer->members;
        // Later steps of the transaction walk the members, so a pointer left here would dangle.
        members.erase(std::remove(members.begin(), members.end(), this), members.end());
        slot.writer->aborted = true;
        locks::forget(locks::heldWrites(), slot.orderKey);
    }
    if (slot.readDepth > 0 || slot.spilled) locks::forget(locks::heldReads(), slot.orderKey);
}

const std::string& Participant::orderKey() {
    std::string& key = slot_.state().orderKey;
    if (key.empty()) key = locks::orderKeyOf(pagers().at(0)->name());
    return key;
}

// The dot counts as an extension only after the last slash: "/d/plat_por.dbf" gives
// "/d/plat_por.tjn", while "/d.1/plat" gives "/d.1/plat.tjn".
std::string journalPath(const std::string& dbfPath) {
    size_t slash = dbfPath.find_last_of('/');
    size_t dot = dbfPath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return dbfPath + ".tjn";
    return dbfPath.substr(0, dot) + ".tjn";
}

StorageSettings& storageSettings() {
    static StorageSettings settings;
    return settings;
}

ReadGuard::ReadGuard(Participant& table) : table_(table) {
    TableSlotState& slot = table.slot().state();
    if (slot.writer && slot.writer == current().get()) return;  // the writer's own view
    counted_ = true;
    // Only the outermost guard of an opening locks; nested ones just raise the depth.
    if (slot.readDepth++ > 0) return;
    try {
        const std::string& key = table.orderKey();
        bool moved = lockForReading(table, locks::allBefore(locks::heldReads(), key), false);
        slot.readLocked = true;
        locks::heldReads().push_back(key);
        if (moved) table.refresh();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the lock, the key and the
        // depth are put back here. readLocked is still false when lockForReading itself failed,
        // and then there is no lock to release.
        if (slot.readLocked) {
            table.pagers().at(0)->file().unlock(lock_map::kRead, 1);
            locks::forget(locks::heldReads(), slot.orderKey);
            slot.readLocked = false;
        }
        slot.readDepth = 0;
        throw;
    }
}

ReadGuard::~ReadGuard() {
    TableSlotState& slot = table_.slot().state();
    // A guard that was the writer's own view counted nothing and must not lower the depth.
    // Otherwise the lock goes when the depth falls from 1 to 0.
    if (!counted_ || slot.readDepth == 0 || --slot.readDepth > 0) return;
    if (slot.readLocked) {
        // An exception must not leave a destructor; the bookkeeping below is cleared even when the
        // unlock fails.
        try {
            table_.pagers().at(0)->file().unlock(lock_map::kRead, 1);
        } catch (...) {
        }
        locks::forget(locks::heldReads(), slot.orderKey);
        slot.readLocked = false;
    }
}

Transaction::Transaction() {
    if (current()) {
        state_ = current();
    } else {
        state_ = std::make_shared<TransactionState>();
        current() = state_;
        outermost_ = true;
    }
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            commit::rollBack(*state_);
        } catch (...) {
        }
    }
    // After commit() or rollback() the thread may already run a newer transaction, so the pointer
    // is cleared only while it still names this state.
    if (outermost_ && current() == state_) current().reset();
}

bool Transaction::active() {
    return current() != nullptr;
}

void Transaction::enlist(Participant& table) {
    if (state_->aborted) throw TableError(table.tableName(), "Транзакция уже отменена");
    TableSlotState& slot = table.slot().state();
    if (slot.writer == state_.get()) return;
    std::string key = table.orderKey();
    os::File& lock = table.pagers().at(0)->file();
    if (slot.writer) locks::throwBusy(lock.path(), table.tableName());
    // Waiting for kWrite needs no read locks at all on this thread and only earlier tables among
    // its write locks. With B held, enlisting C may wait, but enlisting A gets one try.
    bool mayWait = locks::heldReads().empty() && locks::allBefore(locks::heldWrites(), key);
    if (!locks::take(lock, lock_map::kWrite, os::LockKind::Exclusive, mayWait))
        locks::throwBusy(lock.path(), table.tableName());
    locks::heldWrites().push_back(key);
    try {
        // Undo what a cut commit left, and see the latest committed state.
        bool ownLock = !slot.readLocked, moved = false;
        if (ownLock) {
            // A commit syncs its journal before it writes the change mark, so one cut between the
            // two leaves a live journal under an unmoved mark. Passing true for always finds that
            // case too.
            moved = lockForReading(table, locks::allBefore(locks::heldReads(), key), true);
            locks::heldReads().push_back(key);
        } else {
            moved = table.changed();  // held since its guard looked: it stands
        }
        // Gives kRead back when the block ends, after refresh() or when it throws. A lock that
        // belongs to an outer ReadGuard is left alone.
        struct Unlock {
            bool own;
            os::File& lock;
            const std::string& key;
            ~Unlock() {
                if (!own) return;
                lock.unlock(lock_map::kRead, 1);
                locks::forget(locks::heldReads(), key);
            }
        } unlock{ownLock, lock, slot.orderKey};
        if (moved) table.refresh();
    } catch (...) {
        lock.unlock(lock_map::kWrite, 1);
        locks::forget(locks::heldWrites(), key);
        throw;
    }
    // Set only after locking and refreshing have succeeded; from here on this thread's new
    // ReadGuards of the table take no lock.
    slot.writer = state_.get();
    for (Pager* p : table.pagers()) {
        p->setWritable(true);
        // The hook holds a plain pointer to the state and a reference to the table, so it keeps
        // neither alive.
        p->setSpillHook([tx = state_.get(), &table] { commit::spill(*tx, table); });
    }
    state_->members.push_back(&table);
}

void Transaction::commit() {
    if (done_) return;
    if (state_->aborted) {
        // Marked done before the rollback, so that the destructor does not roll back a second
        // time.
        done_ = true;
        commit::rollBack(*state_);
        if (outermost_) current().reset();
        throw TableError({}, "Транзакция уже отменена");
    }
    done_ = true;
    // An inner guard leaves the members and their locks to the outermost one.
    if (!outermost_) return;
    try {
        commit::commit(*state_);
    } catch (...) {
        // Members still listed after a failed commit are rolled back here; the thread's pointer is
        // then cleared so that its next Transaction starts fresh.
        if (!state_->members.empty()) commit::rollBack(*state_);
        current().reset();
        throw;
    }
    current().reset();
}

void Transaction::rollback() {
    done_ = true;
    commit::rollBack(*state_);
    // Called on an inner guard, this leaves the state current until the outermost guard ends, so
    // active() stays true until then.
    if (outermost_ && current() == state_) current().reset();
}

}  // namespace plat::tables
