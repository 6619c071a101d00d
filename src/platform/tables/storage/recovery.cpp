/*
 * Finds out whether a table's journal is live and, if so, settles its transaction. recover() reads
 * the id and the leader from the journal, gathers the journals that hold the same id, locks their
 * tables and reads the headers again, since they may have changed before the locks were held. Then
 * it either retires a lone follower or runs undo() for each table and retires the journals. Member
 * owns the open files throughout, and Locked releases the locks on every way out.
 */
#include "platform/tables/storage/recovery.h"

#include <algorithm>

#include "platform/tables/storage/lock_map.h"
#include "platform/tables/storage/pager.h"
#include "platform/tables/storage/table_locks.h"

namespace plat::tables::recovery {

namespace {

// A missing file gives null instead of an error, so callers can skip a table or journal that is
// gone.
std::unique_ptr<os::File> openExisting(os::Vfs& vfs, const std::string& path) {
    if (!vfs.exists(path)) return nullptr;
    return vfs.open(path, {});
}

/// One table of the transaction being undone.
struct Member {
    std::string journalPath;
    std::unique_ptr<os::File> journal;
    std::vector<std::unique_ptr<os::File>> files;  // by the header's order; null when gone
    std::string key;
    bool locked = false;
};

// Holds the locks of the members for one recovery. Each member is flagged as soon as its lock is
// taken, so the destructor also releases a set that was only partly taken when take() failed or
// threw.
class Locked {
public:
    explicit Locked(std::vector<Member>& members) : members_(members) {}
    ~Locked() {
        for (Member& m : members_)
            if (m.locked && m.files[0]) {
                m.files[0]->unlock(lock_map::kRead, 1);
                locks::forget(locks::heldReads(), m.key);
            }
    }
    /// Takes every member's kRead exclusive, in order.
    bool take() {
        for (Member& m : members_) {
            if (!m.files[0]) continue;
            // Waiting is allowed only while the keys already held permit it. Because recover()
            // sorts the members by key, two recoveries ask in the same order and do not wait for
            // each other in a circle.
            bool mayWait = locks::allBefore(locks::heldReads(), m.key);
            if (!locks::take(*m.files[0], lock_map::kRead, os::LockKind::Exclusive, mayWait))
                return false;
            m.locked = true;
            locks::heldReads().push_back(m.key);
        }
        return true;
    }

private:
    std::vector<Member>& members_;
};

Member open(os::Vfs& vfs, const std::string& journalPath, std::unique_ptr<os::File> journalFile,
            const journal::Header& header) {
    Member m;
    m.journalPath = journalPath;
    m.journal = std::move(journalFile);
    std::string folder = journal::folderOf(journalPath);
    // Missing files stay in the list as null, so that an index from the header or from a record
    // still finds its file.
    for (const journal::FileEntry& f : header.files)
        m.files.push_back(openExisting(vfs, journal::resolve(folder, f.name)));
    m.key = locks::orderKeyOf(journal::resolve(folder, header.files.at(0).name));
    return m;
}

std::string tableOf(const std::string& journalPath) {
    // Without a slash, npos + 1 is 0 and the whole string is the name. A path such as
    // data/orders.x gives orders.
    std::string name = journalPath.substr(journalPath.find_last_of('/') + 1);
    return name.substr(0, name.find_last_of('.'));
}

}  // namespace

os::File* journalFile(Participant& table, bool create) {
    TableSlotState& slot = table.slot().state();
    if (slot.journal) return slot.journal.get();
    std::string path = journalPath(table.pagers().at(0)->name());
    os::Vfs& vfs = table.vfs();
    if (!vfs.exists(path)) {
        if (!create) return nullptr;
        slot.journal = vfs.open(path, {.create = true});
        // Once per table: the journal's name must outlive a power cut.
        vfs.syncDirectory(journal::folderOf(path).empty() ? "." : journal::folderOf(path));
        return slot.journal.get();
    }
    try {
        slot.journal = vfs.open(path, {});
    } catch (const os::IoError&) {
        // A caller that asked for creation means to write, so a read-only handle would be no use
        // to it.
        if (create) throw;
        slot.journal = vfs.open(path, {.readOnly = true});  // tables that are only read
    }
    return slot.journal.get();
}

bool isHot(Participant& table) {
    os::File* file = journalFile(table, false);
    // Every read operation asks this; a retired journal tells it by its
    // first bytes, without reading and checking the whole header.
    return file && journal::mayBeLive(*file) && journal::readHeader(*file).has_value();
}

void undo(const std::vector<os::File*>& files, const journal::Header& header,
          const std::vector<journal::Record>& records) {
    // The change mark goes back last, once everything else is durable: a
    // reader whose mark stands must find the files as its cache holds them.
    std::span<const std::byte> mark;
    for (const journal::Record& r : records) {
        // Skipped entries were null when opened; an index beyond the list makes at() throw.
        if (!files.at(r.file)) continue;
        std::span<const std::byte> bytes(r.bytes);
        if (r.file == 0 && r.page == 0) {
            mark = bytes.first(std::min(bytes.size(), kChangeMarkBytes));
            bytes = bytes.subspan(mark.size());
            if (!bytes.empty()) files[0]->write(mark.size(), bytes);
            continue;
        }
        files[r.file]->write(r.page * kPageSize, bytes);
    }
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i]) {
            // Pages written back may not account for the whole length: a file that had grown is
            // cut here, after its old pages are in place.
            if (files[i]->size() != header.files[i].sizeBefore)
                files[i]->truncate(header.files[i].sizeBefore);
            files[i]->sync();
        }
    // Empty when the journal has no image of the first file's page 0 or when that file is gone.
    if (!mark.empty()) {
        files[0]->write(0, mark);
        files[0]->sync();
    }
}

