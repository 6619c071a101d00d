#pragma once
// Transactions over the tables, and the read guard of one operation.
//
// A table is a group of files (.dbf, and its .cdx and .fpt when present), each
// behind a Pager, with one lock file: the .dbf's File (offsets in
// lock_map.h).  The table code implements Participant; this layer locks,
// journals, commits, rolls back and recovers.
//
// Locks and the order of tables:
// - A read operation holds ReadGuard: kRead shared for its duration.
// - The first write of a table in a transaction (Transaction::enlist) takes
//   kWrite exclusive and keeps it to the transaction's end: one writer per
//   table.  Enlist a table before its ReadGuard in a write operation; inside
//   the transaction the table needs no read lock.
// - A commit takes kRead exclusive on every written table, in the order of
//   orderKey(), writes, and releases.
// - A lock is waited for (StorageSettings::lockWait, then ConflictError
//   "Таблица <name> занята другим пользователем") only when every table this
//   thread already holds comes before it in that order; otherwise it is tried
//   once, and a failure is a ConflictError at once.  So no two threads or
//   processes ever wait on each other in a circle.
//
// Commit: a journal of the old page images for each table (<table>.tjn beside
// the .dbf, kept between commits), synced; each table's change mark (the first
// kChangeMarkBytes of its first file) written and synced; the pages written
// and the data files synced; then the leader's journal (the first table's,
// which lists the others) is retired and synced: that is the commit point.
// Whoever next touches a table whose journal is live (the first write; a
// ReadGuard that finds the mark moved) rolls the whole transaction back first,
// under all its tables' locks.  A rollback restores the mark last.
//
// A failed write or sync (a full disk) fails the commit: the old state is put
// back, the transaction is rolled back and a TableError names the file.
//
// Transaction is a guard: the thread's current transaction; an inner guard
// joins the outer one; a guard that is not committed rolls everything back.
// So every write operation of the table code runs as
//     Transaction tx; tx.enlist(table); ...write...; tx.commit();
// which commits at once outside a transaction and joins the running one
// inside.  Every Participant must outlive the transactions it joins.  One
// thread uses a participant at a time.
//
// Memory: a pager's overlay stays within its budget (pager.h).  Past it, the
// transaction journals the overlay's old images and writes its pages to the
// file early; from then on that table's readers wait for the transaction's end
// (the first table to do so becomes the leader; any later one is named in the
// leader's journal before its pages change).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/file.h"

namespace plat::tables {

class Pager;
struct TableSlotState;
struct TransactionState;

/// The storage layer's own bookkeeping for one opening of a table.  The
/// participant holds it; only this layer looks inside.
class TableSlot {
public:
    TableSlot();
    ~TableSlot();
    TableSlot(const TableSlot&) = delete;
    TableSlot& operator=(const TableSlot&) = delete;
    TableSlotState& state() { return *state_; }

private:
    std::unique_ptr<TableSlotState> state_;
};

/// One opening of a table, as the transaction sees it.
class Participant {
public:
    virtual ~Participant();

    /// Name of the table for messages ("plat_por").
    virtual std::string tableName() const = 0;
    /// The file system the files were opened through.
    virtual os::Vfs& vfs() = 0;
    /// The table's files, the .dbf first (its File carries the locks).  The
    /// pointers stay valid while the table is open.
    virtual const std::vector<Pager*>& pagers() = 0;

    /// Called at commit, before anything is written: put the new change
    /// counter (and whatever else a commit stamps) into the overlay.
    virtual void prepareCommit() = 0;
    /// The transaction's writes are now the committed state.
    virtual void committed() = 0;
    /// The transaction's writes are gone: drop what was derived from them.
    virtual void rolledBack() = 0;
    /// Called whenever this layer has just taken the table's read lock for an
    /// operation or its write lock for a transaction: re-read the bytes that
    /// tell a change (the change counter; Pager::readUncached) and answer
    /// whether they moved since the caches were filled.  They must lie within
    /// the first kChangeMarkBytes of the first file: every commit writes and
    /// syncs those bytes before anything else of the table, and a rollback
    /// puts them back last, so that a table whose mark stands holds what the
    /// caches hold.  The first call after opening always answers true (the
    /// pagers may have been made before a half-written state was rolled back).
    virtual bool changed() = 0;
    /// Called after changed() answered true, under the same lock, once no cut
    /// commit is left to roll back: drop the caches of every pager and what
    /// was derived from them, and take in the state that changed() read.
    virtual void refresh() = 0;

    /// The order in which tables are locked: the same for every process and
    /// workstation (the .dbf's name in upper case, then its path).
    const std::string& orderKey();
    TableSlot& slot() { return slot_; }

private:
    TableSlot slot_;
};

/// The leading bytes of a table's first file that tell readers whether it
/// changed (Participant::changed).
constexpr size_t kChangeMarkBytes = 32;

/// The journal that belongs to a table; erase it with the table.
std::string journalPath(const std::string& dbfPath);

struct StorageSettings {
    /// How long a lock that may be waited for is waited for.
    std::chrono::milliseconds lockWait{5000};
};
StorageSettings& storageSettings();

/// Holds a table's read lock for one read operation (nested guards of the
/// same table are free; so is a guard of a table this thread's transaction
/// writes).  When changed() says the table moved, it rolls back a
/// half-written state first, then calls refresh(); while the mark stands, a
/// cut commit cannot have touched the files, so the journal is not looked at.
class ReadGuard {
public:
    explicit ReadGuard(Participant& table);
    ~ReadGuard();
    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;

private:
    Participant& table_;
    bool counted_ = false;  // false for the writer's own view, which holds nothing
};

class Transaction {
public:
    /// Starts a transaction, or joins the one this thread is running.
    Transaction();
    /// Rolls back unless committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Joins a table before its first write in this transaction: takes its
    /// write lock, rolls back a half-written state (whatever the mark says)
    /// and calls refresh() when changed().  Throws ConflictError when the
    /// table is held by another.
    void enlist(Participant& table);
    /// The outermost guard commits; an inner one only marks itself done.
    /// Throws TableError naming the file when the commit fails (then nothing
    /// of the transaction is kept).
    void commit();
    /// Rolls the whole transaction back at once; the outer guards' commit
    /// then throws.
    void rollback();

    /// True while this thread runs a transaction.
    static bool active();

private:
    std::shared_ptr<TransactionState> state_;
    bool outermost_ = false;
    bool done_ = false;
};

}  // namespace plat::tables
