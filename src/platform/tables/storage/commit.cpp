#include "platform/tables/storage/commit.h"
#include "platform/tables/storage/commit_steps.h"

#include <algorithm>
#include <exception>

#include "platform/tables/errors.h"
#include "platform/tables/storage/journal.h"
#include "platform/tables/storage/lock_map.h"
#include "platform/tables/storage/pager.h"
#include "platform/tables/storage/recovery.h"
#include "platform/tables/storage/table_locks.h"

namespace plat::tables {

TransactionState::~TransactionState() {
    for (Participant* p : members) {
        TableSlotState& slot = p->slot().state();
        if (slot.writer == this) slot.writer = nullptr;
    }
}

namespace commit {

namespace {

/// One written table during its commit.
struct Written {
    Participant* table;
    std::vector<Pager*> pagers;
    std::string key;
    bool spilled = false;
    os::File* journal = nullptr;
    std::vector<std::byte> head;  // the journal's live header, to put back
    bool locked = false;
};

void admitReaders(Written& w) {
    letReadersIn(*w.table, w.key);
    w.locked = false;
}

void finish(TransactionState& tx, bool committed) {
    for (Participant* p : tx.members) {
        for (Pager* pager : p->pagers()) {
            if (committed) {
                pager->adoptOverlay();
            } else {
                try {
                    pager->discardOverlay();
                } catch (...) {
                    // Only memory is dropped here; the locks must go regardless.
                }
            }
        }
    }
    std::vector<Participant*> members;
    members.swap(tx.members);
    for (Participant* p : members) {
        TableSlotState& slot = p->slot().state();
        if (slot.spilled) {
            letReadersIn(*p, slot.orderKey);
            slot.spilled = false;
        }
        release(*p);
    }
    tx.leader = nullptr;
    for (Participant* p : members) {
        if (committed)
            p->committed();
        else
            p->rolledBack();
    }
}

}  // namespace

void release(Participant& table) {
    TableSlotState& slot = table.slot().state();
    for (Pager* pager : table.pagers()) {
        pager->setWritable(false);
        pager->setSpillHook(nullptr);
    }
    table.pagers().at(0)->file().unlock(lock_map::kWrite, 1);
    locks::forget(locks::heldWrites(), slot.orderKey);
    slot.writer = nullptr;
}

void rollBack(TransactionState& tx) {
    tx.aborted = true;
    std::vector<Participant*> spilled;
    for (Participant* p : tx.members)
        if (p->slot().state().spilled) spilled.push_back(p);
    if (!spilled.empty()) undoFromJournals(spilled, tx.leader);
    finish(tx, false);
}

void commit(TransactionState& tx) {
    std::vector<Written> written;
    for (Participant* p : tx.members) {
        auto pagers = p->pagers();
        if (std::none_of(pagers.begin(), pagers.end(), [](Pager* x) { return x->dirty(); }))
            continue;
        p->prepareCommit();
        bool spilled = p->slot().state().spilled;
        written.push_back({p, p->pagers(), p->orderKey(), spilled});
        written.back().locked = spilled;
    }
    std::sort(written.begin(), written.end(),
              [](const Written& a, const Written& b) { return a.key < b.key; });
    if (written.empty()) return finish(tx, true);
    Participant* leader = tx.leader ? tx.leader : written.front().table;
    auto lead = std::find_if(written.begin(), written.end(),
                             [&](const Written& w) { return w.table == leader; });
    // Anything else thrown ends the process (a simulated cut): its locks die
    // with it, but this thread must not go on counting them as held, or its
    // later locks would only be tried.
    struct ForgetOnCut {
        std::vector<Written>& written;
        int uncaught = std::uncaught_exceptions();
        ~ForgetOnCut() {
            if (std::uncaught_exceptions() == uncaught) return;
            for (Written& w : written)
                if (w.locked && !w.spilled) locks::forget(locks::heldReads(), w.key);
        }
    } forgetOnCut{written};
    bool dataTouched = false, leaderRetired = false;
    try {
        for (Written& w : written) {  // readers out, in order
            if (w.locked) continue;
            if (!lockOutReaders(*w.table, w.key))
                locks::throwBusy(w.pagers[0]->name(), w.table->tableName());
            w.locked = true;
        }
        if (!tx.id) tx.id = journal::newId();
        std::string leaderFolder = journal::folderOf(journalOf(*leader));
        for (Written& w : written) {
            std::vector<std::string> members;
            if (&w == &*lead)
                for (const Written& o : written)
                    if (&o != &w)
                        members.push_back(journal::relativeTo(leaderFolder, journalOf(*o.table)));
            auto records = journal::encodeRecords(tx.id, imagesOf(*w.table, false), members);
            w.journal = recovery::journalFile(*w.table, true);
            TableSlotState& slot = w.table->slot().state();
            if (w.spilled) {  // its header is written and stays
                w.journal->write(slot.journalEnd, records);
                continue;
            }
            auto bytes = journal::encodeHeader(headerFor(*w.table, tx.id, leader));
            w.head.assign(bytes.begin(), bytes.begin() + journal::kFixedHeader);
            bytes.insert(bytes.end(), records.begin(), records.end());
            w.journal->write(0, bytes);
        }
        for (Written& w : written) w.journal->sync();
        dataTouched = true;
        // The change marks first, and durably: a reader whose mark stands
        // trusts its cache without a look at the journal.  A spilled table's
        // mark went out with its first early pages.
        for (Written& w : written)
            if (!w.spilled) w.pagers[0]->writeAhead(kChangeMarkBytes);
        for (Written& w : written)
            if (!w.spilled) w.pagers[0]->file().sync();
        for (Written& w : written)
            for (Pager* p : w.pagers)
                if (p->dirty()) p->writeOverlay();
        for (Written& w : written)
            for (Pager* p : w.pagers)
                if (p->dirty()) p->file().sync();
        if (lead->head.empty()) {  // a spilled leader: keep its header to put back
            lead->head.resize(journal::kFixedHeader);
            lead->journal->read(0, lead->head);
        }
        journal::retire(*lead->journal);  // the commit point
        leaderRetired = true;
        lead->journal->sync();
    } catch (const os::IoError& e) {
        try {
            if (leaderRetired) lead->journal->write(0, lead->head);  // live again first
            std::vector<Participant*> touched;
            for (Written& w : written) {
                if (w.spilled || (dataTouched && w.journal))
                    touched.push_back(w.table);
                else if (w.journal)
                    journal::retire(*w.journal);  // its data is untouched
            }
            if (!touched.empty()) undoFromJournals(touched, leader);
        } catch (const os::IoError&) {
            // The journals stay live: the next one to touch the tables undoes it.
        }
        for (Written& w : written)
            if (w.locked && !w.spilled) admitReaders(w);
        rollBack(tx);
        locks::throwWriteError(e);
    } catch (const ConflictError&) {
        for (Written& w : written)
            if (w.locked && !w.spilled) admitReaders(w);
        rollBack(tx);
        throw;
    }
    // Committed.  The followers' journals are settled by the leader's already;
    // retiring them only spares the next reader a look at the leader.
    for (Written& w : written) {
        if (&w == &*lead) continue;
        try {
            journal::retire(*w.journal);
        } catch (const os::IoError&) {
        }
    }
    for (Written& w : written)
        if (!w.spilled) admitReaders(w);
    finish(tx, true);
}

}  // namespace commit
}  // namespace plat::tables