void recover(os::Vfs& vfs, const std::string& journalPath) {
    auto first = openExisting(vfs, journalPath);
    if (!first) return;
    auto header = journal::readHeader(*first);
    if (!header) return;
    std::string folder = journal::folderOf(journalPath);
    std::string leaderPath = header->role == journal::Role::Leader
                                 ? journalPath
                                 : journal::resolve(folder, header->leader);
    std::unique_ptr<os::File> leaderFile =
        leaderPath == journalPath ? nullptr : openExisting(vfs, leaderPath);
    os::File* leader = leaderFile ? leaderFile.get() : first.get();
    // A follower whose leader file is missing gets no leader header, which leads to the same
    // branch as a leader with another id.
    auto leaderHeader =
        leaderPath == journalPath || leaderFile ? journal::readHeader(*leader) : std::nullopt;
    uint64_t id = header->id;

    std::vector<Member> members;
    if (!leaderHeader || leaderHeader->id != id) {
        // The leader was retired: the transaction committed.  Retire this one.
        members.push_back(open(vfs, journalPath, std::move(first), *header));
    } else {
        std::string leaderFolder = journal::folderOf(leaderPath);
        std::vector<std::string> paths{leaderPath};
        for (const std::string& o : journal::readRecords(*leader, *leaderHeader).members)
            paths.push_back(journal::resolve(leaderFolder, o));
        // The journal that started the recovery holds the id, so it takes part even if the
        // leader's list does not name it.
        if (std::find(paths.begin(), paths.end(), journalPath) == paths.end())
            paths.push_back(journalPath);
        // Sorting from the second entry keeps the leader in front; it lets unique() remove
        // followers listed more than once.
        std::sort(paths.begin() + 1, paths.end());
        paths.erase(std::unique(paths.begin() + 1, paths.end()), paths.end());
        for (const std::string& path : paths) {
            // Journals that are already open are handed over instead of being opened a second
            // time.
            auto file = path == journalPath                ? std::move(first)
                        : path == leaderPath && leaderFile ? std::move(leaderFile)
                                                           : openExisting(vfs, path);
            if (!file) continue;
            auto h = journal::readHeader(*file);
            // A listed table whose journal now holds another id has no images of this transaction
            // to put back, so it is left out.
            if (h && h->id == id) members.push_back(open(vfs, path, std::move(file), *h));
        }
    }
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return a.key < b.key; });

    // Declared after members, so it is destroyed first and unlocks while the files are still open.
    Locked held(members);
    if (!held.take()) locks::throwBusy(journalPath, tableOf(journalPath));
    // Under the locks, look again: another process may have settled it.
    auto again = journal::readHeader(*members.front().journal);
    // The lone follower of a retired leader: its pages are the committed ones, so nothing is
    // undone. Its journal is retired only if it still holds the id.
    if (members.size() == 1 && (!leaderHeader || leaderHeader->id != id)) {
        if (again && again->id == id) journal::retire(*members.front().journal);
        return;
    }
    auto leaderNow = std::find_if(members.begin(), members.end(),
                                  [&](const Member& m) { return m.journalPath == leaderPath; });
    if (leaderNow == members.end()) return;
    auto leaderAgain = journal::readHeader(*leaderNow->journal);
    // The leader's journal decides for the whole transaction. Once it no longer holds the id,
    // putting old pages back could destroy a settled state.
    if (!leaderAgain || leaderAgain->id != id) return;
    for (Member& m : members) {
        // Each follower is checked again as well, since its journal may have been retired before
        // the locks were taken.
        auto h = journal::readHeader(*m.journal);
        if (!h || h->id != id) continue;
        std::vector<os::File*> files;
        for (auto& f : m.files) files.push_back(f.get());
        undo(files, *h, journal::readRecords(*m.journal, *h).pages);
    }
    // By now undo() has synced all restored files, so a cut between these steps loses nothing:
    // while the leader is live, the next recovery repeats the undo for the journals that still
    // hold the id.
    for (Member& m : members)
        if (&m != &*leaderNow) journal::retire(*m.journal);
    journal::retire(*leaderNow->journal);
}

}  // namespace plat::tables::recovery
