// Opening tables: aliases, second openings, the search path, sole use and
// read-only use.

#include "fixture.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::testing {
namespace {

// Checks how DataSession opens, shares and releases table files, with each test working in its own
// Folder. A table is first created and let go, by closeAll or by the creating session leaving its
// scope, before the openings under test begin. Two DataSession objects in one process then act as
// rival users of one file, while a second opening inside one session needs .again and an alias of
// its own. Refused sharing shows as ConflictError, and misuse of an opening as TableError.
TEST(SessionTest, AliasDefaultsToStemAndSecondOpeningNeedsAgain) {
    Folder dir;
    DataSession s;
    s.create(dir / "Postav.dbf", partnerTable());
    s.closeAll();
    Table& t = s.open(dir / "postav");
    EXPECT_EQ(t.alias(), "postav");
    EXPECT_THROW(s.open(dir / "postav"), TableError);
    // Aliases are compared without letter case, so POSTAV collides with postav even though .again
    // is given.
    EXPECT_THROW(s.open(dir / "postav", {.alias = "POSTAV", .again = true}), TableError);
    Table& again = s.open(dir / "postav", {.alias = "p2", .again = true});
    addPartner(t, 1, "Рога и копыта");
    again.goTop();
    // The record went in through t and is read through the other opening; 13 letters are padded to
    // the field's width of 20.
    EXPECT_EQ(again.value("name").text(), "Рога и копыта       ");
    EXPECT_EQ(&s.table("P2"), &again);
}

TEST(SessionTest, SearchPathFindsNamesInAnyCaseWithEitherSlash) {
    Folder dir;
    std::filesystem::create_directories(dir / "Data/Main");
    DataSession maker;
    maker.create(dir / "Data/Main/KONST.DBF", partnerTable(false));
    maker.closeAll();

    DataSession s;
    s.setDefaultFolder(dir / "work");
    // Blanks around entries, backslashes, a folder that does not exist and the wrong letter case
    // must all be tolerated.
    s.setSearchPath("  " + dir.path() + "\\nowhere ; " + dir.path() + "\\data\\MAIN\\ ");
    std::optional<std::string> found = s.findFile("Konst");
    ASSERT_TRUE(found);
    // The path comes back as spelled on disk, while the alias below follows the spelling asked
    // for.
    EXPECT_EQ(*found, dir / "Data/Main/KONST.DBF");
    EXPECT_EQ(s.open("konst").alias(), "konst");
    EXPECT_FALSE(s.findFile("absent"));
    EXPECT_THROW(s.open("absent"), TableError);
}

TEST(SessionTest, ExclusiveUseRefusesOthersAndIsRefusedByThem) {
    Folder dir;
    {
        DataSession maker;
        maker.create(dir / "reset.dbf", partnerTable(false));
    }
    DataSession a, b;
    Table& shared = a.open(dir / "reset");
    EXPECT_THROW(b.open(dir / "reset", {.exclusive = true}), ConflictError);
    // The shared opening has to go first, since one shared user is enough to refuse sole use.
    a.close(shared);
    Table& sole = b.open(dir / "reset", {.exclusive = true});
    EXPECT_TRUE(sole.isExclusive());
    EXPECT_THROW(a.open(dir / "reset"), ConflictError);
    b.close(sole);
    b.settings().exclusiveByDefault = true;
    EXPECT_TRUE(b.open(dir / "reset").isExclusive());
}

// Sole use is taken and given back on the opening that code holds: its
// position, order and record locks survive both ways.
TEST(SessionTest, AnOpeningSwitchesToSoleUseAndBackInPlace) {
    Folder dir;
    {
        DataSession maker;
        Table& t = maker.create(dir / "plat_por.dbf", partnerTable());
        for (int i = 1; i <= 4; ++i) addPartner(t, i * 10, "п" + std::to_string(i));
    }
    DataSession main, other;
    Table& t = main.open(dir / "plat_por");
    Table& again = main.open(dir / "plat_por", {.alias = "p2", .again = true});
    t.setOrder("kod");
    // Keys are 10 times the record number, so key 30 puts the pointer on record 3, whose lock is
    // checked after the switch.
    ASSERT_TRUE(t.seek(num(30)));
    ASSERT_TRUE(t.lockRecord());
    Table& elsewhere = other.open(dir / "plat_por");
    try {
        t.reopen(true);
        ADD_FAILURE() << "sole use while another session has the file";
    } catch (const ConflictError& e) {
        EXPECT_EQ(e.reason(), ConflictError::Reason::SoleUseNeeded);
    }
    EXPECT_FALSE(t.isExclusive());
    EXPECT_EQ(elsewhere.recordCount(), 4u);  // the refusal took nothing from it
    other.close(elsewhere);

    t.reopen(true);
    EXPECT_TRUE(t.isExclusive());
    EXPECT_TRUE(again.isExclusive());  // one opening of the session
    EXPECT_THROW(other.open(dir / "plat_por"), ConflictError);
    EXPECT_EQ(t.recno(), 3u);
    EXPECT_TRUE(t.isRecordLocked(3));
    t.go(2);
    t.markDeleted();
    // Packing needs sole use; it drops record 2 for good, so 4 records become 3.
    t.pack();
    EXPECT_EQ(t.recordCount(), 3u);
    {
        // Sole use cannot be given back while a transaction is open; the block ends it before the
        // next reopen.
        Transaction tx;
        EXPECT_THROW(t.reopen(false), TableError);
    }

    t.reopen(false);
    EXPECT_FALSE(t.isExclusive());
    EXPECT_THROW(t.pack(), ConflictError);
    Table& later = other.open(dir / "plat_por");
    EXPECT_EQ(later.recordCount(), 3u);
    // No setOrder is repeated here: the kod order chosen at the start still serves the seek after
    // both switches and the pack.
    EXPECT_TRUE(t.seek(num(40)));
}

TEST(SessionTest, ReadOnlyOpeningRefusesWrites) {
    Folder dir;
    {
        DataSession maker;
        addPartner(maker.create(dir / "setuplst.dbf", partnerTable()), 1, "main");
    }
    DataSession s;
    Table& t = s.open(dir / "setuplst", {.readOnly = true});
    EXPECT_TRUE(t.isReadOnly());
    EXPECT_THROW(t.replace("name", values::Value("x")), TableError);
    EXPECT_THROW(addPartner(t, 2, "other"), TableError);
    EXPECT_THROW(t.markDeleted(), TableError);
    // A read-only opening cannot be raised to sole use either, and the failed attempt leaves it
    // shared.
    EXPECT_THROW(t.reopen(true), TableError);
    EXPECT_FALSE(t.isExclusive());
    EXPECT_EQ(t.recordCount(), 1u);
}

}  // namespace
}  // namespace plat::tables::testing
