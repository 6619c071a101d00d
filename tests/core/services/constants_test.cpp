/*
 * Checks how typed constants, rows of konst found by id, are made on first reading and changed
 * afterwards. GetKonst makes a missing row from the default it is given; SetKonst changes only a
 * live row whose type fits the value. Where either must wait for a lock, a callback decides
 * whether the wait goes on, and the tests use it to give up or to change the row meanwhile. The
 * last test races forked processes, and there the order of closing pipe ends is what starts and
 * ends them.
 */
#include "core/services/constants.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "installation.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::core::testing {
namespace {

using values::Date;
using values::Decimal;
using values::Value;

class ConstantsTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // The base SetUp must have run by now, because dataSession() builds its folder and search
        // path from root_ and konst is found through them.
        s_ = dataSession();
        s_->open("konst").setOrder("id");
    }
    int rowsFor(int id) {
        tables::Table& k = s_->table("konst");
        int rows = 0;
        // A full scan is used instead of a seek so that duplicates are counted too; each
        // comparison adds 0 or 1. The scan leaves konst past its last row.
        for (k.goTop(); !k.eof(); k.skip()) rows += k.value("id").number() == Decimal(id);
        return rows;
    }
    std::unique_ptr<tables::DataSession> s_;
};

TEST_F(ConstantsTest, FirstReadCreatesOneRowOfTheDefaultsType) {
    // The default false makes the row. The second call offers true only to show that a default no
    // longer matters once the row exists.
    EXPECT_EQ(GetKonst(*s_, 948, false), Value(false));
    EXPECT_EQ(GetKonst(*s_, 948, true), Value(false)) << "the stored value wins";
    EXPECT_EQ(rowsFor(948), 1);
    ASSERT_TRUE(FindKonst(*s_, 948));
    EXPECT_EQ(s_->table("konst").value("vtype"), Value("L"));
    EXPECT_EQ(GetKonst(*s_, 949), Value(false)) << "no default: a logical";
}

TEST_F(ConstantsTest, SetKonstStoresOnlyIntoAnExistingRowOfItsType) {
    const Date day = *Date::fromYmd(2026, 3, 31);
    // An empty date as the default gives the row its date type. The assertion tests that the
    // optional holds a value, not that the value is true.
    ASSERT_TRUE(GetKonst(*s_, 979, Value(Date())));
    EXPECT_TRUE(SetKonst(*s_, 979, Value(day)));
    EXPECT_FALSE(SetKonst(*s_, 979, Value(5)));
    EXPECT_FALSE(SetKonst(*s_, 980, Value(day))) << "a missing row is not created";
    EXPECT_EQ(rowsFor(980), 0);
    EXPECT_EQ(GetKonst(*s_, 979), Value(day));
}

TEST_F(ConstantsTest, RowOfUnknownTypeIsDroppedAndMadeAgain) {
    ASSERT_TRUE(GetKonst(*s_, 950, Value(7)));
    // replace works on the current record, so this relies on GetKonst having left konst on row
    // 950.
    s_->table("konst").replace("vtype", Value("X"));
    // The call that drops the row answers false, not its default 7. Only the next call finds no
    // row and makes one from the default.
    EXPECT_EQ(GetKonst(*s_, 950, Value(7)), Value(false));
    EXPECT_EQ(GetKonst(*s_, 950, Value(7)), Value(7));
    EXPECT_EQ(rowsFor(950), 1);
}

TEST_F(ConstantsTest, GivingUpTheWaitWritesNothing) {
    ASSERT_TRUE(GetKonst(*s_, 951, Value(1)));
    auto other = dataSession();
    tables::Table& theirs = other->open("konst");
    theirs.setOrder("id");
    ASSERT_TRUE(theirs.seek(Value(951)));
    ASSERT_TRUE(theirs.lockRecord());
    GiveUp user;
    EXPECT_FALSE(SetKonst(*s_, 951, Value(2), user.wait()));
    ASSERT_EQ(user.told.size(), 1u);
    // Reading needs no lock: the other session still holds the row here, and the old value 1 comes
    // back.
    EXPECT_EQ(GetKonst(*s_, 951), Value(1));

    // Creating a row waits for every other lock of the table.
    EXPECT_EQ(GetKonst(*s_, 952, Value(3), user.wait()), std::nullopt);
    EXPECT_EQ(rowsFor(952), 0);
    theirs.unlockAll();
    // With the table free the row is made without asking the callback, which would have given up.
    EXPECT_EQ(GetKonst(*s_, 952, Value(3), user.wait()), Value(3));
}

