// Where a statement's tables come from, and that it sees them as they are
// now: changes, deleted records, files that nobody opened.

#include <fstream>

#include "sql_fixture.h"

namespace plat::tables::sql::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The folder is declared before the session, so the session is destroyed first and no longer uses
// the files when the folder goes.
class Sources : public ::testing::Test {
protected:
    void SetUp() override { Fixture::build(session, folder); }
    // Partner 1 owns records 1, 3 and 6; with record 6 deleted that leaves 100.10 + 0.05 = 100.15
    // over two rows.
    Rows count() {
        return allRows(session, "SELECT count(*), sum(summa) FROM plat_por WHERE p_id = 1");
    }
    Folder folder;
    DataSession session;
};

TEST_F(Sources, TheNextQuerySeesEveryChange) {
    EXPECT_EQ(count(), (Rows{{"2", "100.15"}}));
    Table& plat = session.table("plat_por");
    Assignment row[] = {
        {"nomd", "9"}, {"p_id", 1}, {"summa", dec("1.00")}, {"data", day(2024, 3, 2)}};
    plat.append(row);
    EXPECT_EQ(count(), (Rows{{"3", "101.15"}}));

    // Another session, as another workstation would.
    DataSession other;
    Table& theirs = other.open(folder / "plat_por.dbf");
    ASSERT_TRUE(theirs.locate("nomd = '1'"));
    // The total becomes 200.10 + 0.05 + 1.00 plus the 5000.00 of record 6 once it is recalled:
    // 5201.15 over four rows.
    theirs.replace("summa", dec("200.10"));
    theirs.go(6);
    theirs.recall();
    EXPECT_EQ(count(), (Rows{{"4", "5201.15"}}));
    EXPECT_EQ(allRows(session, "SELECT nomd FROM plat_por WHERE data = ?", {day(2024, 3, 10)}),
              (Rows{{"6"}}));
}

TEST_F(Sources, DeletedRecordsFollowTheSession) {
    session.settings().deletedHidden = false;
    EXPECT_EQ(count(), (Rows{{"3", "5100.15"}}));
}

TEST_F(Sources, FilesAreFoundThroughTheSearchPath) {
    session.close("event");
    session.setSearchPath("/nowhere;" + folder.path());
    EXPECT_EQ(allRows(session, "SELECT event FROM EVENT WHERE id = 14"), (Rows{{"Вход"}}));
    EXPECT_EQ(session.find("event"), nullptr);  // the statement opened it for itself
    // The same file is joined to itself, once by bare name and once by quoted file name; its three
    // ids are unique, so each row meets just itself.
    EXPECT_EQ(allRows(session, "SELECT count(*) FROM event a JOIN \"EVENT.DBF\" b ON b.id = a.id"),
              (Rows{{"3"}}));

    // A file the session has open under another alias is read through it.
    session.close("log");
    session.open(folder / "log.dbf", {.alias = "journal", .exclusive = true});
    EXPECT_EQ(allRows(session, "SELECT count(*) FROM log"), (Rows{{"5"}}));
}

TEST_F(Sources, ACursorsOwnOrderAndFilterDoNotApply) {
    Table& plat = session.table("plat_por");
    plat.setOrder("data");
    plat.setFilter("p_id = 2");
    // Record 3 belongs to partner 1, so it lies outside the filter. A statement that obeyed the
    // filter would count records 2 and 5 instead of the 7 undeleted ones.
    plat.go(3);
    EXPECT_EQ(allRows(session, "SELECT count(*) FROM plat_por"), (Rows{{"7"}}));
    EXPECT_EQ(plat.recno(), 3u);
    EXPECT_EQ(plat.order(), "DATA");
}

TEST(DamagedTable, TheEnginesErrorPassesThrough) {
    Folder folder;
    {
        DataSession s;
        Fixture::build(s, folder, false);
    }
    {
        // The amount of record 2 becomes letters.
        std::fstream f(folder / "plat_por.dbf", std::ios::in | std::ios::out | std::ios::binary);
        char header[12];
        f.read(header, sizeof header);
        auto le16 = [&](int at) {
            return static_cast<unsigned char>(header[at]) |
                   static_cast<unsigned char>(header[at + 1]) << 8;
        };
        // The deletion flag takes 1 byte, then come ID, NOMD, DATA and P_ID, so SUMMA starts 28
        // bytes into a record.
        const int summaOffset = 1 + 6 + 8 + 8 + 5;
        // A dbf header holds its own length at byte 8 and the record length at byte 10; skipping
        // one record reaches record 2. The seek also lets the stream turn from reading to writing.
        f.seekp(le16(8) + le16(10) + summaOffset);
        f.write("      abcdefghijkl", 18);
    }
    DataSession s;
    s.open(folder / "plat_por.dbf");
    EXPECT_THROW(allRows(s, "SELECT sum(summa) FROM plat_por"), FormatError);
    // The damage concerns just the statements that read the amount; this one needs id and nomd.
    EXPECT_EQ(allRows(s, "SELECT nomd FROM plat_por WHERE id = 1"), (Rows{{"1"}}));
}

}  // namespace
}  // namespace plat::tables::sql::testing
