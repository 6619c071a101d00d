// Record and file locks between two sessions of one process.

#include "fixture.h"

namespace plat::tables::testing {
namespace {

/// A shared table of three records, made before the sessions open it.
std::string counters(const Folder& dir) {
    // This session ends on return, so its hold on the table is gone and only the path is handed
    // on.
    DataSession maker;
    Table& t = maker.create(dir / "nom_doc.dbf", partnerTable());
    for (int i = 1; i <= 3; ++i) addPartner(t, i, "counter");
    return dir / "nom_doc";
}

class LocksTest : public ::testing::Test {
protected:
    // Members are initialised in the order written, and each needs the ones above it: folder,
    // path, sessions, tables. They are destroyed in reverse, so the sessions close before the
    // folder goes.
    Folder dir;
    std::string path = counters(dir);
    DataSession first, second;
    Table& a = first.open(path);
    Table& b = second.open(path);
};

TEST_F(LocksTest, RecordLocksHoldBetweenSessionsAndMayBeSeveral) {
    EXPECT_TRUE(a.lockRecord(1));
    EXPECT_TRUE(a.lockRecord(2));
    EXPECT_EQ(a.lockedRecords(), (std::vector<uint32_t>{1, 2}));
    EXPECT_FALSE(b.lockRecord(1));
    EXPECT_FALSE(b.canLockRecord(2));
    EXPECT_TRUE(a.canLockRecord(2));  // its own lock does not stand in its way
    EXPECT_TRUE(b.lockRecord(3));
    a.unlockRecord(1);
    EXPECT_TRUE(b.canLockRecord(1));
    EXPECT_TRUE(b.lockRecord(1));
}

TEST_F(LocksTest, OneLockAtATimeWhenSeveralAreOff) {
    // With this off, locking record 2 drops the lock on record 1, which is why the second session
    // can take record 1 below.
    first.settings().multipleLocks = false;
    EXPECT_TRUE(a.lockRecord(1));
    EXPECT_TRUE(a.lockRecord(2));
    EXPECT_EQ(a.lockedRecords(), std::vector<uint32_t>{2});
    EXPECT_TRUE(b.lockRecord(1));
}

TEST_F(LocksTest, FileLockExcludesRecordLocksBothWays) {
    EXPECT_TRUE(b.lockRecord(2));
    EXPECT_FALSE(a.lockFile());
    EXPECT_FALSE(a.canLockFile());
    // The file lock is refused while another session holds even one record, so that lock has to go
    // first.
    b.unlockAll();
    EXPECT_TRUE(a.lockFile());
    EXPECT_FALSE(b.lockRecord(3));
    EXPECT_FALSE(b.canLockRecord(3));
    b.go(3);
    EXPECT_THROW(b.replace("kod", num(9)), ConflictError);
    EXPECT_THROW(addPartner(b, 4, "x"), ConflictError);
    a.go(3);
    a.replace("kod", num(9));  // the holder writes
    a.unlockAll();
    EXPECT_TRUE(b.lockRecord(3));
    // The second session has stood on record 3 since before the write and still reads the new 9
    // without moving.
    EXPECT_EQ(b.value("kod"), num(9));
}

TEST_F(LocksTest, LocksDieWithTheirTable) {
    EXPECT_TRUE(a.lockRecord(1));
    // Closing the table is enough to free its locks; the session itself stays open.
    first.close(a);
    EXPECT_TRUE(b.lockRecord(1));
}

TEST_F(LocksTest, SecondOpeningInOneSessionSharesTheLocks) {
    Table& again = first.open(dir / "nom_doc", {.alias = "nd2", .again = true});
    EXPECT_TRUE(a.lockRecord(1));
    EXPECT_TRUE(again.isRecordLocked(1));
    // The lock was taken through the first opening, yet the second one may write under it and the
    // other session is still refused.
    again.go(1);
    again.replace("kod", num(11));
    EXPECT_FALSE(b.lockRecord(1));
}

}  // namespace
}  // namespace plat::tables::testing