// While SetKonst waits for the row, another station deletes it and makes it
// anew: the value goes into the new row of the same type, never into the
// deleted one, and not into a new row of another type.
TEST_F(ConstantsTest, AfterTheWaitTheValueGoesOnlyIntoTheLiveRowOfItsType) {
    auto other = dataSession();
    tables::Table& theirs = other->open("konst");
    theirs.setOrder("id");
    auto remakeAs = [&](const std::string& type, const Value& value) {
        // The type and value are copied, as the callback runs after remakeAs has returned; theirs
        // is held by reference. Returning true lets SetKonst go on waiting, false would end the
        // wait.
        return [&, type, value](const std::string&, int) {
            if (!theirs.seek(Value(953))) return false;
            theirs.markDeleted();
            theirs.append(std::array{tables::Assignment{"id", Value(953)},
                                     tables::Assignment{"vtype", Value(type)},
                                     tables::Assignment{type == "N" ? "nvalue" : "cvalue", value}});
            // The locks go last, so by the time SetKonst can get in, the old row is deleted and
            // its successor is in place.
            theirs.unlockAll();
            return true;
        };
    };
    ASSERT_TRUE(GetKonst(*s_, 953, Value(1)));
    ASSERT_TRUE(theirs.seek(Value(953)));
    ASSERT_TRUE(theirs.lockRecord());
    // The row found first holds 1, its successor 2, and the 5 must land in the successor.
    EXPECT_TRUE(SetKonst(*s_, 953, Value(5), remakeAs("N", Value(2))));
    EXPECT_EQ(GetKonst(*s_, 953), Value(5));
    EXPECT_EQ(rowsFor(953), 1);

    ASSERT_TRUE(theirs.seek(Value(953)));
    ASSERT_TRUE(theirs.lockRecord());
    // The successor is now a character row, so the number 6 is refused and the text stays.
    EXPECT_FALSE(SetKonst(*s_, 953, Value(6), remakeAs("C", Value("текст"))));
    EXPECT_EQ(values::trimmedText(GetKonst(*s_, 953).value()), "текст");
    // Deleted rows must show in the scan below, or the check on them would never be reached.
    s_->settings().deletedHidden = false;
    tables::Table& k = s_->table("konst");
    for (k.goTop(); !k.eof(); k.skip()) {
        if (k.value("id").number() == Decimal(953) && k.isDeleted()) {
            EXPECT_NE(k.value("nvalue"), Value(6)) << "nothing went into a deleted row";
        }
    }
}

// Eight processes read a constant that nobody has made yet, at one moment:
// one row is made, and every process gets its value.
TEST_F(ConstantsTest, EightProcessesMakeOneRow) {
    constexpr int kProcesses = 8;
    // start is a gate: the children block reading it until no write end is left. results carries
    // one number back from each child.
    int start[2], results[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(results), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Every child inherits a write end of the gate. A copy left open here would keep the
            // end of the pipe from ever arriving, and all children would hang.
            close(start[1]);
            close(results[0]);
            char go = 0;
            int status = read(start[0], &go, 1) == 0 ? 0 : 3;  // the end of the pipe: go
            try {
                // The session is opened after the fork, because descriptors inherited with s_ are
                // shared with the parent and would not act as a separate station.
                auto own = dataSession();
                own->open("konst").setOrder("id");
                // Each process offers a different default, 40 to 47, so the results reveal whether
                // all of them took the value of the one row made.
                const auto value = GetKonst(*own, 954, Value(40 + p),
                                            [](const std::string&, int) { return true; });
                const int64_t got = value ? value->number().toInt64() : -1;
                // Eight bytes are far below PIPE_BUF, so writes of several children cannot mix
                // within the pipe.
                if (write(results[1], &got, sizeof got) != sizeof got) status = 2;
            } catch (...) {
                status = 1;
            }
            // _exit skips destructors and the rest of the test run, so a child never reaches
            // TearDown and never removes the folder the others use.
            _exit(status);
        }
        children.push_back(pid);
    }
    close(start[0]);
    // The parent's own write end must be closed, or the reading loop below would never see the end
    // of the pipe.
    close(results[1]);
    close(start[1]);  // all of them go at once
    std::vector<int64_t> got;
    int64_t n = 0;
    while (read(results[0], &n, sizeof n) == sizeof n) got.push_back(n);
    close(results[0]);
    for (pid_t pid : children) {
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(rowsFor(954), 1);
    ASSERT_EQ(got.size(), static_cast<size_t>(kProcesses));
    const Value stored = GetKonst(*s_, 954).value();
    for (int64_t value : got) EXPECT_EQ(Value(static_cast<int>(value)), stored);
}

}  // namespace
}  // namespace plat::core::testing
