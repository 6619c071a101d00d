/*
 * Checks that SetAside closes a session's shared file tables so that another session can take them
 * for sole use, and then opens them again as they were. Each test opens tables in one session,
 * calls closeShared, and uses a second session to find out who can have the files. The reopening
 * is driven by restore, or by an error unwinding past the object.
 */
#include "core/upkeep/set_aside.h"

#include "platform/tables/errors.h"
#include "platform/values/codepage.h"
#include "upkeep_fixture.h"

namespace plat::core::testing {
namespace {

using values::Value;

class SetAsideTest : public UpkeepTest {
protected:
    void SetUp() override {
        UpkeepTest::SetUp();
        // Keys are stored as 3, 1, 2, so key order and record order differ: seeking key 2 lands on
        // record 3, which the position and lock checks rely on.
        makeTable("ONE", {{"ID", FieldType::Numeric, 5}}, {{3}, {1}, {2}},
                  {{.name = "id", .key = "id"}});
        makeTable("TWO", {{"ID", FieldType::Numeric, 5}}, {{1}});
    }
    /// Whether a session of its own can have the table for sole use.
    bool freeForSoleUse(const std::string& name) {
        // A local session, so a sole use that is granted ends with the call and restore can open
        // the table afterwards.
        tables::DataSession other;
        try {
            other.open(tablePath(name), {.exclusive = true});
            return true;
        } catch (const tables::ConflictError&) {
            return false;
        }
    }
};

TEST_F(SetAsideTest, TablesComeBackInTheirOrderOnTheirRecordWithTheirLocks) {
    tables::DataSession s;
    tables::Table& one = s.open(tablePath("ONE"));
    one.setOrder("id");
    ASSERT_TRUE(one.seek(Value(2)));
    ASSERT_TRUE(one.lockRecord());
    s.open(tablePath("TWO"), {.readOnly = true});
    tables::Table& held = s.createCursor("cursor", {.fields = {{"N", FieldType::Numeric, 3}}});
    held.append();

    SetAside aside;
    aside.closeShared(s);
    EXPECT_EQ(s.find("one"), nullptr);
    EXPECT_EQ(s.find("two"), nullptr);
    EXPECT_NE(s.find("cursor"), nullptr) << "cursors in memory stay";
    EXPECT_TRUE(freeForSoleUse("ONE"));
    aside.restore();

    tables::Table& back = s.table("one");
    EXPECT_EQ(values::toUpper(back.order()), "ID");
    EXPECT_EQ(back.recno(), 3u);
    EXPECT_TRUE(back.isRecordLocked(3));
    EXPECT_TRUE(s.table("two").isReadOnly());
    EXPECT_TRUE(aside.empty());
}

TEST_F(SetAsideTest, AFailedReopeningIsReportedAfterTheOthersAndNeverEndsTheProgram) {
    tables::DataSession s;
    s.open(tablePath("ONE"));
    s.open(tablePath("TWO"));
    tables::DataSession other;
    {
        SetAside aside;
        aside.closeShared(s);
        // Sole use by another session makes ONE impossible to reopen, while TWO stays free and has
        // to come back despite the error.
        other.open(tablePath("ONE"), {.exclusive = true});
        EXPECT_THROW(aside.restore(), tables::ConflictError);
        EXPECT_NE(s.find("two"), nullptr) << "the others are opened all the same";
    }
    // While an error unwinds, a table that cannot be opened again stays
    // closed: the error goes on, and so does the program.
    EXPECT_THROW(
        {
            SetAside aside;
            aside.closeShared(s);
            other.open(tablePath("TWO"), {.exclusive = true});
            throw std::runtime_error("pack failed");
        },
        std::runtime_error);
    EXPECT_EQ(s.find("two"), nullptr);
}

}  // namespace
}  // namespace plat::core::testing
