/*
 * Closes table openings and later opens them again from a saved description. close() records an
 * opening's state and adds it to `closed_`; restore() empties that list and reopens each entry,
 * and the destructor does the same for whatever is left. References to a table that was set aside
 * are not valid afterwards, so callers must look it up again.
 */
#include "core/upkeep/set_aside.h"

#include <exception>

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core {

SetAside::~SetAside() {
    for (const Opening& opening : closed_) {
        try {
            reopen(opening);
        } catch (...) {
            // Unwinding or not, the program goes on without this opening;
            // whoever uses the table next reports what keeps it closed.
        }
    }
}

void SetAside::close(tables::Table& table) {
    // Everything is read before the close, after which `table` may not be touched. The entry is
    // stored only once the close has worked, so a failed close leaves nothing to reopen.
    Opening o{.session = &table.session(),
              .path = table.path(),
              .alias = table.alias(),
              .order = table.order(),
              .readOnly = table.isReadOnly(),
              .exclusive = table.isExclusive(),
              .recno = table.eof() ? 0 : table.recno(),
              .lockedRecords = table.lockedRecords(),
              .fileLocked = table.isFileLocked()};
    o.session->close(table);
    closed_.push_back(std::move(o));
}

void SetAside::closeShared(tables::DataSession& session) {
    // Collected first, because closing changes the session's list of tables.
    std::vector<tables::Table*> shared;
    for (tables::Table* t : session.tables())
        if (!t->isTemporary() && !t->isExclusive()) shared.push_back(t);
    for (tables::Table* t : shared) close(*t);
}

void SetAside::restore() {
    std::exception_ptr first;
    // Emptied before the first attempt, so the destructor does not retry an opening that failed
    // here.
    std::vector<Opening> pending = std::move(closed_);
    closed_.clear();
    for (const Opening& opening : pending) {
        try {
            reopen(opening);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void SetAside::reopen(const Opening& o) {
    tables::DataSession& s = *o.session;
    // An alias already in use counts as restored; its order, record and locks are left alone.
    if (s.find(o.alias)) return;
    bool again = false;
    // When two openings of one file were set aside, the second finds the first already open and
    // needs `again`.
    for (tables::Table* t : s.tables()) again = again || t->path() == o.path;
    tables::Table& t = s.open(
        o.path,
        {.alias = o.alias, .readOnly = o.readOnly, .exclusive = o.exclusive, .again = again});
    // A rebuilt table comes back without tags, so the old order may no longer exist.
    if (!o.order.empty() && t.tag(o.order)) t.setOrder(o.order);
    if (o.recno) t.go(o.recno);
    for (uint32_t r : o.lockedRecords) t.lockRecord(r);
    if (o.fileLocked) t.lockFile();
}

}  // namespace plat::core
