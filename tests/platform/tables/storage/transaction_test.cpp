/*
 * Opens the same files through several TestTable objects in an in-memory file system, so that one
 * opening plays the writer and another a different user. Values go in through setNumber() inside a
 * Transaction and are read back through the other opening, which shows what has become visible and
 * when. Work that must not share the current thread's transaction runs through elsewhere(), which
 * finishes before the test goes on. Locks held by the test thread thus stay held for the whole of
 * that call.
 */
#include "platform/tables/storage/transaction.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/tables/errors.h"
#include "test_table.h"

namespace plat::tables {
namespace {

using testing::TestTable;

/// Runs `f` on another thread, as another process would: its transactions
/// and locks are its own.
template <typename F>
void elsewhere(F f) {
    std::exception_ptr error;
    std::thread t([&] {
        try {
            f();
        } catch (...) {
            // An exception leaving a thread function would end the program, so it is carried out
            // and rethrown after the join.
            error = std::current_exception();
        }
    });
    t.join();
    if (error) std::rethrow_exception(error);
}

class TransactionTest : public ::testing::Test {
protected:
    // With no waiting, a lock conflict shows up at once as a ConflictError. The settings are
    // shared by all tests, hence the reset in TearDown().
    void SetUp() override { storageSettings().lockWait = std::chrono::milliseconds(0); }
    void TearDown() override { storageSettings() = {}; }
    std::unique_ptr<os::Vfs> vfs = os::makeMemoryVfs();
};

TEST_F(TransactionTest, ACommitIsSeenByTheNextReadOfAnotherOpening) {
    TestTable writer(*vfs, "/d/a"), reader(*vfs, "/d/a");
    EXPECT_EQ(reader.number(0, 8), 0u);
    {
        Transaction tx;
        tx.enlist(writer);
        writer.setNumber(0, 8, 42);
        EXPECT_EQ(writer.number(0, 8), 42u);  // the writer sees its own change
        EXPECT_EQ(reader.number(0, 8), 0u);   // nobody else does yet
        tx.commit();
    }
    EXPECT_EQ(reader.number(0, 8), 42u);
    // The empty file counted as 0, and one commit makes it 1.
    EXPECT_EQ(reader.counter(), 1u);
    EXPECT_FALSE(vfs->open("/d/a.tjn", {})->size() == 0);  // journal kept, retired
    // A later read with the counter standing keeps the cache.
    int drops = reader.cacheDrops;
    EXPECT_EQ(reader.number(0, 8), 42u);
    EXPECT_EQ(reader.cacheDrops, drops);
}

TEST_F(TransactionTest, AReadWhoseCheckFailsKeepsNoLock) {
    TestTable reader(*vfs, "/d/a"), writer(*vfs, "/d/a");
    reader.failChecks = true;
    EXPECT_THROW(reader.number(0, 8), os::IoError);
    // A read lock left behind would keep the commit out.
    elsewhere([&] {
        Transaction tx;
        tx.enlist(writer);
        writer.setNumber(0, 8, 5);
        tx.commit();
    });
    reader.failChecks = false;
    EXPECT_EQ(reader.number(0, 8), 5u);
}

TEST_F(TransactionTest, AGuardThatIsNotCommittedRollsBack) {
    TestTable t(*vfs, "/d/a");
    {
        Transaction tx;
        tx.enlist(t);
        t.setNumber(0, 8, 7);
    }
    EXPECT_EQ(t.rollbacks, 1);
    EXPECT_EQ(t.number(0, 8), 0u);
    // The file is still empty after the rollback, which is why the read above gives 0.
    EXPECT_EQ(vfs->open("/d/a.dbf", {})->size(), 0u);
    EXPECT_FALSE(vfs->exists("/d/a.tjn"));  // nothing was written at all
    // The transaction ended with its block, and a write outside one is refused.
    EXPECT_THROW(t.setNumber(0, 8, 1), std::logic_error);
}

TEST_F(TransactionTest, InnerGuardsJoinTheOuterOne) {
    TestTable a(*vfs, "/d/a"), b(*vfs, "/d/b"), other(*vfs, "/d/b");
    {
        Transaction outer;
        outer.enlist(a);
        a.setNumber(0, 8, 1);
        {
            Transaction inner;
            inner.enlist(b);
            b.setNumber(0, 8, 2);
            inner.commit();
        }
        EXPECT_EQ(other.number(0, 8), 0u);  // not before the outer commit
        outer.commit();
    }
    EXPECT_EQ(other.number(0, 8), 2u);
    EXPECT_FALSE(Transaction::active());

    Transaction outer;
    outer.enlist(a);
    a.setNumber(0, 8, 5);
    {
        Transaction inner;
        inner.enlist(b);
        b.setNumber(0, 8, 6);
    }  // not committed: the whole transaction is gone
    // The inner guard's end without commit() spoils the outer transaction, so its commit must
    // throw. Both tables keep the values of the first commit, 1 and 2, not 5 and 6.
    EXPECT_THROW(outer.commit(), TableError);
    EXPECT_EQ(a.number(0, 8), 1u);
    EXPECT_EQ(other.number(0, 8), 2u);
}

TEST_F(TransactionTest, OneWriterPerTable) {
    TestTable mine(*vfs, "/d/plat_por"), theirs(*vfs, "/d/plat_por");
    Transaction tx;
    tx.enlist(mine);
    mine.setNumber(0, 8, 1);
    elsewhere([&] {
        Transaction other;
        try {
            other.enlist(theirs);
            FAIL() << "a second writer got in";
        } catch (const ConflictError& e) {
            EXPECT_STREQ(e.what(), "Таблица plat_por занята другим пользователем");
            // The error names the table in its text and the table's first file in file().
            EXPECT_EQ(e.file(), "/d/plat_por.dbf");
        }
        // Reading is not held up by a writer.
        EXPECT_EQ(theirs.number(0, 8), 0u);
    });
    tx.commit();
    elsewhere([&] {
        Transaction other;
        other.enlist(theirs);
        EXPECT_EQ(theirs.number(0, 8), 1u);
    });
}

TEST_F(TransactionTest, ATableOutOfOrderIsOnlyTried) {
    // With an endless wait, a wait here would never end: the test shows that
    // a lock out of order is tried once and refused at once.
    storageSettings().lockWait = std::chrono::hours(1);
    TestTable a1(*vfs, "/d/a"), b1(*vfs, "/d/b"), a2(*vfs, "/d/a");
    Transaction tx;
    tx.enlist(a1);
    elsewhere([&] {
        Transaction other;
        // Holding /d/b and then asking for /d/a is the wrong order, and a1 already has /d/a locked
        // by the test thread. Waiting could not help, since that thread is itself waiting in the
        // join.
        other.enlist(b1);
        EXPECT_THROW(other.enlist(a2), ConflictError);
    });
}

TEST_F(TransactionTest, AWriteInsideAReadOfTheSameTable) {
    TestTable t(*vfs, "/d/a"), other(*vfs, "/d/a");
    {
        // This guard outlives the commit inside it. The transaction can commit past its own
        // thread's read lock, but the other thread's commit further down is refused by it, so the
        // table ends at 5, not 6.
        ReadGuard reading(t);
        Transaction tx;
        tx.enlist(t);
        t.setNumber(0, 8, t.number(0, 8) + 5);
        tx.commit();
        EXPECT_EQ(t.number(0, 8), 5u);
        elsewhere([&] {  // the guard still keeps a commit out, not a reader
            EXPECT_EQ(other.number(0, 8), 5u);
            Transaction theirs;
            theirs.enlist(other);
            other.setNumber(0, 8, 6);
            EXPECT_THROW(theirs.commit(), ConflictError);
        });
    }
    EXPECT_EQ(other.number(0, 8), 5u);
}

TEST_F(TransactionTest, ALargeTransactionWritesEarlyAndKeepsReadersOut) {
    // Room for four pages of changes, while the loop below touches forty, so pages have to reach
    // the file before the commit.
    PagerOptions small{.spillBytes = 4 * kPageSize};
    TestTable t(*vfs, "/d/a", {".dbf"}, small), other(*vfs, "/d/a");
    {
        Transaction tx;
        tx.enlist(t);
        // One number at page 40 stretches the file past pages 0 to 39, so the later writes change
        // existing bytes that a rollback has to restore.
        t.setNumber(0, 40 * kPageSize, 1);  // the committed part
        tx.commit();
    }
    std::vector<std::byte> before(vfs->open("/d/a.dbf", {})->size());
    vfs->open("/d/a.dbf", {})->read(0, before);
    // The rollback comes first because it must leave the file equal to `before`; the commit then
    // changes it for good.
    for (bool commit : {false, true}) {
        Transaction tx;
        tx.enlist(t);
        for (uint64_t page = 0; page < 40; ++page) t.setNumber(0, page * kPageSize + 16, page + 7);
        // Page 30 was given 30 + 7 = 37, and the writer must still read it after pages have been
        // written out.
        EXPECT_EQ(t.number(0, 30 * kPageSize + 16), 37u);
        std::vector<std::byte> during(before.size());
        vfs->open("/d/a.dbf", {})->read(0, during);
        EXPECT_NE(during, before);  // written early
        // Since the file now holds uncommitted pages, a reader gets a conflict instead of a
        // half-made state.
        elsewhere([&] { EXPECT_THROW(other.number(0, 16), ConflictError); });
        if (commit)
            tx.commit();
        else
            tx.rollback();
        std::vector<std::byte> now(vfs->open("/d/a.dbf", {})->size());
        vfs->open("/d/a.dbf", {})->read(0, now);
        EXPECT_EQ(now == before, !commit);
        EXPECT_EQ(other.number(0, 30 * kPageSize + 16), commit ? 37u : 0u);
    }
}

TEST_F(TransactionTest, NothingChangedWritesNothing) {
    TestTable t(*vfs, "/d/a");
    Transaction tx;
    tx.enlist(t);
    tx.commit();
    EXPECT_FALSE(vfs->exists("/d/a.tjn"));
    // An enlisted table without changes does not get its counter raised.
    EXPECT_EQ(t.counter(), 0u);
}

TEST_F(TransactionTest, CommitOverSeveralFilesAndTables) {
    TestTable a(*vfs, "/d/a", {".dbf", ".cdx", ".fpt"}), b(*vfs, "/e/b", {".dbf", ".cdx"});
    TestTable a2(*vfs, "/d/a", {".dbf", ".cdx", ".fpt"}), b2(*vfs, "/e/b", {".dbf", ".cdx"});
    {
        Transaction tx;
        // b is enlisted ahead of a, against the order of the names, which succeeds here because
        // nobody holds a.
        tx.enlist(b);
        tx.enlist(a);
        a.setNumber(1, 5000, 11);
        a.setNumber(2, 9, 12);
        b.setNumber(1, 100, 13);
        tx.commit();
    }
    EXPECT_EQ(a2.number(1, 5000), 11u);
    EXPECT_EQ(a2.number(2, 9), 12u);
    EXPECT_EQ(b2.number(1, 100), 13u);
    // Only the second file of b was written by the test; the counter in its first file comes from
    // prepareCommit().
    EXPECT_EQ(b2.counter(), 1u);
}

}  // namespace
}  // namespace plat::tables
