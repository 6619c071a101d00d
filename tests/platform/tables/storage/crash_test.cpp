// A commit over three tables cut at every write and every sync in turn, and
// the recovery cut the same way: the files always end in the old state or
// the new one, for every table alike, also for a process that had the tables
// open all along.

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "platform/os/fault_vfs.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/table_locks.h"
#include "test_table.h"

namespace plat::tables {
namespace {

using os::Fault;
using os::FaultKind;
using testing::TestTable;

struct TableDecl {
    std::string base;
    std::vector<std::string> extensions;
};
const std::vector<TableDecl> kTables = {
    {"/db/alpha", {".dbf", ".cdx"}},
    {"/db/beta", {".dbf", ".fpt"}},
    {"/other/gamma", {".dbf", ".cdx", ".fpt"}},
};

using Snapshot = std::vector<std::vector<std::byte>>;  // every data file, in order

/// The pagers' budget; a small one makes transactions write pages early.
PagerOptions pagerOptions;

std::vector<std::unique_ptr<TestTable>> openAll(os::Vfs& vfs) {
    std::vector<std::unique_ptr<TestTable>> out;
    for (const TableDecl& t : kTables)
        out.push_back(std::make_unique<TestTable>(vfs, t.base, t.extensions, pagerOptions));
    return out;
}

void fill(Pager& p, uint64_t offset, size_t length, int generation) {
    std::vector<std::byte> bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = std::byte(static_cast<uint8_t>(generation * 31 + i));
    p.write(offset, bytes);
}

/// The first state: three pages in every file.
void writeOld(std::vector<std::unique_ptr<TestTable>>& tables) {
    Transaction tx;
    for (auto& t : tables) tx.enlist(*t);
    for (auto& t : tables)
        for (Pager* p : t->pagers()) fill(*p, 8, 3 * kPageSize - 8, 1);
    tx.commit();
}

/// The change under test: pages overwritten in the middle, files grown, and
/// one file cut.
void writeNew(std::vector<std::unique_ptr<TestTable>>& tables) {
    for (auto& t : tables) {
        auto pagers = t->pagers();
        fill(*pagers[0], 100, 20, 2);
        fill(*pagers[0], kPageSize * 2 + 7, 5000, 3);
        fill(*pagers[1], kPageSize - 10, 20, 4);
        if (pagers.size() > 2) pagers[2]->resize(kPageSize + 300);
    }
}

Snapshot snapshot(os::Vfs& vfs) {
    Snapshot out;
    for (const TableDecl& t : kTables)
        for (const std::string& ext : t.extensions) {
            auto f = vfs.open(t.base + ext, {});
            std::vector<std::byte> bytes(f->size());
            f->read(0, bytes);
            out.push_back(std::move(bytes));
        }
    return out;
}

/// What a process sees by reading every table.
Snapshot readAll(std::vector<std::unique_ptr<TestTable>>& tables) {
    Snapshot out;
    for (auto& t : tables)
        for (auto& bytes : t->contents()) out.push_back(std::move(bytes));
    return out;
}

/// "" when equal, else which files differ and how.
std::string differences(const Snapshot& seen, const Snapshot& expected) {
    std::string out;
    for (size_t i = 0; i < std::max(seen.size(), expected.size()); ++i) {
        if (i < seen.size() && i < expected.size() && seen[i] == expected[i]) continue;
        out += " file " + std::to_string(i);
        if (i < seen.size() && i < expected.size())
            out += " (" + std::to_string(seen[i].size()) + " bytes, expected " +
                   std::to_string(expected[i].size()) + ")";
    }
    return out;
}

#define EXPECT_STATE(seen, expected) EXPECT_EQ(differences(seen, expected), "")

enum class Outcome { Committed, Failed, Cut };

struct Run {
    std::unique_ptr<os::Vfs> disk = os::makeMemoryVfs();
    std::vector<std::unique_ptr<TestTable>> watcher;  // open all along
    Outcome outcome = Outcome::Committed;
    bool struck = false;
};

/// Lays out the old state, then runs the change with `fault` armed.
std::unique_ptr<Run> cutCommit(Fault fault, bool watch) {
    auto run = std::make_unique<Run>();
    {
        auto tables = openAll(*run->disk);
        writeOld(tables);
    }
    if (watch) {
        run->watcher = openAll(*run->disk);
        readAll(run->watcher);  // warm caches
    }
    os::FaultVfs vfs(*run->disk);
    vfs.arm(fault);
    try {
        auto tables = openAll(vfs);
        Transaction tx;
        // Enlisted out of the lock order on purpose: the order is the commit's.
        for (size_t i = tables.size(); i-- > 0;) tx.enlist(*tables[i]);
        writeNew(tables);
        tx.commit();
    } catch (const os::ProcessCut&) {
        run->outcome = Outcome::Cut;
    } catch (const TableError&) {
        run->outcome = Outcome::Failed;
    }
    run->struck = vfs.events() >= fault.atEvent;
    return run;
}

/// A copy of the disk as the cut left it.
std::unique_ptr<os::Vfs> copyOf(os::Vfs& disk) {
    auto out = os::makeMemoryVfs();
    for (const char* dir : {"/db", "/other"})
        for (const std::string& name : disk.list(dir)) {
            std::string path = std::string(dir) + "/" + name;
            auto from = disk.open(path, {});
            std::vector<std::byte> bytes(from->size());
            from->read(0, bytes);
            out->open(path, {.create = true})->write(0, bytes);
        }
    return out;
}

/// The next process: its first touch is a write for odd `n`, a read else.
Snapshot nextProcess(os::Vfs& vfs, uint64_t n) {
    auto tables = openAll(vfs);
    if (n % 2) {
        Transaction tx;
        tx.enlist(*tables[1]);
    }
    return readAll(tables);
}

struct States {
    Snapshot before, after;
};

const States& states() {
    static const States s = [] {
        States out;
        auto disk = os::makeMemoryVfs();
        auto tables = openAll(*disk);
        writeOld(tables);
        out.before = snapshot(*disk);
        Transaction tx;
        for (auto& t : tables) tx.enlist(*t);
        writeNew(tables);
        tx.commit();
        out.after = snapshot(*disk);
        return out;
    }();
    return s;
}

std::string describe(const Fault& f) {
    static const char* kinds[] = {"none", "fail", "kill", "power cut"};
    return std::string(kinds[static_cast<int>(f.kind)]) + " at event " + std::to_string(f.atEvent) +
           (f.keepSeed ? " keeping some unsynced writes" : "");
}

void expectOldOrNew(const Snapshot& seen, const std::string& where) {
    const States& s = states();
    EXPECT_TRUE(seen == s.before || seen == s.after) << where << ": neither old nor new";
}

struct CrashCase {
    Fault fault;
    size_t spillBytes = PagerOptions{}.spillBytes;
};

class CrashTest : public ::testing::TestWithParam<CrashCase> {
protected:
    void SetUp() override { pagerOptions.spillBytes = GetParam().spillBytes; }
    void TearDown() override { pagerOptions = {}; }
};

TEST_P(CrashTest, EveryCutLeavesTheOldOrTheNewState) {
    Fault base = GetParam().fault;
    const States& s = states();
    ASSERT_NE(s.before, s.after);
    // A power cut ends every process of its machine.  When the file server
    // kept some of the writes (keepSeed), another machine that had the tables
    // open all along goes on from its caches.
    bool watch = base.kind != FaultKind::PowerCut || base.keepSeed != 0;
    for (uint64_t n = 1;; ++n) {
        Fault fault = base;
        fault.atEvent = n;
        std::string where = describe(fault);
        auto run = cutCommit(fault, watch);
        // The cut process's tables are gone, and so must be what this thread
        // noted of their locks: it decides whether a later lock is waited for.
        EXPECT_TRUE(locks::heldReads().empty()) << where;
        EXPECT_TRUE(locks::heldWrites().empty()) << where;
        if (!run->struck) {
            EXPECT_EQ(run->outcome, Outcome::Committed) << where;
            EXPECT_STATE(snapshot(*run->disk), s.after) << where;
            ASSERT_GT(n, 20u) << "the commit made fewer events than expected";
            break;
        }
        if (run->outcome == Outcome::Failed) {  // undone in place
            EXPECT_STATE(snapshot(*run->disk), s.before) << where;
        }
        if (run->outcome == Outcome::Committed) {
            EXPECT_STATE(snapshot(*run->disk), s.after) << where;
        }

        Snapshot recovered = watch ? readAll(run->watcher) : nextProcess(*run->disk, n);
        expectOldOrNew(recovered, where);
        EXPECT_STATE(snapshot(*run->disk), recovered) << where;
        if (run->outcome == Outcome::Failed) {
            EXPECT_STATE(recovered, s.before) << where;
        }
        if (watch) {
            EXPECT_STATE(nextProcess(*run->disk, n), recovered) << where;
        }
        if (run->outcome != Outcome::Cut || base.keepSeed) continue;

        // The recovery itself cut at each of its events in turn, then done by
        // the next process: the same end as an uncut recovery.  A machine
        // that had the tables open since before the commit sees that end too.
        auto cutState = cutCommit(fault, false);
        const Fault cuts[] = {{.kind = FaultKind::Kill},
                              {.kind = FaultKind::PowerCut},
                              {.kind = FaultKind::PowerCut, .keepSeed = 3},
                              {.kind = FaultKind::Fail}};
        for (Fault again : cuts) {
            for (again.atEvent = 1;; ++again.atEvent) {
                auto disk = copyOf(*cutState->disk);
                auto watched = cutCommit(fault, true);
                bool struck = false;
                for (os::Vfs* target : {disk.get(), watched->disk.get()}) {
                    os::FaultVfs vfs(*target);
                    vfs.arm(again);
                    try {
                        nextProcess(vfs, n);
                    } catch (const os::ProcessCut&) {
                    } catch (const TableError&) {
                    }
                    struck = vfs.events() >= again.atEvent;
                    // Once the recovery went through, the power may fail at once.
                    if (!struck) vfs.cutPower(again.keepSeed);
                }
                std::string where2 = where + ", recovery cut by " + describe(again);
                EXPECT_STATE(readAll(watched->watcher), recovered) << where2;
                EXPECT_STATE(snapshot(*watched->disk), recovered) << where2;
                EXPECT_STATE(nextProcess(*disk, n + 1), recovered) << where2;
                if (!struck) break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, CrashTest,
                         ::testing::Values(CrashCase{{.kind = FaultKind::Kill}},
                                           CrashCase{{.kind = FaultKind::PowerCut}},
                                           CrashCase{{.kind = FaultKind::PowerCut, .keepSeed = 7}},
                                           CrashCase{
                                               {.kind = FaultKind::PowerCut, .keepSeed = 12345}},
                                           CrashCase{{.kind = FaultKind::Fail}}));

// The same with pages written to the files before the commit.
INSTANTIATE_TEST_SUITE_P(EarlyWrites, CrashTest,
                         ::testing::Values(CrashCase{{.kind = FaultKind::Kill}, kPageSize},
                                           CrashCase{{.kind = FaultKind::PowerCut}, kPageSize},
                                           CrashCase{{.kind = FaultKind::PowerCut, .keepSeed = 7},
                                                     kPageSize},
                                           CrashCase{{.kind = FaultKind::Fail}, kPageSize}));

class DiskFull : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override { pagerOptions.spillBytes = GetParam(); }
    void TearDown() override { pagerOptions = {}; }
};

TEST_P(DiskFull, EveryFailingWriteLeavesTheOldStateAndNamesTheFile) {
    const States& s = states();
    for (uint64_t n = 1;; ++n) {
        auto disk = os::makeMemoryVfs();
        {
            auto tables = openAll(*disk);
            writeOld(tables);
        }
        os::FaultVfs vfs(*disk);
        vfs.arm({.kind = FaultKind::Fail, .atEvent = n, .errnum = ENOSPC, .sticky = true});
        auto tables = openAll(vfs);
        std::optional<TableError> error;
        try {
            Transaction tx;
            for (auto& t : tables) tx.enlist(*t);
            writeNew(tables);
            tx.commit();
        } catch (const TableError& e) {
            error = e;
        }
        if (vfs.events() < n) break;
        if (!error) continue;  // a sync struck: syncs do not fail on a full disk
        EXPECT_NE(std::string(error->what()).find("Недостаточно места на диске"), std::string::npos)
            << error->what();
        EXPECT_NE(std::string(error->what()).find(error->file()), std::string::npos);
        EXPECT_FALSE(error->file().empty());
        // The same process goes on and sees the old state, or, when even the
        // undoing found no room, cannot read until there is room again.
        try {
            EXPECT_STATE(readAll(tables), s.before) << "write " << n;
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find("Недостаточно места"), std::string::npos);
            vfs.arm({});
            EXPECT_STATE(readAll(tables), s.before) << "write " << n;
        }
        auto other = openAll(*disk);
        EXPECT_STATE(readAll(other), s.before) << "write " << n;
        EXPECT_FALSE(Transaction::active());
        for (auto& t : tables) EXPECT_GE(t->rollbacks, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Budgets, DiskFull,
                         ::testing::Values(PagerOptions{}.spillBytes, kPageSize));

}  // namespace
}  // namespace plat::tables

namespace plat::tables {
namespace {

TEST(Durability, ACommittedTransactionSurvivesAPowerCut) {
    for (uint64_t seed : {0, 1, 2, 3}) {
        auto disk = os::makeMemoryVfs();
        {
            auto tables = openAll(*disk);
            writeOld(tables);
        }
        os::FaultVfs vfs(*disk);
        {
            auto tables = openAll(vfs);
            Transaction tx;
            for (auto& t : tables) tx.enlist(*t);
            writeNew(tables);
            tx.commit();
            vfs.cutPower(seed);
        }
        EXPECT_STATE(nextProcess(*disk, seed), states().after) << "seed " << seed;
    }
}

}  // namespace
}  // namespace plat::tables
