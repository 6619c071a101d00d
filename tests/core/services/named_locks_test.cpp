/*
 * Checks named locks, which are record locks in the table lock: the number in the list is the
 * record's number. LOCK_DB takes all the numbers of a comma-separated list or none, and unlock_db
 * frees the session's locks. Two sessions over one installation play two stations competing for
 * the same records.
 */
#include "core/services/named_locks.h"

#include "installation.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

class NamedLocksTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        mine_ = dataSession();
        theirs_ = dataSession();
        mine_->open("lock");
        theirs_->open("lock");
    }
    std::unique_ptr<tables::DataSession> mine_, theirs_;
};

TEST_F(NamedLocksTest, HeldLockIsRefusedAtOnceAndFreedByUnlock) {
    ASSERT_TRUE(LOCK_DB(*theirs_, "3"));
    EXPECT_FALSE(LOCK_DB(*mine_, "3"));
    // Record 2 is free and 3 is not, so the lock on 2 must be given back when 3 fails.
    EXPECT_FALSE(LOCK_DB(*mine_, "2,3"));
    EXPECT_TRUE(mine_->table("lock").lockedRecords().empty()) << "a failing call keeps nothing";
    EXPECT_TRUE(LOCK_DB(*mine_, "2, 4"));
    EXPECT_TRUE(LOCK_DB(*mine_, "2")) << "a lock held already stays held";
    unlock_db(*theirs_);
    EXPECT_TRUE(LOCK_DB(*mine_, "3"));
    EXPECT_FALSE(LOCK_DB(*theirs_, "2"));
    unlock_db(*mine_);
    EXPECT_TRUE(LOCK_DB(*theirs_, "2,3,4"));
}

TEST_F(NamedLocksTest, WaitingShowsThatItWaitsAndCanBeGivenUp) {
    ASSERT_TRUE(LOCK_DB(*theirs_, "5"));
    GiveUp user;
    EXPECT_FALSE(LOCK_DB_waiting(*mine_, "5", user.wait()));
    EXPECT_EQ(user.told, (std::vector<std::string>{"Ожидаю блокировки ..."}));
    // After giving up, the waiting session must not hold record 5.
    EXPECT_FALSE(mine_->table("lock").isRecordLocked(5));
}

TEST_F(NamedLocksTest, WithoutTheLockTableTheCallerGoesOn) {
    auto bare = std::make_unique<tables::DataSession>();
    // This session never opened the lock table; the call still succeeds, and only an alert tells
    // of it.
    EXPECT_TRUE(LOCK_DB(*bare, "1"));
    EXPECT_EQ(messages_.alerts, (std::vector<std::string>{"Отсутствует таблица блокировок!!!"}));
}

TEST_F(NamedLocksTest, NumberBeyondTheTableIsRefused) {
    const uint32_t records = mine_->table("lock").recordCount();
    // Valid numbers run from 1 to the record count; the two calls try the nearest number on either
    // side.
    EXPECT_FALSE(LOCK_DB(*mine_, std::to_string(records + 1)));
    EXPECT_FALSE(LOCK_DB(*mine_, "0"));
}

}  // namespace
}  // namespace plat::core::testing
