/*
 * Moves or clears the default mark of a group through an independent cursor, so the caller's table
 * moves only at the end. The row is found first, then the named lock is taken, the marks are read,
 * the rows to change are locked, and one transaction writes them. Early returns all come before
 * the first write.
 */
#include "core/services/default_mark.h"

#include <memory>
#include <vector>

#include "core/services/data_utilities.h"
#include "core/services/named_locks.h"
#include "core/services/record_locks.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

/// Gives the lock records back whatever way the switch ends.
struct LockRelease {
    tables::DataSession& session;
    bool held = false;
    ~LockRelease() {
        if (held) unlock_db(session);
    }
};

}  // namespace

DefaultMark markDefault(const DefaultMarkRequest& request) {
    tables::Table& table = *request.table;
    tables::DataSession& session = table.session();
    std::unique_ptr<tables::Table> walk = session.independentCursor(table);
    auto marked = [&] {
        const values::Value& flag = walk->value(request.flagField);
        return flag.isLogical() && flag.logical();
    };
    // A range or filter could hide the chosen row or another marked row of the group.
    walk->clearRange();
    walk->setFilter("");
    if (!walk->seek(request.id, "id")) return DefaultMark::NoRow;
    const uint32_t chosen = walk->recno();
    const values::Value group = walk->value(request.groupField);
    if (request.group && group != *request.group) return DefaultMark::NoRow;

    LockRelease lock{session};
    if (!request.lockNumbers.empty()) {
        if (!LOCK_DB(session, request.lockNumbers)) return DefaultMark::Locked;
        // Set only after LOCK_DB succeeded, so a refused lock is not given back by the destructor.
        lock.held = true;
    }

    walk->go(chosen);
    const bool wasDefault = marked();
    const bool clearing = wasDefault && request.toggles;
    // The record numbers are collected before anything is written, so every row lock is held
    // before the first change; one refusal leaves the marks as they were.
    std::vector<uint32_t> others;
    walk->setOrder(request.groupField);
    for (bool found = walk->seek(group);
         found && !walk->eof() && walk->value(request.groupField) == group; walk->skip())
        if (walk->recno() != chosen && marked()) others.push_back(walk->recno());

    RecordLocks rows;
    // A row that is already the sole default and does not toggle skips the locks and the
    // transaction, and still answers Made.
    if (clearing || !wasDefault || !others.empty()) {
        if (clearing || !wasDefault)
            if (!rows.take(table, chosen)) return DefaultMark::Held;
        if (!clearing)
            for (uint32_t recno : others)
                if (!rows.take(table, recno)) return DefaultMark::Held;
        tables::Transaction tx;
        if (!clearing)
            for (uint32_t recno : others) {
                walk->go(recno);
                walk->replace(request.flagField, values::Value(false));
            }
        walk->go(chosen);
        if (clearing || !wasDefault) walk->replace(request.flagField, values::Value(!clearing));
        tx.commit();
    }
    walk.reset();

    Data_Flush(session);
    table.go(chosen);
    return clearing ? DefaultMark::Cleared : DefaultMark::Made;
}

}  // namespace plat::core
