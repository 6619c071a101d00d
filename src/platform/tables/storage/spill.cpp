#include "platform/tables/errors.h"
#include "platform/tables/storage/commit.h"
#include "platform/tables/storage/commit_steps.h"
#include "platform/tables/storage/pager.h"
#include "platform/tables/storage/recovery.h"
#include "platform/tables/storage/table_locks.h"

namespace plat::tables::commit {

void spill(TransactionState& tx, Participant& t) {
    TableSlotState& slot = t.slot().state();
    if (slot.spilling) return;  // the change mark's own write, below
    slot.spilling = true;
    struct Done {
        bool& spilling;
        ~Done() { spilling = false; }
    } done{slot.spilling};
    bool first = !slot.spilled;
    try {
        if (first) {
            if (!lockOutReaders(t, slot.orderKey))
                locks::throwBusy(t.pagers().at(0)->name(), t.tableName());
            slot.spilled = true;
            if (!tx.id) tx.id = journal::newId();
            if (tx.leader) {
                // The leader must name this table before its pages change.
                TableSlotState& lead = tx.leader->slot().state();
                os::File* leaderJournal = recovery::journalFile(*tx.leader, false);
                std::string folder = journal::folderOf(journalOf(*tx.leader));
                auto list =
                    journal::encodeRecords(tx.id, {}, {journal::relativeTo(folder, journalOf(t))});
                leaderJournal->write(lead.journalEnd, list);
                lead.journalEnd += list.size();
                leaderJournal->sync();
            }
            auto head = journal::encodeHeader(headerFor(t, tx.id, tx.leader));
            recovery::journalFile(t, true)->write(0, head);
            slot.journalEnd = head.size();
            if (!tx.leader) tx.leader = &t;
            t.prepareCommit();  // the change mark, journalled with the rest
        }
        os::File* file = recovery::journalFile(t, true);
        auto records = journal::encodeRecords(tx.id, imagesOf(t, true));
        file->write(slot.journalEnd, records);
        slot.journalEnd += records.size();
        file->sync();
        if (first) {  // the mark before any page, as a commit writes it
            t.pagers().at(0)->writeAhead(kChangeMarkBytes);
            t.pagers().at(0)->file().sync();
        }
        for (Pager* p : t.pagers()) p->spillOverlay();
    } catch (const os::IoError& e) {
        tx.aborted = true;  // the guard rolls it back; nothing may commit it now
        locks::throwWriteError(e);
    } catch (...) {
        tx.aborted = true;
        throw;
    }
}

}  // namespace plat::tables::commit
