/*
 * Builds what a table's journal holds, moves its read lock between shared, exclusive and free, and
 * puts files back from journals. The position of a pager in t.pagers() ties the steps together:
 * headerFor() lists the files in that order, imagesOf() stores it as the file index, and
 * undoFromJournals() hands the files to recovery in the same order.
 */
#include "platform/tables/storage/commit_steps.h"

#include <algorithm>

#include "platform/tables/storage/lock_map.h"
#include "platform/tables/storage/pager.h"
#include "platform/tables/storage/recovery.h"
#include "platform/tables/storage/table_locks.h"

namespace plat::tables::commit {

std::string journalOf(Participant& t) {
    return journalPath(t.pagers().at(0)->name());
}

journal::Header headerFor(Participant& t, uint64_t id, Participant* leader) {
    journal::Header h;
    h.id = id;
    std::string folder = journal::folderOf(journalOf(t));
    for (Pager* p : t.pagers())
        h.files.push_back({journal::relativeTo(folder, p->name()), p->committedSize()});
    if (leader && leader != &t) {
        h.role = journal::Role::Follower;
        h.leader = journal::relativeTo(folder, journalOf(*leader));
    }
    return h;
}

std::vector<journal::Record> imagesOf(Participant& t, bool mark) {
    std::vector<journal::Record> records;
    auto pagers = t.pagers();
    for (size_t i = 0; i < pagers.size(); ++i) {
        Pager& p = *pagers[i];
        auto pages = p.pagesToJournal();
        for (uint64_t page : pages) {
            auto bytes = p.committedPage(page);
            // The last page may be partial: with a committed size of two pages and 100 bytes, page
            // 2 gives 100 bytes. The page must start below the committed size, since the unsigned
            // subtraction would wrap.
            bytes.resize(std::min<uint64_t>(kPageSize, p.committedSize() - page * kPageSize));
            records.push_back({static_cast<uint32_t>(i), page, std::move(bytes)});
        }
        if (mark) p.markJournaled(pages);
    }
    return records;
}

bool lockOutReaders(Participant& t, const std::string& key) {
    auto held = locks::heldReads();
    locks::forget(held, key);  // our own guard only turns exclusive
    if (!locks::take(t.pagers().at(0)->file(), lock_map::kRead, os::LockKind::Exclusive,
                     locks::allBefore(held, key)))
        return false;
    // Listed only once the lock is had, so a refusal leaves heldReads() as it was; letReadersIn()
    // takes the key out.
    locks::heldReads().push_back(key);
    return true;
}

void letReadersIn(Participant& t, const std::string& key) {
    os::File& lock = t.pagers().at(0)->file();
    // A guard still reads the table, so the lock steps down to shared instead of going.
    if (t.slot().state().readLocked)
        lock.lock(lock_map::kRead, 1, os::LockKind::Shared, false);
    else
        lock.unlock(lock_map::kRead, 1);
    locks::forget(locks::heldReads(), key);
}

bool undoFromJournals(const std::vector<Participant*>& tables, Participant* leader) {
    try {
        std::vector<os::File*> live;
        for (Participant* t : tables) {
            os::File* file = recovery::journalFile(*t, false);
            auto header = file ? journal::readHeader(*file) : std::nullopt;
            if (!header) continue;
            std::vector<os::File*> files;
            for (Pager* p : t->pagers()) files.push_back(&p->file());
            recovery::undo(files, *header, journal::readRecords(*file, *header).pages);
            if (t != leader) live.push_back(file);
        }
        // Reached only when every table is undone. The leader's journal goes last because it
        // settles the followers': were it retired first, a cut would make followers that are still
        // live pass for committed.
        for (os::File* file : live) journal::retire(*file);
        if (os::File* file = leader ? recovery::journalFile(*leader, false) : nullptr)
            journal::retire(*file);
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

}  // namespace plat::tables::commit
