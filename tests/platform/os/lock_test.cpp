// Byte-range locks between two File objects of one process, over the real
// file system and in memory alike.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "vfs_fixture.h"

namespace plat::os::testing {
namespace {

using Kind = LockKind;

// Where the table engine puts its locks: far beyond any data, with record
// locks spread over the next 2^32 offsets.
constexpr uint64_t kBase = uint64_t{1} << 40;
constexpr uint64_t kFileLock = kBase + 3;
constexpr uint64_t kRecords = kBase + 16;
// Reaches from the file lock to the end of the record area: 13 bytes up to kRecords and then 2^32
// more. A file lock therefore conflicts with a lock on any single record, while the three bytes
// from kBase to kBase + 2 stay outside it.
constexpr uint64_t kFileLockLength = kRecords + (uint64_t{1} << 32) - kFileLock;

// Two File objects are open on the same file, and their locks must exclude each other although
// both belong to one process. The order of the members matters: a_ creates the file that b_ then
// opens.
class LockTest : public VfsTest {
protected:
    LockTest() : a_(create("t.dbf", "data")), b_(openRw("t.dbf")) {}
    File& a() { return *a_; }
    File& b() { return *b_; }
    void closeA() { a_.reset(); }

private:
    std::unique_ptr<File> a_, b_;
};

TEST_P(LockTest, KindsExcludeAsTheyShould) {
    struct Case {
        Kind held, wanted;
        bool granted;
    };
    const Case cases[] = {
        {Kind::Shared, Kind::Shared, true},
        {Kind::Shared, Kind::Exclusive, false},
        {Kind::Exclusive, Kind::Shared, false},
        {Kind::Exclusive, Kind::Exclusive, false},
    };
    // Each round takes a lock through a, asks through b, and then clears both. canLock has to
    // agree with what lock then does, without taking anything itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.held) << " then " << int(c.wanted));
        ASSERT_TRUE(a().lock(kBase, 1, c.held, false));
        EXPECT_TRUE(a().canLock(kBase, 1, c.wanted));  // its own lock never conflicts
        EXPECT_EQ(b().canLock(kBase, 1, c.wanted), c.granted);
        EXPECT_EQ(b().lock(kBase, 1, c.wanted, false), c.granted);
        // Runs even when b was refused; unlocking a range that b does not hold changes nothing.
        b().unlock(kBase, 1);
        a().unlock(kBase, 1);
        // Confirms that the round left no lock behind which could colour the next case.
        EXPECT_TRUE(b().canLock(kBase, 1, Kind::Exclusive));
    }
}

TEST_P(LockTest, RangesNearTheEndOfTheRecordArea) {
    // The last byte of the record area, kRecords + 2^32 - 1, is also the last byte of the file
    // lock. An end computed one too short would let the file lock through here, and one too long
    // would clash with the byte after it.
    const uint64_t lastRecord = kRecords + 0xFFFFFFFFu;
    ASSERT_TRUE(b().lock(lastRecord, 1, Kind::Exclusive, false));
    EXPECT_FALSE(a().lock(kFileLock, kFileLockLength, Kind::Shared, false));
    EXPECT_TRUE(a().lock(lastRecord + 1, 1, Kind::Exclusive, false));  // just past it
    EXPECT_TRUE(a().lock(lastRecord - 1, 1, Kind::Exclusive, false));  // just before it
    b().unlock(lastRecord, 1);
    // Frees lastRecord - 1 and lastRecord. The byte just past the area stays locked by a, which
    // does not touch the range taken next.
    a().unlock(lastRecord - 1, 2);
    ASSERT_TRUE(a().lock(kFileLock, kFileLockLength, Kind::Exclusive, false));
    EXPECT_FALSE(b().canLock(kRecords + 1, 1, Kind::Shared));
    EXPECT_FALSE(b().canLock(lastRecord, 1, Kind::Shared));
    EXPECT_TRUE(b().canLock(kBase, 3, Kind::Exclusive));  // the locks below the file lock
}

TEST_P(LockTest, UpgradeAndDowngrade) {
    ASSERT_TRUE(a().lock(kBase, 1, Kind::Shared, false));
    ASSERT_TRUE(b().lock(kBase, 1, Kind::Shared, false));
    // The upgrade is refused because b still shares the byte. A refused upgrade must leave the old
    // shared lock in place, not drop it first and then fail.
    EXPECT_FALSE(a().lock(kBase, 1, Kind::Exclusive, false));
    EXPECT_FALSE(b().canLock(kBase, 1, Kind::Exclusive));  // a's shared lock survived
    b().unlock(kBase, 1);
    EXPECT_TRUE(a().lock(kBase, 1, Kind::Exclusive, false));
    EXPECT_FALSE(b().canLock(kBase, 1, Kind::Shared));
    // Locking again with the weaker kind replaces the exclusive lock, so b can share the byte at
    // once.
    EXPECT_TRUE(a().lock(kBase, 1, Kind::Shared, false));  // back to shared
    EXPECT_TRUE(b().lock(kBase, 1, Kind::Shared, false));
}

TEST_P(LockTest, UnlockingPartOfARangeKeepsTheRest) {
    ASSERT_TRUE(a().lock(kBase, 100, Kind::Exclusive, false));
    // Cuts a hole out of the middle: of the bytes 0 to 99, 10 to 19 become free while 0 to 9 and
    // 20 to 99 stay locked. The checks below probe the edges of both remaining pieces.
    a().unlock(kBase + 10, 10);
    EXPECT_TRUE(b().canLock(kBase + 10, 10, Kind::Exclusive));
    EXPECT_FALSE(b().canLock(kBase + 9, 1, Kind::Shared));
    EXPECT_FALSE(b().canLock(kBase + 20, 1, Kind::Shared));
    EXPECT_FALSE(b().canLock(kBase + 99, 1, Kind::Shared));
    a().lock(kBase + 50, 1, Kind::Shared, false);  // one byte of the rest turns shared
    EXPECT_TRUE(b().canLock(kBase + 50, 1, Kind::Shared));
    EXPECT_FALSE(b().canLock(kBase + 49, 1, Kind::Shared));
    EXPECT_FALSE(b().canLock(kBase + 51, 1, Kind::Shared));
}

TEST_P(LockTest, LocksDieWithTheirFile) {
    ASSERT_TRUE(a().lock(kRecords + 1, 1, Kind::Exclusive, false));
    ASSERT_TRUE(a().lock(kBase + 2, 1, Kind::Shared, false));
    EXPECT_FALSE(b().canLock(kRecords + 1, 1, Kind::Shared));
    // Closing the file must release both locks, whatever their kind and place, without an unlock
    // call.
    closeA();
    EXPECT_TRUE(b().lock(kRecords + 1, 1, Kind::Exclusive, false));
    EXPECT_TRUE(b().lock(kBase + 2, 1, Kind::Exclusive, false));
}

TEST_P(LockTest, WaitingLockIsGrantedOnRelease) {
    ASSERT_TRUE(a().lock(kRecords + 7, 1, Kind::Exclusive, false));
    std::atomic<bool> released{false};
    bool grantedAfterRelease = false;
    // The waiter notes whether the flag was already set when its lock was granted. If it starts
    // late and finds the range free, the flag is set as well, so the test needs no sleep and does
    // not depend on timing.
    std::thread waiter([&] {
        b().lock(kRecords + 7, 1, Kind::Exclusive, true);
        grantedAfterRelease = released.load();
    });
    // Must come before the unlock. In the other order the waiter could be granted the lock and
    // still read false.
    released = true;
    a().unlock(kRecords + 7, 1);
    waiter.join();
    EXPECT_TRUE(grantedAfterRelease);
    // Shows that the waiting call left b holding the lock, and did not merely return.
    EXPECT_FALSE(a().canLock(kRecords + 7, 1, Kind::Shared));
}

TEST_P(LockTest, WaitingUpgradeIsGrantedWhenTheOtherReaderLeaves) {
    ASSERT_TRUE(a().lock(kBase, 1, Kind::Shared, false));
    ASSERT_TRUE(b().lock(kBase, 1, Kind::Shared, false));
    std::atomic<bool> released{false};
    bool grantedAfterRelease = false;
    // Both files share the byte, so a cannot become exclusive until b lets go. The flag works as
    // in the test above: an upgrade granted too early would read false.
    std::thread upgrader([&] {
        a().lock(kBase, 1, Kind::Exclusive, true);
        grantedAfterRelease = released.load();
    });
    released = true;
    b().unlock(kBase, 1);
    upgrader.join();
    EXPECT_TRUE(grantedAfterRelease);
    EXPECT_FALSE(b().canLock(kBase, 1, Kind::Shared));
}

TEST_P(LockTest, ReadOnlyFileTestsForOthersLocks) {
    auto reader = vfs().open(at("t.dbf"), {.readOnly = true});
    EXPECT_TRUE(reader->canLock(kRecords + 3, 1, Kind::Exclusive));
    // A shared lock is enough to tell the answers apart: the reader may share the byte but not
    // have it exclusively.
    ASSERT_TRUE(a().lock(kRecords + 3, 1, Kind::Shared, false));
    EXPECT_FALSE(reader->canLock(kRecords + 3, 1, Kind::Exclusive));
    EXPECT_TRUE(reader->canLock(kRecords + 3, 1, Kind::Shared));
}

TEST_P(LockTest, BadRangesAreRefused) {
    // Offsets must fit in a signed 64-bit number, so 2^63 is the first one out of range. The cases
    // are an empty range, one that starts on the last valid byte and runs a byte past it, and one
    // that starts beyond it.
    const uint64_t max = uint64_t{1} << 63;
    for (auto [offset, length] :
         {std::pair<uint64_t, uint64_t>{kBase, 0}, {max - 1, 2}, {max, 1}}) {
        try {
            a().lock(offset, length, Kind::Shared, false);
            FAIL() << offset << "+" << length << " must be refused";
        } catch (const IoError& e) {
            // The error has to carry the reason and the path of the file, so that a caller can
            // report it without further context.
            EXPECT_EQ(e.errnum(), EINVAL);
            EXPECT_EQ(e.path(), at("t.dbf"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, LockTest, ::testing::Values(VfsKind::Real, VfsKind::Memory),
                         vfsKindName);

}  // namespace
}  // namespace plat::os::testing
